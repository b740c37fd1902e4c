/*
 * Lets a window's help panel be shown and hidden: Crear builds a rich-text box, loads its document
 * and hands it to Preparar, which hides it and stacks it above its siblings, and Alternar then
 * flips its visibility.
 */
#include "platform/PanelInformacion.h"

#include "platform/RichTextBox.h"
#include "platform/Twips.h"
#include "platform/Ventana.h"

#include <QWidget>

namespace PanelInformacion {

void Preparar(QWidget *panel)
{
    panel->hide();
    panel->raise();
}

RichTextBox *Crear(QWidget *ventana, const QString &nombre, const Sitio &sitio, const QString &texto)
{
    auto *panel = new RichTextBox(ventana, nombre, sitio);
    panel->cargarArchivo(texto);
    Preparar(panel);
    return panel;
}

void Alternar(QWidget *panel)
{
    if (panel->isHidden()) {
        // Raised again on each show, so controls stacked above it since Preparar do not cover it.
        panel->raise();
        panel->show();
    } else {
        panel->hide();
    }
}

void Ocultar(QWidget *panel)
{
    panel->hide();
}

} // namespace PanelInformacion

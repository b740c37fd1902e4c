/*
 * Both helpers create their control with the window (or its area) as parent and return it without
 * connecting any signal.
 */
#include "tools/ControlesHerramientas.h"

#include "platform/Controles.h"
#include "platform/PanelInformacion.h"
#include "platform/RichTextBox.h"

Boton *BotonImagen(QWidget *ventana, const QString &nombre, const Sitio &sitio, const QString &imagen)
{
    auto *boton = new Boton(ventana, nombre, sitio);
    boton->ponerImagen(QPixmap(imagen));
    boton->setToolTip(nombre);
    return boton;
}

RichTextBox *PanelAyuda(QWidget *ventana, const QString &nombre, const Sitio &sitio, const QString &ruta)
{
    // Parented to AreaDe(ventana) rather than the window itself, and sized from the Sitio in
    // pixels before its text is loaded.
    auto *panel = new RichTextBox(AreaDe(ventana));
    panel->setObjectName(nombre);
    panel->setGeometry(sitio.enPixeles());
    panel->LoadFile(ruta);
    PanelInformacion::Preparar(panel);
    return panel;
}

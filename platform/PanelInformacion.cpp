#include "platform/PanelInformacion.h"

#include <QWidget>

namespace PanelInformacion {

void Preparar(QWidget *panel)
{
    panel->hide();
    panel->raise();
}

void Alternar(QWidget *panel)
{
    if (panel->isHidden()) {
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

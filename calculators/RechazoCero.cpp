#include "calculators/RechazoCero.h"

#include "platform/Mensajes.h"
#include "platform/PulsacionAnulada.h"

#include <QLineEdit>

void RechazoCero(QLineEdit *caja)
{
    if (caja->text() != QLatin1String("0"))
        return;
    MostrarAviso(AvisoError);
    caja->setFocus();
    // The click that took the focus away must not act on the refused text.
    AnularPulsacionEnCurso();
}

#include "calculators/RechazoCero.h"

#include "platform/Mensajes.h"

#include <QLineEdit>

void RechazoCero(QLineEdit *caja)
{
    if (caja->text() != QLatin1String("0"))
        return;
    MensajeError(QStringLiteral("Error."));
    caja->setFocus();
}

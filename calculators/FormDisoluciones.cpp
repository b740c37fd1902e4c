#include "calculators/FormDisoluciones.h"

#include <QIcon>

FormDisoluciones::FormDisoluciones()
{
    setWindowTitle(QStringLiteral("Disoluciones") + QString(38, u' ') + QStringLiteral("Borvanta"));
    setWindowIcon(QIcon(QStringLiteral(":/resources/icono_programa.png")));
    ponerTamanoCliente(8115, 5925);
}

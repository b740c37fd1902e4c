#include "tools/FormPresion.h"

#include <QIcon>

FormPresion::FormPresion()
{
    setWindowTitle(QStringLiteral("Unidades de presión") + QString(31, u' ') + QStringLiteral("Borvanta"));
    setWindowIcon(QIcon(QStringLiteral(":/resources/icono_programa.png")));
    ponerTamanoCliente(7770, 2370);
}

#include "tools/FormDecay.h"

#include <QIcon>

FormDecay::FormDecay()
{
    setWindowTitle(QStringLiteral("Decaimiento radiactivo") + QString(43, u' ') + QStringLiteral("Borvanta"));
    setWindowIcon(QIcon(QStringLiteral(":/resources/icono_programa.png")));
    ponerTamanoCliente(9840, 4830);
}

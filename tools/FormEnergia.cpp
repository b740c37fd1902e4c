#include "tools/FormEnergia.h"

#include <QIcon>

FormEnergia::FormEnergia()
{
    setWindowTitle(QStringLiteral("Unidades de energía") + QString(27, u' ') + QStringLiteral("Borvanta") + QString(30, u' '));
    setWindowIcon(QIcon(QStringLiteral(":/resources/icono_programa.png")));
    ponerTamanoCliente(7545, 2610);
}

#include "calculators/FormRendimiento.h"

#include <QIcon>

FormRendimiento::FormRendimiento()
{
    setWindowTitle(QStringLiteral("Rendimiento de reacción") + QString(21, u' ') + QStringLiteral("Borvanta"));
    setWindowIcon(QIcon(QStringLiteral(":/resources/icono_programa.png")));
    ponerTamanoCliente(8070, 4665);
}

#include "tools/FormEcCuadratica.h"

#include <QIcon>

FormEcCuadratica::FormEcCuadratica()
{
    setWindowTitle(QStringLiteral("Ecuación cuadrática") + QString(22, u' ') + QStringLiteral("Borvanta"));
    setWindowIcon(QIcon(QStringLiteral(":/resources/icono_programa.png")));
    ponerTamanoCliente(7575, 3465);
}

#include "tools/FormTemperatura.h"

#include <QIcon>

FormTemperatura::FormTemperatura()
{
    setWindowTitle(QStringLiteral("Unidades de temperatura") + QString(23, u' ') + QStringLiteral("Borvanta"));
    setWindowIcon(QIcon(QStringLiteral(":/resources/icono_programa.png")));
    ponerTamanoCliente(10455, 1920);
}

#include "calculators/FormCalculadoraMolar.h"

#include <QIcon>

FormCalculadoraMolar::FormCalculadoraMolar()
{
    setWindowTitle(QStringLiteral("Calculadora molar") + QString(28, u' ') + QStringLiteral("Borvanta"));
    setWindowIcon(QIcon(QStringLiteral(":/resources/icono_programa.png")));
    ponerTamanoCliente(7755, 6990);
}

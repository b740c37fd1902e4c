#include "tools/EcuacionCuadratica.h"

#include <cmath>

namespace EcuacionCuadratica {

namespace {

Solucion Raices(double x1, double x2)
{
    if (!std::isfinite(x1) || !std::isfinite(x2))
        return {Caso::DatosNoValidos};
    return {Caso::DosRaices, x1, x2};
}

Solucion Raiz(double x)
{
    if (!std::isfinite(x))
        return {Caso::DatosNoValidos};
    return {Caso::UnaRaiz, x};
}

} // namespace

double Discriminante(double a, double b, double c)
{
    return std::pow(b, 2) - (a * 4) * c;
}

Solucion Resolver(double a, double b, double c)
{
    const double d = Discriminante(a, b, c);
    if (d < 0)
        return {Caso::SinSolucionesReales};
    if (a == 0 && b == 0)
        return {Caso::DatosNoValidos};
    if (a == 0)
        return Raiz(-c / b);
    if (b != 0)
        return Raices((-b + std::sqrt(d)) / (a + a), (-b - std::sqrt(d)) / (a + a));
    if (c == 0)
        return Raiz(0);
    // a x c may vanish to zero while a and c have the same sign: then D is 0 but
    // -c / a is negative, and there is no real root.
    const double cociente = -c / a;
    if (cociente < 0)
        return {Caso::SinSolucionesReales};
    return Raices(std::sqrt(cociente), -std::sqrt(cociente));
}

} // namespace EcuacionCuadratica

#pragma once

// Real roots of a x² + b x + c = 0; a zero a leaves the linear equation b x + c = 0.
namespace EcuacionCuadratica {

enum class Caso {
    SinSolucionesReales, // negative discriminant
    DatosNoValidos,      // a = b = 0, or coefficients whose roots leave the doubles
    UnaRaiz,             // x1
    DosRaices,           // x1 and x2, equal when the discriminant is 0
};

struct Solucion
{
    Caso caso;
    double x1 = 0;
    double x2 = 0;
};

// D = b^2 - (a x 4) x c
double Discriminante(double a, double b, double c);
Solucion Resolver(double a, double b, double c);

} // namespace EcuacionCuadratica

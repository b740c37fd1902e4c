#pragma once

#include <QString>

// The percent yield of a reaction from its limiting reactant and one product.
namespace CalculoRendimiento {

// The values of the boxes; the molar masses as read back from their texts.
struct Datos
{
    double coefReact = 0;
    double coefProd = 0;
    double masaReact = 0; // g of limiting reactant
    double masaProd = 0;  // g of product obtained
    double pmReact = 0;   // g/mol
    double pmProd = 0;
};

enum class Falla {
    Ninguna,
    CoefReactCero,        // the divisor of the theoretical mass is zero
    CoefProdCero,         // the theoretical mass is zero
    MasaReactCero,        // the theoretical mass is zero
    MasaTeoricaFuera,     // the theoretical mass is beyond the doubles or underflows to 0
    RendimientoFuera,     // the yield is beyond the doubles
};

struct Resultado
{
    Falla falla = Falla::Ninguna;
    QString masaTeorica;  // g, unrounded
    QString rendimiento;  // %, rounded to 2 decimals
};

// The theoretical mass coefProd × pmProd × masaReact / (coefReact × pmReact), and the yield
// masaProd × 100 over that mass as its text reads back.
Resultado Calcular(const Datos &datos);

}

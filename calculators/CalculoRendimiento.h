#pragma once

#include "chem/Aviso.h"

#include <QString>

// The percent yield of a reaction from its limiting reactant and one product.
namespace CalculoRendimiento {

// The texts of the window's six inputs.
struct Entradas
{
    QString formulaReact; // BoxFormulaEmpReact
    QString formulaProd;  // BoxFormulaEmpProd
    QString coefReact;    // TextCoefReact
    QString coefProd;     // TextCoefProd
    QString masaReact;    // TextMasaReact
    QString masaProd;     // TextMasaProd
};

// A check that failed, as every check of the forms gives it; then the window empties
// LabelRendimiento when told.
struct FalloRendimiento : Fallo
{
    bool vaciarRendimiento = false;
};

// The checks before any formula is read, in order: the two formulas given, the four
// quantities given (focus only), the four quantities numeric.
FalloRendimiento ComprobarEntradas(const Entradas &entradas);

// A molar mass as its hidden box keeps it: rounded to 9 decimals.
QString TextoMasaMolecular(double masa);
// The formula of that box gave no molar mass: its kept text reads as 0.
FalloRendimiento ComprobarMasaMolecular(const QString &masaGuardada, const QString &formula);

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
    FalloRendimiento fallo; // what the window shows for the falla
    QString masaTeorica;  // g, unrounded
    QString rendimiento;  // %, rounded to 2 decimals
    Aviso aviso;          // shown after the yield: a yield above 100
};

// The theoretical mass coefProd × pmProd × masaReact / (coefReact × pmReact), and the yield
// masaProd × 100 over that mass as its text reads back.
Resultado Calcular(const Datos &datos);
// The same from the texts of the inputs and of the two hidden molar mass boxes.
Resultado Calcular(const Entradas &entradas, const QString &pmReactivo, const QString &pmProducto);

}

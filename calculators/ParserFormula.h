#pragma once

#include "chem/Aviso.h"

#include <QString>
#include <QVector>

// The molar mass of a formula typed without parentheses: a flat run of terms, each a
// symbol and an optional count, read from the right end. One reading serves every
// formula box, so that the windows never read a formula in different ways.
namespace ParserFormula {

enum class EstadoFormula {
    Correcta,
    Vacia,              // nothing but blanks
    EmpiezaPorNumero,   // the first character after the blanks is a digit
    SimboloDesconocido, // a character that ends no symbol, or a count or total beyond the doubles
};

struct TerminoFormula
{
    QString simbolo;     // as typed, one or two letters
    double cantidad = 1; // the count; no digits or a count of 0 mean 1
    double masaAtomica = 0;
};

struct AnalisisFormula
{
    EstadoFormula estado = EstadoFormula::Vacia;
    double masa = 0; // g/mol, unrounded; 0 unless Correcta, never infinite
    // From the rightmost term on; after a SimboloDesconocido, the terms read before it.
    QVector<TerminoFormula> terminos;
};

// Reads the text of a formula box. The window's MasaMolecular copies its box's text
// here, returns the masa and shows what AvisoDe gives for the estado.
AnalisisFormula Analizar(const QString &formula);

// The formula boxes, by what their window does with an unreadable formula.
enum class VentanaFormula {
    CalculadoraMolar, // BoxFormulaEmp
    Disoluciones,     // RTBFormula
    Rendimiento,      // BoxFormulaEmpReact and BoxFormulaEmpProd alike
};

struct SalidaFormula
{
    Aviso aviso;             // shown first, when there is one
    bool foco = false;       // then the focus goes to the formula box
    bool vaciarMasa = false; // the molar mass caption becomes empty (no message)
};

// "Fórmula incorrecta.": the molar mass calculator's message for an unreadable formula.
Aviso AvisoFormulaIncorrecta();

// What a window's MasaMolecular shows for an estado: the window shows the aviso,
// empties its mass caption or moves the focus into its box as told, in that order.
SalidaFormula AvisoDe(VentanaFormula ventana, EstadoFormula estado);

}

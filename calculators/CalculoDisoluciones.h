#pragma once

#include "chem/Aviso.h"

#include <QString>
#include <QStringList>

// How much solute or stock solution makes a solution of a desired concentration and volume.
namespace CalculoDisoluciones {

enum class Modo { Solido, Liquido, Disolucion };

// The items of the unit lists, by list index.
QStringList UnidadesConcInicial(); // "M", "mM", "uM", "g/l", "mg/l", "ug/l"
QStringList UnidadesConcFinal();   // "M", "mM", "uM", "%", "g/l", "mg/l", "ug/l"
QStringList UnidadesVolumen();     // "l", "ml", "ul"

// The window's inputs: the texts of its boxes, the chosen mode and the list index of each
// unit list.
struct Entradas
{
    QString formula;       // RTBFormula
    QString masaMolecular; // TextPm
    Modo modo = Modo::Solido;
    QString densidad;      // TextDensidad
    QString concInicial;   // TextConcInicial
    QString textoConcInicial; // the text shown by ComboConcInicial
    int unidadConcInicial = -1;
    QString concFinal;     // TextConcFinal
    int unidadConcFinal = -1;
    QString volumen;       // TextVolumen
    int unidadVolumen = -1;
};

// Neither a formula nor a molar mass: checked before the formula is read.
Fallo ComprobarSoluto(const QString &formula, const QString &masaMolecular);
// The molar mass that a formula writes into TextPm: rounded to 3 decimals.
QString TextoMasaMolecular(double masa);
// The desired concentration and the volume given, then the molar mass, the desired
// concentration and the volume numeric.
Fallo ComprobarCantidades(const Entradas &entradas);

// The values of the boxes and the list index of each unit list (-1: the user typed a unit
// instead of choosing one, and that quantity stays 0).
struct Datos
{
    Modo modo = Modo::Solido;
    double masaMolecular = 0; // g/mol
    double densidad = 0;      // g/ml, read in the liquid mode only
    double concInicial = 0;   // read in the stock-solution mode only
    int unidadConcInicial = -1; // "M", "mM", "uM", "g/l", "mg/l", "ug/l"
    double concFinal = 0;
    int unidadConcFinal = -1; // "M", "mM", "uM", "%", "g/l", "mg/l", "ug/l"
    double volumen = 0;
    int unidadVolumen = -1;   // "l", "ml", "ul"
};

enum class Falla {
    Ninguna,
    ConcentracionMayor, // the desired solution is stronger than the stock
    DensidadCero,       // a density of value 0 divides the mass
    ConcInicialCero,    // a stock concentration of value 0 divides
    MasaMolecularCero,  // a molar mass of 0 converts between the molar and the mass families
    FueraDeRango,       // a result beyond the doubles
};

// A result as shown: rounded to 3 decimals, with its unit.
struct Cantidad
{
    QString valor;
    QString unidad;
    bool operator==(const Cantidad &otra) const { return valor == otra.valor && unidad == otra.unidad; }
};

struct Resultado
{
    Falla falla = Falla::Ninguna;
    Fallo fallo; // what the window shows for a check of its mode or for the falla
    Cantidad fila1; // the solute mass, or the stock volume
    Cantidad fila2; // the volume of liquid solute (liquid mode); empty otherwise
};

Resultado Calcular(const Datos &datos);
// After ComprobarCantidades: the checks of the mode (the density, or the stock
// concentration and its unit), then the calculation from the values of the inputs.
Resultado Calcular(const Entradas &entradas);

// The readable unit of a mass in g, a liquid volume in ml and a stock volume in l.
Cantidad EscalarMasa(double gramos);
Cantidad EscalarVolumenLiquido(double mililitros);
Cantidad EscalarVolumenDisolucion(double litros);

}

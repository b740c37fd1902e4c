#pragma once

#include <QString>

// How much solute or stock solution makes a solution of a desired concentration and volume.
namespace CalculoDisoluciones {

enum class Modo { Solido, Liquido, Disolucion };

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
    Cantidad fila1; // the solute mass, or the stock volume
    Cantidad fila2; // the volume of liquid solute (liquid mode); empty otherwise
};

Resultado Calcular(const Datos &datos);

// The readable unit of a mass in g, a liquid volume in ml and a stock volume in l.
Cantidad EscalarMasa(double gramos);
Cantidad EscalarVolumenLiquido(double mililitros);
Cantidad EscalarVolumenDisolucion(double litros);

}

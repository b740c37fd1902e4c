/*
 * Looks up atomic masses in two read-only symbol tables, classifies single characters for the
 * formula reader, rounds half away from zero, and maps atomic numbers to symbols, including a
 * 75-place index scheme. Nothing is shared but the tables, so calls can come in any order; a mass
 * of 0 marks an unknown symbol.
 */
#include "chem/Calculos.h"

#include "chem/TablaElementos.h"

#include <cmath>

namespace Calculos {

namespace {

struct Masa
{
    const char *simbolo;
    double masa;
};

// Lookups compare the text exactly, case included, so "h" or "cl" match no entry in either table.
const Masa UnaLetra[] = {
    {"H", 1.0079}, {"B", 10.811}, {"C", 12.011}, {"N", 14.006}, {"O", 15.999},
    {"F", 18.998}, {"P", 30.973}, {"S", 32.064}, {"K", 39.102}, {"V", 50.942},
    {"Y", 88.905}, {"I", 126.9}, {"W", 183.85}, {"U", 238.03},
};

// By column of the periodic table, then the two f-block rows and period 7.
const Masa DosLetras[] = {
    {"Li", 6.939}, {"Na", 22.989}, {"Rb", 85.47}, {"Cs", 132.9}, {"Fr", 223},
    {"Be", 9.0122}, {"Mg", 24.312}, {"Ca", 40.08}, {"Sr", 87.62}, {"Ba", 137.34}, {"Ra", 226},
    {"Al", 26.981}, {"Ga", 69.72}, {"In", 114.82}, {"Tl", 204.37},
    {"Si", 28.086}, {"Ge", 72.59}, {"Sn", 118.69}, {"Pb", 207.19},
    {"As", 74.922}, {"Sb", 121.75}, {"Bi", 208.98},
    {"Se", 78.96}, {"Te", 127.6}, {"Po", 210},
    {"Cl", 35.453}, {"Br", 79.909}, {"At", 210},
    {"He", 4.0026}, {"Ne", 20.183}, {"Ar", 39.948}, {"Kr", 83.8}, {"Xe", 131.3}, {"Rn", 222},
    {"Sc", 44.956}, {"La", 138.91}, {"Ac", 227},
    {"Ti", 47.9}, {"Zr", 91.22}, {"Hf", 178.49},
    {"Nb", 92.906}, {"Ta", 180.94},
    {"Cr", 51.996}, {"Mo", 95.94},
    {"Mn", 54.938}, {"Tc", 99}, {"Re", 186.2},
    {"Fe", 55.847}, {"Ru", 101.07}, {"Os", 190.2},
    {"Co", 58.933}, {"Rh", 102.9}, {"Ir", 192.2},
    {"Ni", 58.71}, {"Pd", 106.4}, {"Pt", 195.09},
    {"Cu", 63.54}, {"Ag", 107.87}, {"Au", 196.96},
    {"Zn", 65.37}, {"Cd", 112.4}, {"Hg", 200.59},
    {"Ce", 140.12}, {"Pr", 140.9}, {"Nd", 144.24}, {"Pm", 147}, {"Sm", 150.35},
    {"Eu", 151.96}, {"Gd", 157.25}, {"Tb", 158.92}, {"Dy", 162.5}, {"Ho", 164.93},
    {"Er", 167.26}, {"Tm", 168.93}, {"Yb", 173.04}, {"Lu", 174.97},
    {"Th", 232.03}, {"Pa", 231}, {"Np", 237}, {"Pu", 242}, {"Am", 243}, {"Cm", 247},
    {"Bk", 247}, {"Cf", 251}, {"Es", 252}, {"Fm", 257}, {"Md", 258}, {"No", 259},
    {"Lr", 260},
    {"Rf", 261}, {"Db", 262}, {"Sg", 263}, {"Bh", 264}, {"Hs", 265}, {"Mt", 268},
};

// A linear scan returning the first match, or 0 when no entry has the symbol.
template <std::size_t N>
double Buscar(const Masa (&tabla)[N], const QString &simbolo)
{
    for (const Masa &entrada : tabla) {
        if (simbolo == QLatin1String(entrada.simbolo))
            return entrada.masa;
    }
    return 0;
}

// True only for a one-character string holding an ASCII digit; the empty string and other Unicode
// digits fail.
bool EsDigito(const QString &caracter)
{
    return caracter.size() == 1 && caracter.at(0) >= QLatin1Char('0') && caracter.at(0) <= QLatin1Char('9');
}

} // namespace

// Anything that is not a single digit, the empty string included, counts as "Letra".
QString TipoCaracter(const QString &caracter)
{
    return EsDigito(caracter) ? QStringLiteral("Numero") : QStringLiteral("Letra");
}

// A non-digit gives 0, the same as "0", so the caller must test TipoCaracter first.
double ValorDigito(const QString &caracter)
{
    return EsDigito(caracter) ? caracter.at(0).unicode() - '0' : 0;
}

double MasaAtomicaUnaLetra(const QString &simbolo)
{
    return Buscar(UnaLetra, simbolo);
}

double MasaAtomicaDosLetras(const QString &simbolo)
{
    return Buscar(DosLetras, simbolo);
}

// Half away from zero: 2.5 with n 0 gives v 3.0 and 3; -1.5 gives v -2.0 and -2; 1234 with n -2
// gives p 0.01, v 12.84, trunc 12, then 1200.
double Redondeo(const double &x, const int16_t &n)
{
    const double h = x < 0 ? -0.5 : 0.5;
    const double p = std::pow(10.0, n);
    const double v = p * x + h;
    // Where the scaled value leaves the doubles, x is already whole at that size.
    if (p == 0 || !std::isfinite(p) || !std::isfinite(v))
        return x;
    // Dividing by a tiny power of ten can still overflow.
    const double r = std::trunc(v) / p;
    return std::isfinite(r) ? r : x;
}

QString SimboloElemento(const int32_t &z)
{
    // Atomic numbers start at 1 and the table at 0, hence z - 1.
    if (z < 1 || z > NumeroElementos)
        return QString();
    return TablaElementos()[z - 1].textoSimbolo();
}

// Indexes 1 … 57 keep their number, 58 … 60 give 72, 74 and 73, and 61 … 75 give 75 … 89, so 58 …
// 71 never come out; any other index gives 0.
int32_t NumeroAtomicoPuzle75(const int32_t &i)
{
    if (i >= 1 && i <= 57)
        return i;
    switch (i) {
    case 58: return 72;
    case 59: return 74;
    case 60: return 73;
    default: break;
    }
    if (i >= 61 && i <= 75)
        return i + 14;
    return 0;
}

QString SimboloPuzle75(const int32_t &z)
{
    // Exactly the numbers NumeroAtomicoPuzle75 yields for 1 … 75 have a symbol; 58 … 71 give an
    // empty text.
    if ((z >= 1 && z <= 57) || (z >= 72 && z <= 89))
        return SimboloElemento(z);
    return QString();
}

} // namespace Calculos

/*
 * Turns the texts of the dilution window into a solute mass, a liquid-solute volume or a
 * stock-solution volume. Calcular(Entradas) runs the checks for its mode, reads the texts into
 * Datos and hands them to Calcular(Datos). That overload converts the volume to litres and the
 * concentrations to mol/l or g/l, using each unit list's index, and then picks a formula by mode.
 * Failures come back as a Falla, and the Entradas overload turns each one into a Fallo naming the
 * box to focus. Results are scaled to a readable unit and rounded to 3 decimals, and an empty text
 * marks a value beyond the doubles.
 */
#include "calculators/CalculoDisoluciones.h"

#include "chem/Calculos.h"
#include "chem/TextoNumerico.h"

#include <cmath>

namespace CalculoDisoluciones {

namespace {

// The family a concentration's unit falls in. It stays Ninguna when the list index lies outside
// every range, for example -1 for a typed unit.
enum class Familia { Ninguna, Molar, Porcentaje, Masa };

// The concentrations in base units: at most one of each pair is set.
struct Concentraciones
{
    // Mi and Gi are the stock's molar and mass concentrations. Mf, Gf and Pf are the target's
    // molar, mass and percent concentrations.
    double Mi = 0, Gi = 0;
    double Mf = 0, Gf = 0, Pf = 0;
    Familia inicial = Familia::Ninguna;
    Familia final = Familia::Ninguna;
};

// value, value / 1000, value / 10^6 by the position within its family.
double PorPrefijo(double valor, int posicion)
{
    // Position 0 is the base unit. For example, 250 in mg/l (position 1) gives 0.25 g/l. Any
    // position above 1 divides by a million.
    switch (posicion) {
    case 0: return valor;
    case 1: return valor / 1000;
    default: return valor / 1000000;
    }
}

double Volumen(const Datos &d)
{
    // A typed unit (index -1) or any other index out of range gives a volume of 0 rather than a
    // failure.
    if (d.unidadVolumen < 0 || d.unidadVolumen > 2)
        return 0;
    return PorPrefijo(d.volumen, d.unidadVolumen);
}

void LeerInicial(const Datos &d, Concentraciones &c)
{
    const int i = d.unidadConcInicial;
    // Indices 0–2 are M, mM and uM, and 3–5 are g/l, mg/l and ug/l, matching UnidadesConcInicial.
    // Any other index leaves the family Ninguna and both values 0.
    if (i >= 0 && i <= 2) {
        c.Mi = PorPrefijo(d.concInicial, i);
        c.inicial = Familia::Molar;
    } else if (i >= 3 && i <= 5) {
        c.Gi = PorPrefijo(d.concInicial, i - 3);
        c.inicial = Familia::Masa;
    }
}

// The desired concentration; for "%" also the mass of solute m.
void LeerFinal(const Datos &d, double V, Concentraciones &c, double &m)
{
    const int i = d.unidadConcFinal;
    if (i >= 0 && i <= 2) {
        c.Mf = PorPrefijo(d.concFinal, i);
        c.final = Familia::Molar;
    } else if (i == 3) {
        c.Pf = d.concFinal;
        m = V * c.Pf * 1000 / 100;
        c.final = Familia::Porcentaje;
    } else if (i >= 4 && i <= 6) {
        c.Gf = PorPrefijo(d.concFinal, i - 4);
        c.final = Familia::Masa;
    }
}

double MasaSoluto(const Datos &d, double V, const Concentraciones &c, double m)
{
    switch (c.final) {
    // g/mol × mol/l × l gives grams. For example, 58.44 × 0.1 × 0.5 = 2.922 g.
    case Familia::Molar: return d.masaMolecular * c.Mf * V;
    case Familia::Porcentaje: return m;
    case Familia::Masa: return V * c.Gf;
    // With no recognised target unit, the solute mass is 0.
    case Familia::Ninguna: break;
    }
    return 0;
}

bool EsFinita(const Cantidad &cantidad)
{
    // Tests whether a result is finite through the text Mostrar produced, not through the double.
    return !cantidad.valor.isEmpty();
}

Cantidad Mostrar(double valor, const char *unidad)
{
    // Escribir gives "" for a value beyond the doubles.
    return {TextoNumerico::Escribir(Calculos::Redondeo(valor, 3)), QString::fromLatin1(unidad)};
}

Resultado ConFalla(Falla falla)
{
    Resultado r;
    r.falla = falla;
    return r;
}

Fallo Fallar(const char *texto, const QString &foco)
{
    // A Fallo pairs an error aviso with the name of the box that takes the focus.
    return {{TipoAviso::MensajeError, QString::fromUtf8(texto)}, foco};
}

// The box at fault for each falla.
QString CajaDeFalla(Falla falla, const Entradas &e)
{
    switch (falla) {
    case Falla::DensidadCero: return QStringLiteral("TextDensidad");
    case Falla::ConcentracionMayor:
    case Falla::ConcInicialCero: return QStringLiteral("TextConcInicial");
    // Without a formula the molar mass was typed, so the typed-mass box is blamed; otherwise the
    // formula box is.
    case Falla::MasaMolecularCero: return e.formula.isEmpty() ? QStringLiteral("TextPm") : QStringLiteral("RTBFormula");
    case Falla::Ninguna:
    case Falla::FueraDeRango: break;
    }
    return QStringLiteral("TextConcFinal"); // a result beyond the doubles
}

Resultado Liquido(const Datos &d, double m)
{
    // Checked before dividing, because a density of 0 would give a volume beyond the doubles.
    if (d.densidad == 0)
        return ConFalla(Falla::DensidadCero);
    Resultado r;
    // Grams over g/ml gives ml, the unit EscalarVolumenLiquido expects. fila1 shows the mass
    // itself.
    r.fila2 = EscalarVolumenLiquido(m / d.densidad);
    r.fila1 = EscalarMasa(m);
    if (!EsFinita(r.fila1) || !EsFinita(r.fila2))
        return ConFalla(Falla::FueraDeRango);
    return r;
}

Resultado Disolucion(const Datos &d, double V, const Concentraciones &c, double m)
{
    const double Mm = d.masaMolecular;
    // A mixture has one side molar and the other not, so converting between them needs the molar
    // mass. "%" counts as not molar.
    const bool mezcla = c.inicial != Familia::Ninguna && c.final != Familia::Ninguna
                        && (c.inicial == Familia::Molar) != (c.final == Familia::Molar);
    if (mezcla && Mm == 0)
        return ConFalla(Falla::MasaMolecularCero);

    // Compares g/l with g/l and M with M directly, and a mass concentration with a molar one
    // through Mm. Zero values are skipped, so an unset side never takes part. For example, Mi =
    // 0.1 M and Gf = 10 g/l with Mm = 58.44 give 10 / 58.44 ≈ 0.171 > 0.1, which is too strong. A
    // "%" target is caught only by the Vs > V test below.
    if ((c.Gf != 0 && c.Gi != 0 && c.Gf > c.Gi) || (c.Mf != 0 && c.Mi != 0 && c.Mf > c.Mi)
        || (c.Gf != 0 && c.Mi != 0 && c.Gf / Mm > c.Mi) || (c.Mf != 0 && c.Gi != 0 && c.Gi / Mm < c.Mf))
        return ConFalla(Falla::ConcentracionMayor);

    // Both families are known but the stock's value is 0, and every formula below would divide by
    // it.
    if (c.inicial != Familia::Ninguna && c.final != Familia::Ninguna && c.Mi == 0 && c.Gi == 0)
        return ConFalla(Falla::ConcInicialCero);

    double Vs = 0;
    if (c.inicial == Familia::Molar) {
        switch (c.final) {
        // Molar to molar uses C1V1 = C2V2. For example, 0.5 l of 0.1 M made from a 2 M stock gives
        // Vs = 0.5 × 0.1 / 2 = 0.025 l.
        case Familia::Molar: Vs = V * c.Mf / c.Mi; break;
        // m / Mm gives moles, and dividing those by Mi in mol/l gives litres of stock.
        case Familia::Porcentaje: Vs = m / (Mm * c.Mi); break;
        case Familia::Masa: Vs = V * (c.Gf / Mm) / c.Mi; break;
        case Familia::Ninguna: break;
        }
    } else if (c.inicial == Familia::Masa) {
        switch (c.final) {
        // Gi / Mm turns the stock's g/l into mol/l.
        case Familia::Molar: Vs = V * c.Mf / (c.Gi / Mm); break;
        case Familia::Porcentaje: Vs = m / c.Gi; break;
        case Familia::Masa: Vs = V * c.Gf / c.Gi; break;
        case Familia::Ninguna: break;
        }
    }
    // When the stock has no family, Vs stays 0 and passes. An overflow ends here as FueraDeRango.
    if (!std::isfinite(Vs))
        return ConFalla(Falla::FueraDeRango);
    // Needing more stock than the final volume means the target is stronger than the stock.
    if (Vs > V)
        return ConFalla(Falla::ConcentracionMayor);

    Resultado r;
    // Vs is in litres. EscalarVolumenDisolucion picks nl, ul, ml or l for it.
    r.fila1 = EscalarVolumenDisolucion(Vs);
    if (!EsFinita(r.fila1))
        return ConFalla(Falla::FueraDeRango);
    return r;
}

}

// The order must match the index ranges that LeerInicial reads.
QStringList UnidadesConcInicial()
{
    return {QStringLiteral("M"), QStringLiteral("mM"), QStringLiteral("uM"),
            QStringLiteral("g/l"), QStringLiteral("mg/l"), QStringLiteral("ug/l")};
}

// "%" at index 3 puts the mass units at 4–6, as LeerFinal expects.
QStringList UnidadesConcFinal()
{
    return {QStringLiteral("M"), QStringLiteral("mM"), QStringLiteral("uM"), QStringLiteral("%"),
            QStringLiteral("g/l"), QStringLiteral("mg/l"), QStringLiteral("ug/l")};
}

QStringList UnidadesVolumen()
{
    // These positions feed PorPrefijo, so ml and ul are converted to litres.
    return {QStringLiteral("l"), QStringLiteral("ml"), QStringLiteral("ul")};
}

Fallo ComprobarSoluto(const QString &formula, const QString &masaMolecular)
{
    // Fails only when both are empty; either one alone passes.
    if (formula.isEmpty() && masaMolecular.isEmpty())
        return Fallar("Introduzca la fórmula molecular o la masa molecular.", QStringLiteral("RTBFormula"));
    return {};
}

QString TextoMasaMolecular(double masa)
{
    return TextoNumerico::Escribir(Calculos::Redondeo(masa, 3));
}

Fallo ComprobarCantidades(const Entradas &e)
{
    using TextoNumerico::EsNumerico;
    // Emptiness of the target concentration and of the volume is tested before any numeric test.
    // An empty box is therefore reported as missing, not as invalid.
    if (e.concFinal.isEmpty())
        return Fallar("Introduzca la concentración de la dsolución deseada.", QStringLiteral("TextConcFinal"));
    if (e.volumen.isEmpty())
        return Fallar("Introduzca el volumen.", QStringLiteral("TextVolumen"));
    if (!EsNumerico(e.masaMolecular))
        return Fallar("Introduzca la masa molecular.", QStringLiteral("TextPm"));
    if (!EsNumerico(e.concFinal))
        return Fallar("Introduzca la concentración de la disolución deseada.", QStringLiteral("TextConcFinal"));
    if (!EsNumerico(e.volumen))
        return Fallar("Valor no válido.", QStringLiteral("TextVolumen"));
    return {};
}

Resultado Calcular(const Entradas &e)
{
    using TextoNumerico::EsNumerico;
    using TextoNumerico::Leer;
    Resultado r;
    Datos datos;
    datos.modo = e.modo;
    datos.masaMolecular = Leer(e.masaMolecular);
    datos.concFinal = Leer(e.concFinal);
    datos.unidadConcFinal = e.unidadConcFinal;
    datos.volumen = Leer(e.volumen);
    datos.unidadVolumen = e.unidadVolumen;
    // Only the liquid mode needs a density, and only the stock mode needs a stock concentration.
    // The solid mode goes straight to the calculation.
    if (e.modo == Modo::Liquido) {
        if (!EsNumerico(e.densidad)) {
            r.fallo = Fallar("Introduzca la densidad de la disolución de partida.", QStringLiteral("TextDensidad"));
            return r;
        }
        datos.densidad = Leer(e.densidad);
    } else if (e.modo == Modo::Disolucion) {
        if (!EsNumerico(e.concInicial)) {
            r.fallo = Fallar("Introduzca la concentración de la disolución de partida.", QStringLiteral("TextConcInicial"));
            return r;
        }
        // A unit typed into the combo that is not one of the listed items is refused here.
        if (!UnidadesConcInicial().contains(e.textoConcInicial)) {
            r.fallo = Fallar("Selecione unidad para la disolución de partida.", QStringLiteral("ComboConcInicial"));
            return r;
        }
        datos.concInicial = Leer(e.concInicial);
        datos.unidadConcInicial = e.unidadConcInicial;
    }

    r = Calcular(datos);
    // ConcentracionMayor gets its own message and always focuses the stock concentration. Every
    // other falla shows AvisoError at the box that CajaDeFalla picks.
    if (r.falla == Falla::ConcentracionMayor)
        r.fallo = Fallar("La concentración de la disolución deseada no puede ser mayor que la de partida.",
                         QStringLiteral("TextConcInicial"));
    else if (r.falla != Falla::Ninguna)
        r.fallo = {AvisoError, CajaDeFalla(r.falla, e)};
    return r;
}

Resultado Calcular(const Datos &d)
{
    // The volume is in litres, or 0 for an unknown unit.
    const double V = Volumen(d);
    Concentraciones c;
    // The stock concentration is read only in its own mode, so the solid and liquid modes never
    // depend on unidadConcInicial.
    if (d.modo == Modo::Disolucion)
        LeerInicial(d, c);
    double m = 0;
    // LeerFinal sets m only for a "%" target; the other families leave it 0.
    LeerFinal(d, V, c, m);

    switch (d.modo) {
    case Modo::Solido: {
        Resultado r;
        r.fila1 = EscalarMasa(MasaSoluto(d, V, c, m));
        if (!EsFinita(r.fila1))
            return ConFalla(Falla::FueraDeRango);
        return r;
    }
    case Modo::Liquido:
        return Liquido(d, MasaSoluto(d, V, c, m));
    case Modo::Disolucion:
        return Disolucion(d, V, c, m);
    }
    return {};
}

// Above 1000 the unit a thousand times larger; below 0.9 and 0.0009 the units a thousand
// and a million times smaller.
static Cantidad EscalarPorMil(double x, const char *mayor, const char *base, const char *mili, const char *micro)
{
    // The micro test must come before the milli test because 0.0009 < 0.9. For example, 0.0005 g
    // gives 500 ug, 0.5 g gives 500 mg, and 2500 g gives 2.5 kg.
    if (x > 1000)
        return Mostrar(x / 1000, mayor);
    if (x < 0.0009)
        return Mostrar(x * 1000000, micro);
    if (x < 0.9)
        return Mostrar(x * 1000, mili);
    return Mostrar(x, base);
}

Cantidad EscalarMasa(double m)
{
    return EscalarPorMil(m, "kg", "g", "mg", "ug");
}

Cantidad EscalarVolumenLiquido(double v)
{
    // The input is in ml, so values above 1000 ml are shown in l and smaller ones in ml, ul or nl.
    return EscalarPorMil(v, "l", "ml", "ul", "nl");
}

Cantidad EscalarVolumenDisolucion(double Vs)
{
    // There is no larger unit, so a stock volume of 0.9 l or more stays in litres. For example,
    // 5e-7 l gives 500 nl.
    if (Vs < 9e-7)
        return Mostrar(Vs * 1000000000, "nl");
    if (Vs < 0.0009)
        return Mostrar(Vs * 1000000, "ul");
    if (Vs < 0.9)
        return Mostrar(Vs * 1000, "ml");
    return Mostrar(Vs, "l");
}

}

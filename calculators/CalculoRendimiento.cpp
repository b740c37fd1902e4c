/*
 * Checks the yield window's inputs and computes the theoretical mass and the percent yield.
 * ComprobarEntradas runs on the texts, ComprobarMasaMolecular on each formula's kept molar mass,
 * and Calcular(Entradas) reads every text into Datos for Calcular(Datos). Rendimiento reports zero
 * inputs and results beyond the doubles as a Falla. Calcular turns that Falla into a
 * FalloRendimiento naming the box to focus.
 */
#include "calculators/CalculoRendimiento.h"

#include "chem/Calculos.h"
#include "chem/TextoNumerico.h"

#include <cmath>

namespace CalculoRendimiento {

namespace {

// With the default empty aviso, the failure only moves the focus.
FalloRendimiento Fallar(const QString &foco, const Aviso &aviso = {}, bool vaciarRendimiento = false)
{
    return {{aviso, foco}, vaciarRendimiento};
}

Aviso Simple(const char *texto)
{
    return {TipoAviso::MensajeSimple, QString::fromUtf8(texto)};
}

QString CajaDeFalla(Falla falla)
{
    switch (falla) {
    case Falla::Ninguna: break;
    case Falla::CoefReactCero: return QStringLiteral("TextCoefReact");
    case Falla::CoefProdCero: return QStringLiteral("TextCoefProd");
    case Falla::MasaReactCero:
    case Falla::MasaTeoricaFuera: return QStringLiteral("TextMasaReact");
    case Falla::RendimientoFuera: return QStringLiteral("TextMasaProd");
    }
    return QString();
}

Resultado Rendimiento(const Datos &d)
{
    Resultado r;
    // The divisor is computed first but used only after the zero checks. A pmReact of 0 makes it
    // 0, so the theoretical mass is 0 and the result fails as MasaTeoricaFuera.
    const double divisor = d.coefReact * d.pmReact;
    // Checked in this order, so only the first zero among the two coefficients and the reactant
    // mass is reported.
    if (d.coefReact == 0)
        r.falla = Falla::CoefReactCero;
    else if (d.coefProd == 0)
        r.falla = Falla::CoefProdCero;
    else if (d.masaReact == 0)
        r.falla = Falla::MasaReactCero;
    if (r.falla != Falla::Ninguna)
        return r;
    const double teorica = divisor == 0 ? 0 : d.pmProd * d.masaReact * d.coefProd / divisor;
    // An underflow to 0 counts as well, so the division below never divides by 0.
    if (!std::isfinite(teorica) || teorica == 0) {
        r.falla = Falla::MasaTeoricaFuera;
        return r;
    }

    r.masaTeorica = TextoNumerico::Escribir(teorica);
    // The yield divides by the theoretical mass as written and read back, so it agrees with the
    // shown text. For example, 10 g of product over a theoretical 12.5 g gives 80.
    const double rendimiento = d.masaProd * 100 / TextoNumerico::Leer(r.masaTeorica);
    r.rendimiento = TextoNumerico::Escribir(Calculos::Redondeo(rendimiento, 2));
    // An empty yield text means a value beyond the doubles. The theoretical mass is then cleared
    // too, so the result carries neither text.
    if (r.rendimiento.isEmpty()) {
        r.masaTeorica.clear();
        r.falla = Falla::RendimientoFuera;
    }
    return r;
}

} // namespace

FalloRendimiento ComprobarEntradas(const Entradas &e)
{
    if (e.formulaReact.isEmpty())
        return Fallar(QStringLiteral("BoxFormulaEmpReact"), Simple("Introduzca la fórmula molecular del reactivo limitante."));
    if (e.formulaProd.isEmpty())
        return Fallar(QStringLiteral("BoxFormulaEmpProd"), Simple("Introduzca la fórmula molecular del producto."));
    // Pairs each quantity's text with its box and its invalid-value message, in the order the
    // checks report them.
    const struct
    {
        const QString &texto;
        QString caja;
        const char *noValido;
    } cantidades[] = {
        {e.coefReact, QStringLiteral("TextCoefReact"), "El valor dado al coeficiente del reactivo no es válido."},
        {e.coefProd, QStringLiteral("TextCoefProd"), "El valor dado al coeficiente del producto no es válido."},
        {e.masaReact, QStringLiteral("TextMasaReact"), "El valor dado a la masa del reactivo no es válido."},
        {e.masaProd, QStringLiteral("TextMasaProd"), "El valor dado a la masa del producto no es válido."},
    };
    // All four quantities are tested for emptiness before any is tested for being numeric. An
    // empty box only takes the focus, with no message.
    for (const auto &cantidad : cantidades) {
        if (cantidad.texto.isEmpty())
            return Fallar(cantidad.caja);
    }
    for (const auto &cantidad : cantidades) {
        // A non-numeric quantity also asks the window to empty the shown yield.
        if (!TextoNumerico::EsNumerico(cantidad.texto))
            return Fallar(cantidad.caja, Simple(cantidad.noValido), true);
    }
    return {};
}

QString TextoMasaMolecular(double masa)
{
    // Keeps 9 decimals so that reading the box back loses little of the mass.
    return TextoNumerico::Escribir(Calculos::Redondeo(masa, 9));
}

FalloRendimiento ComprobarMasaMolecular(const QString &masaGuardada, const QString &formula)
{
    // Any nonzero kept mass passes. On failure the formula argument is used as the name of the box
    // to focus.
    if (TextoNumerico::Leer(masaGuardada) != 0)
        return {};
    return Fallar(formula, {TipoAviso::MensajeError, QStringLiteral("Introduzca la fórmula molecular.")});
}

Resultado Calcular(const Datos &datos)
{
    Resultado r = Rendimiento(datos);
    // A falla shows AvisoError at its box. Only a successful yield above 100 adds the separate
    // aviso, and its texts stay filled.
    if (r.falla != Falla::Ninguna)
        r.fallo = Fallar(CajaDeFalla(r.falla), AvisoError);
    else if (TextoNumerico::Leer(r.rendimiento) > 100)
        r.aviso = {TipoAviso::MensajeError, QStringLiteral("El rendimiento no puede ser mayor de 100.")};
    return r;
}

Resultado Calcular(const Entradas &e, const QString &pmReactivo, const QString &pmProducto)
{
    using TextoNumerico::Leer;
    Datos datos;
    datos.coefReact = Leer(e.coefReact);
    datos.coefProd = Leer(e.coefProd);
    datos.masaReact = Leer(e.masaReact);
    datos.masaProd = Leer(e.masaProd);
    datos.pmReact = Leer(pmReactivo);
    datos.pmProd = Leer(pmProducto);
    return Calcular(datos);
}

}

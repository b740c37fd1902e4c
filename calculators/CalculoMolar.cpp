/*
 * Holds the widget-free steps of the molar mass calculator. It checks the moles and grams boxes,
 * converts between them through the shown molar mass, and builds the percentage composition rows
 * from the parsed formula. Every quantity goes through Redondeo and Escribir before it is handed
 * back as text.
 */
#include "calculators/CalculoMolar.h"

#include "calculators/FilasCalculadoraMolar.h"
#include "calculators/ParserFormula.h"
#include "chem/Calculos.h"
#include "chem/TextoNumerico.h"

#include <cmath>

namespace CalculoMolar {

namespace {

// A quantity rounded to 3 decimals, or the aviso when it would not read back as a number.
Conversion Cantidad(double valor)
{
    Conversion conversion;
    const QString texto = TextoNumerico::Escribir(Calculos::Redondeo(valor, 3));
    if (TextoNumerico::EsNumerico(texto)) {
        conversion.escribir = true;
        conversion.texto = texto;
    } else {
        conversion.aviso = AvisoCantidades();
    }
    return conversion;
}

} // namespace

bool CantidadesValidas(const QString &moles, const QString &gramos)
{
    // Both empty is valid and leaves nothing to convert. Both filled is invalid, because only one
    // box may drive the conversion.
    if (gramos.isEmpty() && moles.isEmpty())
        return true;
    if (gramos.isEmpty())
        return TextoNumerico::EsNumerico(moles);
    return moles.isEmpty() && TextoNumerico::EsNumerico(gramos);
}

Aviso AvisoCantidades()
{
    return {TipoAviso::MensajeSimple, QStringLiteral("Valores no válidos.")};
}

Conversion GramosDeMoles(const QString &masaMostrada, const QString &moles)
{
    return Cantidad(TextoNumerico::Leer(masaMostrada) * TextoNumerico::Leer(moles));
}

Conversion MolesDeGramos(const QString &masaMostrada, const QString &gramos)
{
    const double masa = TextoNumerico::Leer(masaMostrada);
    // A mass of 0 returns a default Conversion, with escribir false and an empty text.
    if (masa == 0)
        return {};
    return Cantidad(TextoNumerico::Leer(gramos) / masa);
}

Composicion ComposicionPorcentual(const QString &formula, const QString &masaMostrada)
{
    Composicion composicion;
    if (formula.isEmpty()) {
        composicion.vaciarMasa = true;
        return composicion;
    }
    const double masa = TextoNumerico::Leer(masaMostrada);
    // A caption that reads as 0 returns before parsing, with no rows and no aviso.
    if (masa == 0)
        return composicion;

    const ParserFormula::AnalisisFormula analisis = ParserFormula::Analizar(formula);
    // Only the first ten terms get rows, one for each row the window has.
    const qsizetype filas = qMin<qsizetype>(FilasCalculadoraMolar, analisis.terminos.size());
    for (qsizetype k = 0; k < filas; ++k) {
        const ParserFormula::TerminoFormula &termino = analisis.terminos.at(k);
        // Each term's share is atomic mass × count × 100 / molar mass. For example, 15.999 × 1 ×
        // 100 / 18.015 ≈ 88.8093.
        double porcentaje = termino.masaAtomica * termino.cantidad * 100 / masa;
        // A share near the top of the doubles overflows when multiplied first.
        if (!std::isfinite(porcentaje))
            porcentaje = termino.masaAtomica * termino.cantidad / masa * 100;
        composicion.filas.append({termino.simbolo,
                                  TextoNumerico::Escribir(Calculos::Redondeo(porcentaje, 4))});
    }
    // Rows built from the parsed terms are still returned in these two states. Any other state
    // adds no aviso here.
    if (analisis.estado == ParserFormula::EstadoFormula::EmpiezaPorNumero)
        composicion.aviso = {TipoAviso::MensajeError,
                             QStringLiteral("La fórmula no puede empezar por un número.")};
    else if (analisis.estado == ParserFormula::EstadoFormula::SimboloDesconocido)
        composicion.aviso = ParserFormula::AvisoFormulaIncorrecta();
    return composicion;
}

}

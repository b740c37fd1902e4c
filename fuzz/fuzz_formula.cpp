// Feeds arbitrary text to the formula parser and the molar mass steps that follow it:
// the first line is the formula, the rest the moles or grams typed beside it.
#include "calculators/CalculoMolar.h"
#include "calculators/ParserFormula.h"
#include "chem/Calculos.h"
#include "chem/TextoNumerico.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

void Exigir(bool condicion, const char *que, const QString &texto)
{
    if (condicion)
        return;
    std::fprintf(stderr, "%s: \"%s\"\n", que, qPrintable(texto));
    std::abort();
}

void ExigirNumerico(const CalculoMolar::Conversion &conversion)
{
    if (conversion.escribir)
        Exigir(TextoNumerico::EsNumerico(conversion.texto), "cantidad escrita no numérica", conversion.texto);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using ParserFormula::EstadoFormula;
    const QString entrada = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const qsizetype salto = entrada.indexOf(QLatin1Char('\n'));
    const QString formula = entrada.left(salto);
    const QString cantidad = salto < 0 ? QString() : entrada.mid(salto + 1);

    const ParserFormula::AnalisisFormula analisis = ParserFormula::Analizar(formula);
    Exigir(std::isfinite(analisis.masa), "masa no finita", formula);
    Exigir((analisis.masa > 0) == (analisis.estado == EstadoFormula::Correcta), "masa y estado no concuerdan", formula);

    // What the molar mass caption shows, and the steps that read it back.
    const QString masaMostrada = TextoNumerico::Escribir(Calculos::Redondeo(analisis.masa, 3));
    Exigir(TextoNumerico::EsNumerico(masaMostrada), "masa mostrada no numérica", masaMostrada);
    ExigirNumerico(CalculoMolar::GramosDeMoles(masaMostrada, cantidad));
    ExigirNumerico(CalculoMolar::MolesDeGramos(masaMostrada, cantidad));
    for (const CalculoMolar::FilaComposicion &fila : CalculoMolar::ComposicionPorcentual(formula, masaMostrada).filas)
        Exigir(TextoNumerico::EsNumerico(fila.porcentaje), "porcentaje no numérico", fila.porcentaje);
    return 0;
}

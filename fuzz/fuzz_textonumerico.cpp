// Feeds arbitrary doubles, decimal places and texts to the number texts and Redondeo:
// 8 bytes of a double, 2 of the places, then the text.
#include "chem/Calculos.h"
#include "chem/TextoNumerico.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

void Exigir(bool condicion, const char *que, double valor, const QString &texto = {})
{
    if (condicion)
        return;
    std::fprintf(stderr, "%s: %a \"%s\"\n", que, valor, qPrintable(texto));
    std::abort();
}

// Digits, one comma, an exponent: never "inf" or "nan"; empty only for a non-finite value.
void ComprobarEscritura(double x)
{
    const QString texto = TextoNumerico::Escribir(x);
    Exigir(texto.isEmpty() == !std::isfinite(x), "texto vacío", x, texto);
    for (QChar c : texto)
        Exigir(c.isDigit() || QStringLiteral(",E+-").contains(c), "carácter ajeno", x, texto);
    // A text that reads back gives the same text again.
    if (TextoNumerico::EsNumerico(texto))
        Exigir(TextoNumerico::Escribir(TextoNumerico::Leer(texto)) == texto, "ida y vuelta", x, texto);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    double x = 0;
    std::int16_t n = 0;
    if (size >= sizeof x + sizeof n) {
        std::memcpy(&x, data, sizeof x);
        std::memcpy(&n, data + sizeof x, sizeof n);
        data += sizeof x + sizeof n;
        size -= sizeof x + sizeof n;
    }
    ComprobarEscritura(x);
    const double redondeado = Calculos::Redondeo(x, n);
    Exigir(std::isfinite(redondeado) == std::isfinite(x), "Redondeo no finito", x);
    ComprobarEscritura(redondeado);

    const QString texto = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const double leido = TextoNumerico::Leer(texto);
    Exigir(std::isfinite(leido), "lectura no finita", leido, texto);
    if (!TextoNumerico::EsNumerico(texto))
        Exigir(leido == 0, "texto no numérico leído", leido, texto);
    ComprobarEscritura(leido);
    return 0;
}

/*
 * Holds the game steps both puzzles share: the deal, the chronometer tick and the word after the
 * error count. It also keeps one shared generator, seeded with the milliseconds since midnight
 * from the real clock or from a substituted one.
 */
#include "puzzles/JuegoPuzle.h"

#include <algorithm>
#include <cmath>

std::vector<int16_t> RepartirOrden(int32_t numero, const std::function<float()> &aleatorio)
{
    numero = std::max<int32_t>(numero, 0);
    std::vector<int16_t> orden(size_t(numero) + 1, 0);
    for (int32_t posicion = 1; posicion <= numero; ++posicion) {
        int32_t j = posicion;
        do {
            --j;
            // A fresh slot holds 0, like slot 0, so it is always drawn at least once. After each
            // draw j restarts at posicion, so every lower slot is checked again. Draws span 0 …
            // numero, and 0 always matches slot 0. For example, with numero 3 only 1, 2 and 3 can
            // stay.
            if (orden[posicion] == orden[j]) {
                orden[posicion] = int16_t(std::floor(double(aleatorio()) * (numero + 1.0)));
                j = posicion;
            }
        } while (j != 0);
    }
    return orden;
}

void AvanzarCronometro(int16_t &minutos, int16_t &segundos)
{
    ++segundos;
    if (segundos == 60) {
        segundos = 0;
        ++minutos;
    }
}

QString PalabraFallos(int16_t fallos)
{
    return fallos == 1 ? QStringLiteral("fallo") : QStringLiteral("fallos");
}

namespace {

RelojDelDia &Reloj()
{
    static RelojDelDia reloj;
    return reloj;
}

} // namespace

GeneradorUniforme &GeneradorPuzles()
{
    static GeneradorUniforme generador;
    return generador;
}

void SembrarGeneradorPuzles()
{
    const QTime hora = Reloj() ? Reloj()() : QTime::currentTime();
    // The same millisecond of the day gives the same seed, and so the same deal.
    GeneradorPuzles().sembrar(uint32_t(hora.msecsSinceStartOfDay()));
}

void PonerRelojPuzles(RelojDelDia reloj)
{
    Reloj() = std::move(reloj);
}

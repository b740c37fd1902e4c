#pragma once

#include <QString>
#include <QTime>

#include <cstdint>
#include <functional>
#include <random>
#include <vector>

// The game that both periodic-table puzzles play, apart from their boards.

// Window-level variables of a puzzle; every load sets them all again.
struct EstadoPuzle
{
    int32_t Posicion = 0;         // slot of Orden to place now, 1 … N; N + 1 once all are placed
    std::vector<int16_t> Orden;   // slots 1 … N: the deal; slot 0 holds 0
    int16_t Minutos = 0;
    int16_t Segundos = 0;
    int16_t Fallos = 0;
    int16_t CambiosLabel1 = 0;    // changes of the prompt's text since the load
};

// The deal: slots 1 … numero hold a permutation of 1 … numero and slot 0 holds 0. A slot
// is drawn as floor(r × (numero + 1)) until the draw matches none of the slots below it,
// slot 0 included; aleatorio gives uniform values 0 <= r < 1.
std::vector<int16_t> RepartirOrden(int32_t numero, const std::function<float()> &aleatorio);

// One chronometer tick: a second more, carried into the minutes at 60.
void AvanzarCronometro(int16_t &minutos, int16_t &segundos);

// The word after the error count: "fallo" for one, "fallos" otherwise.
QString PalabraFallos(int16_t fallos);

// Uniform single-precision values 0 <= r < 1 from a seed.
class GeneradorUniforme
{
public:
    void sembrar(uint32_t semilla) { motor.seed(semilla); }
    float siguiente() { return float(motor() >> 8) / float(1u << 24); }

private:
    std::mt19937 motor;
};

// The generator of the deals, reseeded at every load from the time of day.
GeneradorUniforme &GeneradorPuzles();
void SembrarGeneradorPuzles();

// The clock that gives that time of day; tests fix it. An empty clock is the real one.
using RelojDelDia = std::function<QTime()>;
void PonerRelojPuzles(RelojDelDia reloj);

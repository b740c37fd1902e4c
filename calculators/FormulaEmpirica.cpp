#include "calculators/FormulaEmpirica.h"

#include "chem/Calculos.h"
#include "chem/TextoNumerico.h"

#include <cmath>

namespace FormulaEmpirica {

namespace {

const double Tolerancia = 0.3;
// A search ends at 2 or 3 for any finite value; the limit only guards the loop.
const int MultiplicadorMaximo = 10;

const Aviso CaracterNoValido{TipoAviso::MensajeSimple, QStringLiteral("Carácter no válido.")};

using Valores = std::array<double, FilasCalculadoraMolar>;

// Every symbol is in exactly one of the two tables, so the order of the lookups
// changes nothing.
double MasaSimbolo(const QString &elemento)
{
    const double masa = Calculos::MasaAtomicaUnaLetra(elemento);
    return masa != 0 ? masa : Calculos::MasaAtomicaDosLetras(elemento);
}

double Distancia(double valor)
{
    return std::abs(valor - Calculos::Redondeo(valor, 0));
}

// Scales the reduced values until each lies near a whole number. Rows are examined
// once, in order: a factor found at a later row multiplies the earlier rows as well,
// which are not examined again, so an earlier value that was within the tolerance
// (1.25 read as 1) may end up farther from a whole number (3.75 read as 4). Each search
// tries 2, 3, … from the values as they stood before it, and the factors of successive
// searches accumulate.
void BuscarMultiplicadores(Valores &v)
{
    for (int k = 0; k < FilasCalculadoraMolar; ++k) {
        if (!(Distancia(v[k]) > Tolerancia))
            continue;
        Valores w{};
        for (int m = 2;; ++m) {
            for (int i = 0; i < FilasCalculadoraMolar; ++i)
                w[i] = m * v[i];
            if (Distancia(w[k]) < Tolerancia || m == MultiplicadorMaximo)
                break;
        }
        v = w;
    }
}

} // namespace

CalculoEmpirico Calcular(const std::array<FilaEmpirica, FilasCalculadoraMolar> &filas)
{
    CalculoEmpirico calculo;
    for (int i = 1; i < FilasCalculadoraMolar; ++i) {
        if (filas[i].porcentaje.isEmpty())
            calculo.filasVaciadas.append(i);
    }
    const auto fallo = [&calculo](const Aviso &aviso, int fila, ColumnaEmpirica columna,
                                  bool vaciar) {
        calculo.aviso = aviso;
        calculo.fila = fila;
        calculo.columna = columna;
        calculo.vaciar = vaciar;
        return calculo;
    };

    if (filas[0].elemento.isEmpty())
        return fallo({TipoAviso::MensajeError,
                      QStringLiteral("Debe cumplimentar los datos empezando por el primer "
                                     "elemento de la primera fila.")},
                     0, ColumnaEmpirica::Elemento, false);
    if (filas[0].porcentaje.isEmpty())
        return fallo({TipoAviso::MensajeSimple,
                      QStringLiteral("Introduzca el porcentaje correspondiente")},
                     0, ColumnaEmpirica::Porcent, false);
    for (int i = 0; i < FilasCalculadoraMolar; ++i) {
        if (!filas[i].porcentaje.isEmpty() && !TextoNumerico::EsNumerico(filas[i].porcentaje))
            return fallo(CaracterNoValido, i, ColumnaEmpirica::Porcent, true);
    }

    // A row takes part with both its symbol and its percentage; row 0 does by now.
    std::array<bool, FilasCalculadoraMolar> participa{};
    for (int i = 0; i < FilasCalculadoraMolar; ++i) {
        participa[i] = !filas[i].elemento.isEmpty() && !filas[i].porcentaje.isEmpty();
        if (participa[i] && TextoNumerico::Leer(filas[i].porcentaje) == 0)
            return fallo(AvisoError, i, ColumnaEmpirica::Porcent, false);
    }

    Valores cociente{};
    int filaMenor = 0;
    for (int i = 0; i < FilasCalculadoraMolar; ++i) {
        if (!participa[i])
            continue;
        const double masa = MasaSimbolo(filas[i].elemento);
        if (masa == 0)
            return fallo(ComprobarSimbolo(filas[i].elemento), i, ColumnaEmpirica::Elemento, true);
        cociente[i] = TextoNumerico::Leer(filas[i].porcentaje) / masa;
        if (cociente[i] < cociente[filaMenor])
            filaMenor = i;
    }
    // A ratio that underflows to 0, or reduced values beyond the doubles: the row with
    // the smallest ratio is at fault. Later, a product beyond the doubles is its own row's.
    const double menor = cociente[filaMenor];
    if (menor == 0)
        return fallo(AvisoError, filaMenor, ColumnaEmpirica::Porcent, false);
    Valores v{};
    for (int i = 0; i < FilasCalculadoraMolar; ++i) {
        v[i] = cociente[i] / menor;
        if (!std::isfinite(v[i]))
            return fallo(AvisoError, filaMenor, ColumnaEmpirica::Porcent, false);
    }
    BuscarMultiplicadores(v);
    for (int i = 0; i < FilasCalculadoraMolar; ++i) {
        v[i] = Calculos::Redondeo(v[i], 0);
        if (!std::isfinite(v[i]))
            return fallo(AvisoError, i, ColumnaEmpirica::Porcent, false);
    }
    for (int i = 0; i < FilasCalculadoraMolar; ++i) {
        if (v[i] != 0)
            calculo.indices[i] = TextoNumerico::Escribir(v[i]);
    }
    return calculo;
}

Aviso ComprobarSimbolo(const QString &elemento)
{
    if (elemento.isEmpty() || MasaSimbolo(elemento) != 0)
        return {};
    return {TipoAviso::MensajeError,
            QStringLiteral("Debe teclear el símbolo de un elemento químico.")};
}

}

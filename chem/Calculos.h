#pragma once

#include <QString>

#include <cstdint>

// Stateless lookups and arithmetic shared by the calculators, tools and puzzles.
// Texts are compared exactly and case-sensitively; every input has an answer.
namespace Calculos {

// "Numero" for one of the texts "0" … "9", "Letra" for any other text.
QString TipoCaracter(const QString &caracter);

// 1 … 9 for the texts "1" … "9", 0 for any other text.
double ValorDigito(const QString &caracter);

// Atomic mass in g/mol of a one-letter or two-letter symbol; 0 when the text is none.
double MasaAtomicaUnaLetra(const QString &simbolo);
double MasaAtomicaDosLetras(const QString &simbolo);

// x rounded half away from zero to n decimal places, in double arithmetic.
double Redondeo(const double &x, const int16_t &n);

// Symbol of atomic number z (1 … 109); empty text for any other z.
QString SimboloElemento(const int32_t &z);

// Atomic number of place i (1 … 75) of the 75-element puzzle; 0 for any other i.
int32_t NumeroAtomicoPuzle75(const int32_t &i);

// Symbol of z for 1 … 57 and 72 … 89; empty text for any other z.
QString SimboloPuzle75(const int32_t &z);

}

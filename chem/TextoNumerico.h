#pragma once

#include <QString>

// Numbers as the user types and reads them: decimal comma, no thousands separator.
// Independent of the system locale.
namespace TextoNumerico {

// Shortest form with at most 15 significant digits ("0,3", "1E+15", "1,5E-05");
// a negative zero is "0". A value that is not finite gives the empty text.
QString Escribir(double valor);

// An optional sign, digits with at most one comma (at least one digit), an optional
// exponent ("1E5", "2,5e-3"), and a finite value. Nothing else: no blanks, no ".".
bool EsNumerico(const QString &texto);

// The value of a numeric text; 0 for any text that is not numeric.
double Leer(const QString &texto);

}

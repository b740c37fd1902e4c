/*
 * Converts between doubles and the texts the user types and reads, with a decimal comma whatever
 * the system locale. Reading has two steps: FormaValida checks the grammar and turns the comma
 * into a point, then Convertir parses that form with the C locale and rejects an overflow.
 * Escribir goes the other way, formatting with a point and then swapping it for a comma.
 */
#include "chem/TextoNumerico.h"

#include <QLocale>

#include <cmath>

namespace TextoNumerico {

namespace {

bool EsDigito(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool EsSigno(QChar c)
{
    return c == QLatin1Char('+') || c == QLatin1Char('-');
}

// Checks the written form and gives it with a decimal point, ready for the C locale.
bool FormaValida(const QString &texto, QString *forma)
{
    // Walks an optional sign, then digits with at most one comma, then an optional exponent that
    // needs at least one digit. For example "-2,5e-3" gives "-2.5e-3", while "1,2,3" stops at the
    // second comma and fails below.
    qsizetype i = 0;
    const qsizetype n = texto.size();
    if (i < n && EsSigno(texto.at(i)))
        ++i;
    int digitos = 0;
    bool coma = false;
    for (; i < n; ++i) {
        const QChar c = texto.at(i);
        if (EsDigito(c)) {
            ++digitos;
        } else if (c == QLatin1Char(',') && !coma) {
            coma = true;
        } else {
            break;
        }
    }
    // A text with no digit before the exponent, such as "+", "," or "E5", fails here.
    if (digitos == 0)
        return false;
    if (i < n && (texto.at(i) == QLatin1Char('E') || texto.at(i) == QLatin1Char('e'))) {
        ++i;
        if (i < n && EsSigno(texto.at(i)))
            ++i;
        const qsizetype inicio = i;
        while (i < n && EsDigito(texto.at(i)))
            ++i;
        if (i == inicio)
            return false;
    }
    // Anything left over fails the whole text, such as "1E5x", "1 " or "1.5".
    if (i != n)
        return false;
    *forma = texto;
    forma->replace(QLatin1Char(','), QLatin1Char('.'));
    return true;
}

// The value of a valid form; false when it overflows a double. An underflow reads as 0.
bool Convertir(const QString &forma, double *valor)
{
    bool ok = false;
    // The C locale reads the point, so the result never depends on the system's decimal separator.
    const double v = QLocale::c().toDouble(forma, &ok);
    if (ok && std::isfinite(v)) {
        *valor = v;
        return true;
    }
    // The form is already valid here, so a failed conversion that gives 0 is taken as an
    // underflow; the sign is kept, so "-1E-999" reads as -0.0.
    if (v == 0) {
        *valor = forma.startsWith(QLatin1Char('-')) ? -0.0 : 0.0;
        return true;
    }
    return false;
}

} // namespace

QString Escribir(double valor)
{
    // Infinity and NaN give the empty text.
    if (!std::isfinite(valor))
        return QString();
    // This also catches -0.0, so it is written as "0" and never "-0".
    if (valor == 0)
        return QStringLiteral("0");
    // Up to 15 significant digits in 'g' form; 0.3 becomes "0.3" and then "0,3", and 1e15 becomes
    // "1e+15" and then "1E+15".
    QString texto = QString::number(valor, 'g', 15);
    texto.replace(QLatin1Char('.'), QLatin1Char(','));
    texto.replace(QLatin1Char('e'), QLatin1Char('E'));
    return texto;
}

bool EsNumerico(const QString &texto)
{
    QString forma;
    double valor = 0;
    // Both steps must pass, so "1E999" has the right form but is not numeric.
    return FormaValida(texto, &forma) && Convertir(forma, &valor);
}

double Leer(const QString &texto)
{
    QString forma;
    double valor = 0;
    if (FormaValida(texto, &forma) && Convertir(forma, &valor))
        return valor;
    return 0;
}

} // namespace TextoNumerico

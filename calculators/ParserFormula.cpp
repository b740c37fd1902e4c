#include "calculators/ParserFormula.h"

#include "chem/Calculos.h"
#include "chem/TextoNumerico.h"

#include <cmath>

namespace ParserFormula {

namespace {

const QChar Blanco = QLatin1Char(' ');

QString Caracter(const QString &texto, qsizetype i)
{
    return QString(texto.at(i));
}

bool EsNumero(const QString &texto, qsizetype i)
{
    return Calculos::TipoCaracter(Caracter(texto, i)) == QLatin1String("Numero");
}

// A total is beyond the doubles when it is not finite, or so close to the largest double
// that its 15-digit text would not read back (only totals above 1E308 can be).
bool FueraDeLosDoubles(double total)
{
    return !std::isfinite(total)
        || (total > 1e308 && !TextoNumerico::EsNumerico(TextoNumerico::Escribir(total)));
}

} // namespace

AnalisisFormula Analizar(const QString &formula)
{
    AnalisisFormula analisis;
    // The working text is [inicio, fin): the formula without its outer blanks,
    // consumed from the right by moving fin.
    qsizetype inicio = 0;
    qsizetype fin = formula.size();
    while (inicio < fin && formula.at(inicio) == Blanco)
        ++inicio;
    while (fin > inicio && formula.at(fin - 1) == Blanco)
        --fin;
    if (inicio == fin)
        return analisis;
    if (EsNumero(formula, inicio)) {
        analisis.estado = EstadoFormula::EmpiezaPorNumero;
        return analisis;
    }

    double total = 0;
    while (fin > inicio) {
        TerminoFormula termino;
        double cantidad = 0;
        double lugar = 1;
        // The first character is no digit, so this stops before the text runs out.
        while (EsNumero(formula, fin - 1)) {
            const double digito = Calculos::ValorDigito(Caracter(formula, fin - 1));
            // A zero adds nothing, even once the place value has left the doubles.
            if (digito != 0)
                cantidad += lugar * digito;
            lugar *= 10;
            --fin;
        }
        if (cantidad != 0)
            termino.cantidad = cantidad;

        const qsizetype largo = qMin<qsizetype>(2, fin - inicio);
        termino.simbolo = formula.mid(fin - largo, largo);
        termino.masaAtomica = Calculos::MasaAtomicaDosLetras(termino.simbolo);
        if (termino.masaAtomica != 0) {
            fin -= largo;
        } else {
            termino.simbolo = Caracter(formula, fin - 1);
            termino.masaAtomica = Calculos::MasaAtomicaUnaLetra(termino.simbolo);
            --fin;
        }
        if (termino.masaAtomica != 0)
            total += termino.masaAtomica * termino.cantidad;
        // A count or a total beyond the doubles reads as an unknown symbol.
        if (termino.masaAtomica == 0 || FueraDeLosDoubles(total)) {
            analisis.estado = EstadoFormula::SimboloDesconocido;
            return analisis;
        }
        analisis.terminos.append(termino);
    }
    analisis.estado = EstadoFormula::Correcta;
    analisis.masa = total;
    return analisis;
}

Aviso AvisoFormulaIncorrecta()
{
    return {TipoAviso::MensajeError, QStringLiteral("Fórmula incorrecta.")};
}

SalidaFormula AvisoDe(VentanaFormula ventana, EstadoFormula estado)
{
    const Aviso empiezaPorNumero{TipoAviso::MensajeError,
                                 QStringLiteral("La fórmula no puede empezar por un número")};
    const QString correcta = QStringLiteral("Introduzca la fórmula molecular correcta.");
    SalidaFormula salida;
    switch (estado) {
    case EstadoFormula::Correcta:
        break;
    case EstadoFormula::Vacia:
        salida.vaciarMasa = ventana == VentanaFormula::CalculadoraMolar;
        break;
    case EstadoFormula::EmpiezaPorNumero:
        salida.foco = true;
        if (ventana == VentanaFormula::Disoluciones)
            salida.aviso = {TipoAviso::MensajeError, correcta};
        else
            salida.aviso = empiezaPorNumero;
        break;
    case EstadoFormula::SimboloDesconocido:
        salida.foco = true;
        if (ventana == VentanaFormula::CalculadoraMolar)
            salida.aviso = AvisoFormulaIncorrecta();
        else if (ventana == VentanaFormula::Disoluciones)
            salida.aviso = {TipoAviso::MensajeSimple, correcta};
        break;
    }
    return salida;
}

}

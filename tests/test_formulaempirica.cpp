/*
 * Tests FormulaEmpirica's calculation directly, with no window, feeding it rows of element symbol
 * and percentage built from a compact text. calcular checks the subscripts found and the rows to
 * be emptied for valid input. avisos checks that invalid input yields the message of the first
 * failing check, with the row and column to point at, whether to empty, which rows are emptied,
 * and no subscripts. comprobarSimbolo checks symbol validation on its own.
 */
#include <QTest>

#include "calculators/FormulaEmpirica.h"

using namespace FormulaEmpirica;

// Registers ColumnaEmpirica so it can be a QTest column and be read with QFETCH.
Q_DECLARE_METATYPE(FormulaEmpirica::ColumnaEmpirica)

namespace {

// Rows written "symbol=percentage|symbol=percentage|…"; missing rows are empty.
std::array<FilaEmpirica, FilasCalculadoraMolar> Filas(const QString &texto)
{
    // Rows past the given text keep default-constructed fields, which stand for empty boxes.
    std::array<FilaEmpirica, FilasCalculadoraMolar> filas;
    const QStringList partes = texto.split(QLatin1Char('|'));
    // Parts beyond FilasCalculadoraMolar are ignored, so the array is never overrun.
    for (int i = 0; i < partes.size() && i < FilasCalculadoraMolar; ++i) {
        // Without "=", indexOf gives -1. left(-1) then returns the whole part, and so does mid(0),
        // so "C" fills both the symbol and the percentage with "C".
        const qsizetype igual = partes.at(i).indexOf(QLatin1Char('='));
        filas[i].elemento = partes.at(i).left(igual);
        filas[i].porcentaje = partes.at(i).mid(igual + 1);
    }
    return filas;
}

// The subscripts as "1|2|1", trailing empty boxes left out.
QString Indices(const CalculoEmpirico &calculo)
{
    // One subscript per row. Trailing empties are dropped so "1|2|1" need not list the empty
    // boxes, while inner gaps stay, as in "1||1".
    QStringList indices(calculo.indices.begin(), calculo.indices.end());
    while (!indices.isEmpty() && indices.constLast().isEmpty())
        indices.removeLast();
    return indices.join(QLatin1Char('|'));
}

QString Vaciadas(const CalculoEmpirico &calculo)
{
    // The 0-based indices of the emptied rows, joined with spaces, or an empty string when none
    // are emptied.
    QStringList filas;
    for (int fila : calculo.filasVaciadas)
        filas << QString::number(fila);
    return filas.join(QLatin1Char(' '));
}

const QString TodasVaciadas = QStringLiteral("1 2 3 4 5 6 7 8 9");

}

class TestFormulaEmpirica : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void calcular_data()
    {
        QTest::addColumn<QString>("filas");
        QTest::addColumn<QString>("indices");
        QTest::addColumn<QString>("vaciadas");
        // C 40 / 12,011 = 3,33, H 6,7 / 1,008 = 6,65 and O 53,3 / 16 = 3,33; dividing by the
        // smallest gives 1 : 2 : 1.
        QTest::newRow("CH2O") << "C=40|H=6,7|O=53,3" << "1|2|1" << "3 4 5 6 7 8 9";
        // Fe 70 / 55,85 = 1,253 and O 30 / 16 = 1,875 give 1 : 1,5, which a factor of 2 makes
        // whole: 2 : 3.
        QTest::newRow("Fe2O3, busca 2") << "Fe=70|O=30" << "2|3" << "2 3 4 5 6 7 8 9";
        QTest::newRow("Fe3O4, busca 3") << "Fe=72,4|O=27,6" << "3|4" << "2 3 4 5 6 7 8 9";
        QTest::newRow("factores acumulados") << "C=34,5|H=4,3|O=61,2" << "6|9|8" << "3 4 5 6 7 8 9";
        QTest::newRow("C6H8O7, 3 y luego 2") << "C=37,51|H=4,2|O=58,29" << "6|8|7"
                                             << "3 4 5 6 7 8 9";
        QTest::newRow("Ca3P2O8, busca la fila 1") << "Ca=38,76|P=19,97|O=41,27" << "3|2|8"
                                                  << "3 4 5 6 7 8 9";
        QTest::newRow("K2Cr2O7") << "K=26,58|Cr=35,35|O=38,07" << "2|2|7" << "3 4 5 6 7 8 9";
        // Subscripts follow the order of the rows, not any order of the elements.
        QTest::newRow("orden de filas") << "O=53,3|C=40|H=6,7" << "1|1|2" << "3 4 5 6 7 8 9";
        // The percentages are not required to add up to 100: C 20 / 12,011 = 1,665 and H 10 /
        // 1,008 = 9,92 give 1 : 5,96, shown as 6.
        QTest::newRow("no suman 100") << "C=20|H=10" << "1|6" << "2 3 4 5 6 7 8 9";
        QTest::newRow("solo la fila 1") << "Mt=0,5" << "1" << TodasVaciadas;
        // The empty row 1 gets an empty subscript and is listed as emptied.
        QTest::newRow("hueco en la fila 2") << "C=40||O=53,3" << "1||1" << "1 3 4 5 6 7 8 9";
        // The N row has no percentage, so it gets no subscript and is emptied, like the rows after
        // it.
        QTest::newRow("simbolo sin porcentaje") << "C=40|H=6,7|O=53,3|N=" << "1|2|1"
                                                << "3 4 5 6 7 8 9";
        // The row with a percentage but no symbol gets no subscript, yet it is not listed as
        // emptied.
        QTest::newRow("porcentaje sin simbolo") << "C=40|=6,7|O=53,3" << "1||1"
                                                << "3 4 5 6 7 8 9";
        // A zero without a symbol raises no "Error.", unlike the zero rows in avisos.
        QTest::newRow("cero sin simbolo no cuenta") << "C=20|=0,0|H=10" << "1||6"
                                                    << "3 4 5 6 7 8 9";
        // 1,25 stays 1 at row 1; the factor 3 of row 2 makes it 3,75, never examined again.
        QTest::newRow("fila ya examinada") << "C=12,011|H=1,259875|O=21,332" << "3|4|4"
                                           << "3 4 5 6 7 8 9";
        // A repeated symbol is neither merged nor rejected; each row keeps its own subscript.
        QTest::newRow("simbolo repetido") << "H=1|H=2" << "1|2" << "2 3 4 5 6 7 8 9";
        // All ten rows are filled, so none is emptied.
        QTest::newRow("diez filas") << "H=1|H=1|H=1|H=1|H=1|H=1|H=1|H=1|H=1|H=2"
                                    << "1|1|1|1|1|1|1|1|1|2" << "";
        // Exponent notation in either case is accepted: 4E1 is 40 and 5,33e1 is 53,3, giving CH2O
        // again.
        QTest::newRow("exponente") << "C=4E1|H=6,7|O=5,33e1" << "1|2|1" << "3 4 5 6 7 8 9";
    }
    void calcular()
    {
        QFETCH(QString, filas);
        QFETCH(QString, indices);
        QFETCH(QString, vaciadas);
        const CalculoEmpirico calculo = Calcular(Filas(filas));
        // An Aviso tests false when it carries no message, and the text is printed if one appears.
        QVERIFY2(!calculo.aviso, qPrintable(calculo.aviso.texto));
        QCOMPARE(Indices(calculo), indices);
        QCOMPARE(Vaciadas(calculo), vaciadas);
    }

    // Each check in its order: the first failing one is the only message.
    void avisos_data()
    {
        QTest::addColumn<QString>("filas");
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("fila");
        QTest::addColumn<ColumnaEmpirica>("columna");
        QTest::addColumn<bool>("vaciar");
        QTest::addColumn<QString>("vaciadas");

        // The message types are compared as ints, matching the column type.
        const int error = int(TipoAviso::MensajeError);
        const int simple = int(TipoAviso::MensajeSimple);
        const QString primero = QStringLiteral(
            "Debe cumplimentar los datos empezando por el primer elemento de la primera fila.");
        const QString caracter = QStringLiteral("Carácter no válido.");
        const QString simbolo = QStringLiteral("Debe teclear el símbolo de un elemento químico.");
        const auto elemento = ColumnaEmpirica::Elemento;
        const auto porcent = ColumnaEmpirica::Porcent;
        QTest::newRow("todo vacio") << "" << error << primero << 0 << elemento << false
                                    << TodasVaciadas;
        // A missing first symbol is reported before the invalid characters of "abc".
        QTest::newRow("sin primer simbolo, antes que el caracter") << "=abc|H=" << error
                                                                   << primero << 0 << elemento
                                                                   << false << TodasVaciadas;
        // Only the first row's "4x" is reported; the malformed "1,2,3" in row 2 is never reached.
        // Rows 1 and 2 have content, so they are not emptied.
        QTest::newRow("primer porcentaje no numerico") << "C=4x|H=1|O=1,2,3" << simple << caracter
                                                       << 0 << porcent << true
                                                       << "3 4 5 6 7 8 9";
        QTest::newRow("primer porcentaje vacio") << "C=|H=5" << simple
                                                 << "Introduzca el porcentaje correspondiente" << 0
                                                 << porcent << false << "2 3 4 5 6 7 8 9";
        // Row 3's "a" is reported; row 6's "b" comes later and is not checked.
        QTest::newRow("solo el primero no numerico") << "C=40|H=6,7|O=1|N=a|S=1|K=1|Na=b" << simple
                                                     << caracter << 3 << porcent << true
                                                     << "7 8 9";
        // A point is an invalid character here, even in a row without a symbol.
        QTest::newRow("no numerico sin simbolo") << "C=40|=1.5" << simple << caracter << 1
                                                 << porcent << true << "2 3 4 5 6 7 8 9";
        QTest::newRow("cero 0,0") << "C=40|H=0,0" << error << "Error." << 1 << porcent << false
                                  << "2 3 4 5 6 7 8 9";
        // "00" is a zero too, and row 0's zero is reported before row 1's.
        QTest::newRow("cero 00 en la fila 1") << "C=00|H=0,0" << error << "Error." << 0 << porcent
                                              << false << "2 3 4 5 6 7 8 9";
        QTest::newRow("simbolo desconocido") << "C=40|CO=6,7|O=53,3" << error << simbolo << 1
                                             << elemento << true << "3 4 5 6 7 8 9";
        // The trailing blank makes "C " an unknown symbol.
        QTest::newRow("simbolo con blanco") << "C =40" << error << simbolo << 0 << elemento
                                            << true << TodasVaciadas;
        // Beyond the doubles: "Error." at the row at fault, nothing written.
        QTest::newRow("cociente menor nulo") << "C=40|Mt=1E-322" << error << "Error." << 1
                                             << porcent << false << "2 3 4 5 6 7 8 9";
        QTest::newRow("valor reducido infinito") << "C=40|H=1E-322" << error << "Error." << 1
                                                 << porcent << false << "2 3 4 5 6 7 8 9";
        // These rows give a finite quotient at row 1 whose later product overflows to infinity,
        // again reported as "Error." with nothing written.
        QTest::newRow("producto infinito") << "Mt=1|H=5E305|O=0,08955" << error << "Error." << 1
                                           << porcent << false << "3 4 5 6 7 8 9";
    }
    void avisos()
    {
        QFETCH(QString, filas);
        QFETCH(int, tipo);
        QFETCH(QString, texto);
        QFETCH(int, fila);
        QFETCH(ColumnaEmpirica, columna);
        QFETCH(bool, vaciar);
        QFETCH(QString, vaciadas);
        const CalculoEmpirico calculo = Calcular(Filas(filas));
        QCOMPARE(int(calculo.aviso.tipo), tipo);
        QCOMPARE(calculo.aviso.texto, texto);
        QCOMPARE(calculo.fila, fila);
        QCOMPARE(calculo.columna, columna);
        QCOMPARE(calculo.vaciar, vaciar);
        QCOMPARE(Vaciadas(calculo), vaciadas);
        // A message always comes with no subscripts at all.
        QCOMPARE(Indices(calculo), QString());
    }

    void comprobarSimbolo_data()
    {
        QTest::addColumn<QString>("elemento");
        QTest::addColumn<bool>("aceptado");
        QTest::newRow("Co") << "Co" << true;
        QTest::newRow("C") << "C" << true;
        QTest::newRow("Cl") << "Cl" << true;
        QTest::newRow("Mt") << "Mt" << true;
        // An empty symbol is accepted, so a blank row is left to the other checks.
        QTest::newRow("vacio") << "" << true;
        QTest::newRow("CO") << "CO" << false;
        // Symbols are case-sensitive: "CO" and "co" are rejected while "Co" is accepted.
        QTest::newRow("co") << "co" << false;
        QTest::newRow("C y blanco") << "C " << false;
        QTest::newRow("Xx") << "Xx" << false;
        QTest::newRow("12") << "12" << false;
    }
    void comprobarSimbolo()
    {
        QFETCH(QString, elemento);
        QFETCH(bool, aceptado);
        const Aviso aviso = ComprobarSimbolo(elemento);
        // Accepted means no message. A rejection must be an error with the same text that Calcular
        // gives for an unknown symbol.
        QCOMPARE(!aviso, aceptado);
        if (!aceptado) {
            QCOMPARE(aviso.tipo, TipoAviso::MensajeError);
            QCOMPARE(aviso.texto, QStringLiteral("Debe teclear el símbolo de un elemento químico."));
        }
    }
};

// The calculation needs no QApplication, so the test runs without one.
QTEST_APPLESS_MAIN(TestFormulaEmpirica)
#include "test_formulaempirica.moc"

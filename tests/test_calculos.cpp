/*
 * Unit tests for the chemistry helpers: character classification, atomic mass lookup by one- or
 * two-letter symbol, rounding to a signed number of decimals, element symbols by atomic number,
 * and the order of a 75-place puzzle. Data slots feed table rows to their partner slots. Other
 * slots loop over whole ranges of atomic numbers to check the tables against each other, such as
 * each symbol having a mass in exactly one table, and each puzzle place mapping to a distinct
 * element whose symbol matches the general table. Inputs outside the tables are expected to give
 * empty strings, zero masses or a zero atomic number.
 */
#include <QSet>
#include <QTest>

#include <cfloat>
#include <cmath>

#include "chem/Calculos.h"

using namespace Calculos;

class TestCalculos : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void tipoYValor_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<double>("valor");
        // Only a single ASCII digit from 0 to 9 is "Numero", with its value; anything else,
        // including empty text, two digits, or Arabic-Indic and fullwidth digits, is "Letra" with
        // value 0.
        QTest::newRow("0") << "0" << "Numero" << 0.0;
        QTest::newRow("7") << "7" << "Numero" << 7.0;
        QTest::newRow("9") << "9" << "Numero" << 9.0;
        QTest::newRow("letra") << "H" << "Letra" << 0.0;
        QTest::newRow("blanco") << " " << "Letra" << 0.0;
        QTest::newRow("parentesis") << "(" << "Letra" << 0.0;
        QTest::newRow("vacio") << "" << "Letra" << 0.0;
        QTest::newRow("dos digitos") << "12" << "Letra" << 0.0;
        QTest::newRow("diez") << "10" << "Letra" << 0.0;
        QTest::newRow("digito arabe") << QString(QChar(0x0663)) << "Letra" << 0.0;
        QTest::newRow("digito ancho") << QString(QChar(0xFF15)) << "Letra" << 0.0;
    }
    void tipoYValor()
    {
        QFETCH(QString, texto);
        QFETCH(QString, tipo);
        QFETCH(double, valor);
        QCOMPARE(TipoCaracter(texto), tipo);
        QCOMPARE(ValorDigito(texto), valor);
    }

    void masas_data()
    {
        QTest::addColumn<QString>("simbolo");
        QTest::addColumn<double>("unaLetra");
        QTest::addColumn<double>("dosLetras");
        // Lookups are exact and case-sensitive: "h", "CO" and " H" find nothing, and looking up a
        // symbol in the table for the wrong length gives 0, so callers must pick the table by the
        // symbol's length.
        QTest::newRow("H") << "H" << 1.0079 << 0.0;
        QTest::newRow("h") << "h" << 0.0 << 0.0;
        QTest::newRow("He") << "He" << 0.0 << 4.0026;
        QTest::newRow(" H") << " H" << 0.0 << 0.0;
        QTest::newRow("vacio") << "" << 0.0 << 0.0;
        QTest::newRow("Co") << "Co" << 0.0 << 58.933;
        QTest::newRow("CO") << "CO" << 0.0 << 0.0;
        QTest::newRow("co") << "co" << 0.0 << 0.0;
        QTest::newRow("C") << "C" << 12.011 << 0.0;
        QTest::newRow("Cm") << "Cm" << 0.0 << 247.0;
        QTest::newRow("Bk") << "Bk" << 0.0 << 247.0;
        QTest::newRow("Sc") << "Sc" << 0.0 << 44.956;
        QTest::newRow("Mg") << "Mg" << 0.0 << 24.312;
        QTest::newRow("I") << "I" << 126.9 << 0.0;
        QTest::newRow("Mt") << "Mt" << 0.0 << 268.0;
    }
    void masas()
    {
        QFETCH(QString, simbolo);
        QFETCH(double, unaLetra);
        QFETCH(double, dosLetras);
        QCOMPARE(MasaAtomicaUnaLetra(simbolo), unaLetra);
        QCOMPARE(MasaAtomicaDosLetras(simbolo), dosLetras);
    }

    // Every element stands in exactly one mass table, the one its symbol's length names.
    void cadaElementoEnUnaTabla()
    {
        int unaLetra = 0;
        // The test requires exactly 14 one-letter symbols among atomic numbers 1 to 109.
        for (int32_t z = 1; z <= 109; ++z) {
            const QString simbolo = SimboloElemento(z);
            const double una = MasaAtomicaUnaLetra(simbolo);
            const double dos = MasaAtomicaDosLetras(simbolo);
            // The symbol is passed as the failure message so that a failing element is named.
            QVERIFY2((una > 0) != (dos > 0), qPrintable(simbolo));
            QCOMPARE(una > 0, simbolo.size() == 1);
            unaLetra += una > 0;
        }
        QCOMPARE(unaLetra, 14);
    }

    void redondeo_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<int>("n");
        QTest::addColumn<double>("esperado");
        // Halves round away from zero, so 2.5 becomes 3 and -2.5 becomes -3, not the nearest even
        // number.
        QTest::newRow("2.5 a 0") << 2.5 << 0 << 3.0;
        QTest::newRow("-2.5 a 0") << -2.5 << 0 << -3.0;
        QTest::newRow("1.5 a 0") << 1.5 << 0 << 2.0;
        QTest::newRow("0.5 a 0") << 0.5 << 0 << 1.0;
        QTest::newRow("-0.5 a 0") << -0.5 << 0 << -1.0;
        QTest::newRow("2.25 a 1") << 2.25 << 1 << 2.3;
        // 0.15 and the double just below 0.5 are stored a hair under the half, yet both are
        // expected to round up, while 1.005, also stored just under, rounds down to 1.0.
        QTest::newRow("0.15 a 1") << 0.15 << 1 << 0.2;
        QTest::newRow("2.5 a 3") << 2.5 << 3 << 2.5;
        // A negative n rounds to tens, hundreds and so on, so 123 at -1 becomes 120.
        QTest::newRow("123 a -1") << 123.0 << -1 << 120.0;
        QTest::newRow("1.005 a 2 baja") << 1.005 << 2 << 1.0;
        QTest::newRow("bajo 0.5 sube") << std::nextafter(0.5, 0.0) << 0 << 1.0;
        QTest::newRow("18.0148 a 3") << 18.0148 << 3 << 18.015;
        // Values at the double limit must come back unchanged and finite.
        QTest::newRow("mayor double a 3") << DBL_MAX << 3 << DBL_MAX;
        // 10^n and p·x are finite, the last division is not.
        for (int n : {-308, -306, -304, -299, -298, -294, -293})
            QTest::addRow("casi mayor double a %d", n) << 1.7976931348621367e308 << n << 1.7976931348621367e308;
        QTest::newRow("menor double a -306") << -DBL_MAX << -306 << -DBL_MAX;
        // Decimal counts far outside the double exponent range, up to the int16_t limits 32767 and
        // -32768, must return x unchanged.
        QTest::newRow("n 400") << 1.25 << 400 << 1.25;
        QTest::newRow("n -400") << 1.25 << -400 << 1.25;
        QTest::newRow("n 32767") << 7.5 << 32767 << 7.5;
        QTest::newRow("n -32768") << -7.5 << -32768 << -7.5;
    }
    void redondeo()
    {
        QFETCH(double, x);
        QFETCH(int, n);
        QFETCH(double, esperado);
        const double r = Redondeo(x, static_cast<int16_t>(n));
        // Each result must be finite before its value is compared.
        QVERIFY(std::isfinite(r));
        QCOMPARE(r, esperado);
    }

    void redondeoCeroNegativo()
    {
        // -0.4 is expected to round to a zero that keeps its minus sign, while 0.0 stays positive;
        // -0.0 equals 0.0 numerically, so only signbit can tell them apart.
        const double r = Redondeo(-0.4, 0);
        QCOMPARE(r, 0.0);
        QVERIFY(std::signbit(r));
        QVERIFY(!std::signbit(Redondeo(0.0, 0)));
    }

    void simbolos()
    {
        QCOMPARE(SimboloElemento(1), QStringLiteral("H"));
        QCOMPARE(SimboloElemento(53), QStringLiteral("I"));
        QCOMPARE(SimboloElemento(109), QStringLiteral("Mt"));
        // Zero, 110, negatives and the int32 extremes must all give an empty symbol.
        for (int32_t z : {0, 110, -1, INT32_MIN, INT32_MAX})
            QVERIFY(SimboloElemento(z).isEmpty());
        QSet<QString> distintos;
        for (int32_t z = 1; z <= 109; ++z)
            distintos.insert(SimboloElemento(z));
        // 109 distinct symbols show that no two atomic numbers share one.
        QCOMPARE(distintos.size(), 109);
    }

    void puzle75_data()
    {
        QTest::addColumn<int>("lugar");
        QTest::addColumn<int>("numero");
        QTest::addColumn<QString>("simbolo");
        // Places 1 to 57 keep their own atomic number; after that the order departs, so place 58
        // is Hf (72), and 59 is W (74) before Ta (73) at place 60. Places outside 1 to 75 give 0,
        // and 0 gives an empty symbol.
        QTest::newRow("1") << 1 << 1 << "H";
        QTest::newRow("57") << 57 << 57 << "La";
        QTest::newRow("58") << 58 << 72 << "Hf";
        QTest::newRow("59") << 59 << 74 << "W";
        QTest::newRow("60") << 60 << 73 << "Ta";
        QTest::newRow("61") << 61 << 75 << "Re";
        QTest::newRow("75") << 75 << 89 << "Ac";
        QTest::newRow("0") << 0 << 0 << "";
        QTest::newRow("76") << 76 << 0 << "";
        QTest::newRow("-1") << -1 << 0 << "";
    }
    void puzle75()
    {
        QFETCH(int, lugar);
        QFETCH(int, numero);
        QFETCH(QString, simbolo);
        QCOMPARE(NumeroAtomicoPuzle75(lugar), numero);
        QCOMPARE(SimboloPuzle75(numero), simbolo);
    }

    void puzle75Completo()
    {
        // SimboloPuzle75 answers only for numbers the puzzle uses: 58 and 71, 90 and 109, 0 and
        // negatives are all empty.
        for (int32_t z : {58, 71, 90, 109, 0, -5})
            QVERIFY(SimboloPuzle75(z).isEmpty());
        QSet<int32_t> numeros;
        QSet<QString> simbolos;
        for (int32_t lugar = 1; lugar <= 75; ++lugar) {
            const int32_t z = NumeroAtomicoPuzle75(lugar);
            // 1 to 57 plus 72 to 89 is 75 numbers, so 75 distinct results make the places a
            // one-to-one ordering of exactly that set.
            QVERIFY((z >= 1 && z <= 57) || (z >= 72 && z <= 89));
            numeros.insert(z);
            const QString simbolo = SimboloPuzle75(z);
            QCOMPARE(simbolo, SimboloElemento(z));
            simbolos.insert(simbolo);
        }
        QCOMPARE(numeros.size(), 75);
        QCOMPARE(simbolos.size(), 75);
    }
};

// The same appless main as the other test, since no widgets are built.
QTEST_APPLESS_MAIN(TestCalculos)
#include "test_calculos.moc"

/*
 * Tests the number text of TextoNumerico. Escribir writes a double with a decimal comma, at most
 * 15 significant digits, and E notation with a signed exponent of at least two digits for very
 * large or small values. It writes an empty text for infinity and NaN. EsNumerico accepts only
 * that plain form: ASCII digits, one comma, an optional sign and exponent, and no blanks. Leer
 * returns the value, or 0 for rejected text. The last tests check that writing and reading
 * round-trip and that neither depends on the Qt or C locale.
 */
#include <QLocale>
#include <QTest>

#include <cfloat>
#include <clocale>
#include <cmath>

#include "chem/TextoNumerico.h"

class TestTextoNumerico : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void escribir_data()
    {
        QTest::addColumn<double>("valor");
        QTest::addColumn<QString>("texto");
        QTest::newRow("entero") << 18.0 << "18";
        QTest::newRow("decimal") << 18.015 << "18,015";
        // 0.1 + 0.2 is not exactly 0.3 in binary. Rounding to 15 significant digits hides the
        // difference.
        QTest::newRow("suma binaria") << 0.1 + 0.2 << "0,3";
        QTest::newRow("negativo") << -2.5 << "-2,5";
        // Negative zero is written without its sign.
        QTest::newRow("cero negativo") << -0.0 << "0";
        QTest::newRow("cero") << 0.0 << "0";
        QTest::newRow("15 cifras") << 123456789012345.0 << "123456789012345";
        // 15 integer digits are still written in full; 1E15 has 16, so it switches to E notation.
        QTest::newRow("1E+15") << 1e15 << "1E+15";
        QTest::newRow("1,5E-05") << 1.5e-5 << "1,5E-05";
        QTest::newRow("0,0001") << 0.0001 << "0,0001";
        // One third is cut at 15 significant digits, all of them after the comma.
        QTest::newRow("tercio") << 1.0 / 3 << "0,333333333333333";
        QTest::newRow("grande") << 1e100 << "1E+100";
        // The smallest subnormal double is also written with 15 significant digits.
        QTest::newRow("subnormal") << 5e-324 << "4,94065645841247E-324";
        QTest::newRow("infinito") << HUGE_VAL << "";
        QTest::newRow("nan") << std::nan("") << "";
    }
    void escribir()
    {
        QFETCH(double, valor);
        QFETCH(QString, texto);
        QCOMPARE(TextoNumerico::Escribir(valor), texto);
    }

    void numerico_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("numerico");
        QTest::addColumn<double>("valor");
        QTest::newRow("entero") << "12" << true << 12.0;
        QTest::newRow("coma") << "2,5" << true << 2.5;
        // A comma with digits on only one side is accepted.
        QTest::newRow("coma inicial") << ",5" << true << 0.5;
        QTest::newRow("coma final") << "5," << true << 5.0;
        QTest::newRow("signo menos") << "-3" << true << -3.0;
        QTest::newRow("signo mas") << "+3" << true << 3.0;
        QTest::newRow("exponente") << "1E5" << true << 1e5;
        QTest::newRow("exponente minuscula") << "2,5e-3" << true << 2.5e-3;
        QTest::newRow("exponente con signo") << "1E+2" << true << 100.0;
        QTest::newRow("0,0") << "0,0" << true << 0.0;
        QTest::newRow("subnormal") << "1E-322" << true << 1e-322;
        // An exponent too small for a double reads as 0 and still counts as numeric. One too
        // large, as in the "desborda" rows, is rejected.
        QTest::newRow("underflow") << "1E-400" << true << 0.0;
        QTest::newRow("vacio") << "" << false << 0.0;
        QTest::newRow("solo coma") << "," << false << 0.0;
        QTest::newRow("solo menos") << "-" << false << 0.0;
        QTest::newRow("dos comas") << "1,2,3" << false << 0.0;
        // Only the comma is a decimal mark; a dot makes the text non-numeric.
        QTest::newRow("punto") << "1.5" << false << 0.0;
        QTest::newRow("blanco delante") << " 1" << false << 0.0;
        QTest::newRow("blanco detras") << "1 " << false << 0.0;
        QTest::newRow("inf") << "inf" << false << 0.0;
        QTest::newRow("nan") << "nan" << false << 0.0;
        QTest::newRow("exponente vacio") << "1E" << false << 0.0;
        QTest::newRow("exponente con coma") << "1E2,5" << false << 0.0;
        QTest::newRow("desborda") << "1E400" << false << 0.0;
        QTest::newRow("desborda sin exponente") << QString(400, QLatin1Char('9')) << false << 0.0;
        QTest::newRow("hexadecimal") << "0x10" << false << 0.0;
        // A non-ASCII digit character is rejected.
        QTest::newRow("digito ancho") << QString(QChar(0xFF15)) << false << 0.0;
        QTest::newRow("dos signos") << "--1" << false << 0.0;
    }
    void numerico()
    {
        QFETCH(QString, texto);
        QFETCH(bool, numerico);
        QFETCH(double, valor);
        QCOMPARE(TextoNumerico::EsNumerico(texto), numerico);
        // Every rejected text reads as 0, which is why the non-numeric rows expect 0.0.
        QCOMPARE(TextoNumerico::Leer(texto), valor);
    }

    // Whatever the writer gives, the reader takes back to the same shown value.
    void idaYVuelta()
    {
        // 1/7 written to 15 digits reads back as a slightly different double. Writing that double
        // again must still give the same text.
        for (double v : {18.015, -0.0001, 1e15, 1.5e-5, 1e308, -1.5e307, 5e-324, 1.0 / 7}) {
            const QString texto = TextoNumerico::Escribir(v);
            QVERIFY2(TextoNumerico::EsNumerico(texto), qPrintable(texto));
            QCOMPARE(TextoNumerico::Escribir(TextoNumerico::Leer(texto)), texto);
        }
    }

    // The system locale never changes how numbers are read or written.
    void independienteDelLocale()
    {
        const QLocale anterior;
        // Both the Qt default locale and the C library locale are set to German, where a dot
        // groups thousands and the comma marks decimals.
        QLocale::setDefault(QLocale(QLocale::German));
        std::setlocale(LC_ALL, "de_DE.UTF-8");
        // No grouping dot is written, and grouped text is not accepted.
        QCOMPARE(TextoNumerico::Escribir(1234.5), QStringLiteral("1234,5"));
        QCOMPARE(TextoNumerico::Leer(QStringLiteral("1234,5")), 1234.5);
        QVERIFY(!TextoNumerico::EsNumerico(QStringLiteral("1.234,5")));
        // Resets the C library locale to "C" and puts the saved Qt default back, so later tests
        // start from both.
        std::setlocale(LC_ALL, "C");
        QLocale::setDefault(anterior);
    }
};

// No QApplication is needed for plain text functions.
QTEST_APPLESS_MAIN(TestTextoNumerico)
#include "test_textonumerico.moc"

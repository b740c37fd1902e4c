/*
 * Unit tests for the molar calculator functions, using Qt Test's data-driven slots: each *_data
 * slot builds a table of rows, and its partner slot fetches one row at a time and compares the
 * calculator's result fields with the expected ones. The conversion slot feeds the grams result
 * back into the moles conversion, as the window does, and stops when no grams text is produced.
 * Inputs use a decimal comma, and an empty expected string means an empty text or no warning. The
 * last slot reads the help text from the Qt resource system, so that resource must be compiled
 * into the test.
 */
#include <QFile>
#include <QTest>

#include "calculators/CalculoMolar.h"

using namespace CalculoMolar;

namespace {

// The rows as "symbol=percentage" joined by blanks.
QString Filas(const Composicion &composicion)
{
    // Rows are joined in the order they are produced, so the comparison also checks that order and
    // keeps repeated symbols, such as the two O rows of CH3COOH.
    QStringList filas;
    for (const FilaComposicion &fila : composicion.filas)
        filas << fila.simbolo + QLatin1Char('=') + fila.porcentaje;
    return filas.join(QLatin1Char(' '));
}

}

class TestCalculoMolar : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void cantidadesValidas_data()
    {
        QTest::addColumn<QString>("moles");
        QTest::addColumn<QString>("gramos");
        QTest::addColumn<bool>("validas");
        // At most one box may hold a number: both empty or one filled passes, both filled fails,
        // and so does any text that does not parse as a number.
        QTest::newRow("ambas vacias") << "" << "" << true;
        QTest::newRow("moles") << "2" << "" << true;
        QTest::newRow("gramos") << "" << "36,03" << true;
        QTest::newRow("ambas llenas") << "2" << "36,03" << false;
        QTest::newRow("dos comas") << "1,2,3" << "" << false;
        QTest::newRow("solo coma") << "," << "" << false;
        QTest::newRow("gramos con letra") << "" << "5a" << false;
        // Four hundred nines lies far above the largest double, about 1.8E308, so it must be
        // rejected.
        QTest::newRow("fuera de los doubles") << QString(400, QLatin1Char('9')) << "" << false;
    }
    void cantidadesValidas()
    {
        QFETCH(QString, moles);
        QFETCH(QString, gramos);
        QFETCH(bool, validas);
        QCOMPARE(CantidadesValidas(moles, gramos), validas);
        // The warning is checked on every row because it does not depend on the inputs.
        QCOMPARE(AvisoCantidades().texto, QStringLiteral("Valores no válidos."));
        QCOMPARE(AvisoCantidades().tipo, TipoAviso::MensajeSimple);
    }

    // Moles to grams, then grams back to moles, as CalcularMasa chains them.
    void conversion_data()
    {
        QTest::addColumn<QString>("masa");
        QTest::addColumn<QString>("moles");
        QTest::addColumn<QString>("gramos"); // "" when nothing is written
        QTest::addColumn<QString>("molesFinal");
        QTest::addColumn<bool>("aviso");
        // Example: 2 mol times 18,015 g/mol gives 36,03 g, and 36,03 divided by 18,015 gives back
        // 2.
        QTest::newRow("2 mol de agua") << "18,015" << "2" << "36,03" << "2" << false;
        // 0,0001 times 18,015 is 0,0018015, shown as 0,002; dividing that back gives about
        // 0,000111, which the expected text shows as 0, so the round trip loses precision.
        QTest::newRow("diezmilesima") << "18,015" << "0,0001" << "0,002" << "0" << false;
        // A zero mass gives "0" grams, but converting back would divide by zero, so no moles text
        // is expected to be written and no warning is raised.
        QTest::newRow("masa 0") << "0" << "2" << "0" << "" << false;
        // 1E307 times 18,015 exceeds the double range, so nothing is written and a warning is
        // raised.
        QTest::newRow("producto desborda") << "18,015" << "1E307" << "" << "" << true;
        QTest::newRow("texto ilegible") << "1" << "1,7976931348623157E308" << "" << "" << true;
    }
    void conversion()
    {
        QFETCH(QString, masa);
        QFETCH(QString, moles);
        QFETCH(QString, gramos);
        QFETCH(QString, molesFinal);
        QFETCH(bool, aviso);
        const Conversion aGramos = GramosDeMoles(masa, moles);
        QCOMPARE(aGramos.escribir, !aviso);
        QCOMPARE(aGramos.texto, gramos);
        QCOMPARE(bool(aGramos.aviso), aviso);
        if (gramos.isEmpty())
            return; // the window converts no empty grams box
        const Conversion aMoles = MolesDeGramos(masa, gramos);
        QCOMPARE(aMoles.escribir, !molesFinal.isEmpty());
        QCOMPARE(aMoles.texto, molesFinal);
        QVERIFY(!aMoles.aviso);
    }

    void cocienteDesborda()
    {
        // 1E300 divided by 1E-300 overflows the double range, so the quotient gets the same
        // warning text as invalid quantities.
        const Conversion conversion = MolesDeGramos(QStringLiteral("1E-300"), QStringLiteral("1E300"));
        QVERIFY(!conversion.escribir);
        QCOMPARE(conversion.aviso.texto, AvisoCantidades().texto);
    }

    void composicion_data()
    {
        QTest::addColumn<QString>("formula");
        QTest::addColumn<QString>("masa");
        QTest::addColumn<QString>("filas");
        QTest::addColumn<QString>("aviso");
        // Each term gets its own row with four decimals, listed from the formula's end to its
        // start: H is 2 times 1,0079 divided by 18,015, times 100, which is 11,1896.
        QTest::newRow("H2O") << "H2O" << "18,015" << "O=88,8093 H=11,1896" << "";
        QTest::newRow("H2 bajo 100") << "H2" << "2,016" << "H=99,9901" << "";
        QTest::newRow("CH3COOH") << "CH3COOH" << "60,052"
                                 << "H=1,6784 O=26,6419 O=26,6419 C=20,001 H=5,0351 C=20,001" << "";
        // Twelve terms yield only ten rows, the ones nearest the end, so the leading C and H3 get
        // none.
        QTest::newRow("diez terminos de doce") << "CH3CH2CH2CH2CH2CH3" << "86,177"
                                               << "H=3,5087 C=13,9376 H=2,3391 C=13,9376 H=2,3391 "
                                                  "C=13,9376 H=2,3391 C=13,9376 H=2,3391 C=13,9376"
                                               << "";
        // A zero mass gives no rows and no error even for a formula starting with a digit, so the
        // mass is checked first.
        QTest::newRow("masa 0") << "2H2O" << "0" << "" << "";
        QTest::newRow("masa vacia") << "H2O" << "" << "" << "";
        QTest::newRow("digito primero") << "2H2O" << "18,015" << ""
                                        << "La fórmula no puede empezar por un número.";
        // The O row, computed before the blank is reached, stays in the result next to the error.
        QTest::newRow("filas antes del fallo") << "H2 O" << "18,015" << "O=88,8093"
                                               << "Fórmula incorrecta.";
        QTest::newRow("solo blancos") << "  " << "18,015" << "" << "";
        // A count of 1 followed by 306 zeros is 1E306, and times 12,011 it equals the given mass,
        // so carbon takes 100 percent without overflowing.
        QTest::newRow("parte enorme") << "C1" + QString(306, QLatin1Char('0')) << "1,2011E+307"
                                      << "C=100" << "";
    }
    void composicion()
    {
        QFETCH(QString, formula);
        QFETCH(QString, masa);
        QFETCH(QString, filas);
        QFETCH(QString, aviso);
        const Composicion composicion = ComposicionPorcentual(formula, masa);
        // The mass box is kept in every data row; only an empty formula asks to clear it, as the
        // next slot shows.
        QVERIFY(!composicion.vaciarMasa);
        QCOMPARE(Filas(composicion), filas);
        QCOMPARE(composicion.aviso.texto, aviso);
        // An empty expected text means no warning type; any other text must come as an error
        // message.
        QCOMPARE(composicion.aviso.tipo, aviso.isEmpty() ? TipoAviso::Ninguno : TipoAviso::MensajeError);
    }

    void composicionSinFormula()
    {
        // An empty formula clears the mass box and yields neither rows nor warning, even with a
        // valid mass.
        const Composicion composicion = ComposicionPorcentual(QString(), QStringLiteral("18,015"));
        QVERIFY(composicion.vaciarMasa);
        QVERIFY(composicion.filas.isEmpty());
        QVERIFY(!composicion.aviso);
    }

    // The help text is a cp1252 RTF document written in plain ASCII, its groups closed.
    void textoDeAyuda()
    {
        QFile archivo(QStringLiteral(":/Textos/TextoCalculadoraMolar.rtf"));
        QVERIFY(archivo.open(QIODevice::ReadOnly));
        const QByteArray texto = archivo.readAll();
        QVERIFY(texto.startsWith("{\\rtf1\\ansi\\ansicpg1252"));
        QVERIFY(texto.contains("{\\fonttbl") && texto.contains("{\\colortbl"));
        int nivel = 0;
        for (const char c : texto) {
            // Every byte must be below 128.
            QVERIFY(static_cast<unsigned char>(c) < 128);
            nivel += c == '{' ? 1 : c == '}' ? -1 : 0;
            QVERIFY(nivel >= 0);
        }
        QCOMPARE(nivel, 0);
        // Subscripts must be written as nested \sub groups, checked on one formula.
        QVERIFY(texto.contains("MgP{\\sub 2}H{\\sub 4}O{\\sub 10}"));
    }
};

// No QApplication is created because the tests build no widgets.
QTEST_APPLESS_MAIN(TestCalculoMolar)
#include "test_calculomolar.moc"

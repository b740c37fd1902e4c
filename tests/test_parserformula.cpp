/*
 * Table-driven tests for ParserFormula. Analizar turns a formula string into a state, a list of
 * terms and a molar mass. AvisoDe maps a window and a state to a notice, a focus flag and a flag
 * that clears the mass. The analizar rows fix which inputs are accepted, where parsing stops, and
 * which partial terms and zero mass remain when it stops. sumaEnOrden pins the summed total and an
 * unrounded atomic mass, and the avisoDe rows give each of the three windows' reaction to every
 * state.
 */
#include <QTest>

#include <cmath>

#include "calculators/ParserFormula.h"
#include "chem/Calculos.h"
#include "chem/TextoNumerico.h"

using namespace ParserFormula;

// Registers the two enums with the meta-type system so they can serve as QTest data columns and be
// read back with QFETCH.
Q_DECLARE_METATYPE(ParserFormula::EstadoFormula)
Q_DECLARE_METATYPE(ParserFormula::VentanaFormula)

namespace {

// The terms as "symbol count" from the right end: "O1 H2".
QString Terminos(const AnalisisFormula &analisis)
{
    // Terms are joined in the order Analizar stored them, which the rows show is right to left, so
    // H2O gives "O1 H2"; an empty list yields an empty string.
    QStringList terminos;
    for (const TerminoFormula &termino : analisis.terminos)
        terminos << termino.simbolo + TextoNumerico::Escribir(termino.cantidad);
    return terminos.join(QLatin1Char(' '));
}

QString Ceros(int n)
{
    // Builds runs of zeros for the rows that need very long counts or very large values.
    return QString(n, QLatin1Char('0'));
}

}

class TestParserFormula : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void analizar_data()
    {
        QTest::addColumn<QString>("formula");
        QTest::addColumn<EstadoFormula>("estado");
        QTest::addColumn<QString>("terminos");
        QTest::addColumn<QString>("mostrada"); // the mass rounded to 3 decimals, as shown

        const auto correcta = EstadoFormula::Correcta;
        const auto desconocido = EstadoFormula::SimboloDesconocido;
        const auto numero = EstadoFormula::EmpiezaPorNumero;
        const auto vacia = EstadoFormula::Vacia;
        // Expected masses use a comma as decimal separator: H2O is 15.999 + 2 × 1.0079 = 18.0148,
        // written 18,015 after rounding to three decimals.
        QTest::newRow("H2O") << "H2O" << correcta << "O1 H2" << "18,015";
        QTest::newRow("NaCl") << "NaCl" << correcta << "Cl1 Na1" << "58,442";
        QTest::newRow("CaCO3") << "CaCO3" << correcta << "O3 C1 Ca1" << "100,088";
        QTest::newRow("C12H22O11") << "C12H22O11" << correcta << "O11 H22 C12" << "342,295";
        // Repeated symbols stay separate terms in right-to-left order and are not merged.
        QTest::newRow("CH3COOH") << "CH3COOH" << correcta << "H1 O1 O1 C1 H3 C1" << "60,052";
        QTest::newRow("CO") << "CO" << correcta << "O1 C1" << "28,01";
        QTest::newRow("Co") << "Co" << correcta << "Co1" << "58,933";
        QTest::newRow("NO") << "NO" << correcta << "O1 N1" << "30,005";
        // Letter case tells symbols apart: No is one element and NO is two, and a whole mass is
        // written with no decimal part.
        QTest::newRow("No") << "No" << correcta << "No1" << "259";
        QTest::newRow("H") << "H" << correcta << "H1" << "1,008";
        // Leading zeros of a count are skipped and a count made only of zeros reads as one, so H0
        // and H00 give H1 while H02 gives H2.
        QTest::newRow("H0") << "H0" << correcta << "H1" << "1,008";
        QTest::newRow("H00") << "H00" << correcta << "H1" << "1,008";
        QTest::newRow("H02") << "H02" << correcta << "H2" << "2,016";
        QTest::newRow("O2H") << "O2H" << correcta << "H1 O2" << "33,006";
        // Spaces around the formula are ignored, unlike the inner space and the tab in the failing
        // rows below.
        QTest::newRow("blancos fuera") << "  H2O   " << correcta << "O1 H2" << "18,015";
        QTest::newRow("mas de diez terminos") << "CH3CH2CH2CH2CH2CH3" << correcta
                                              << "H3 C1 H2 C1 H2 C1 H2 C1 H2 C1 H3 C1" << "86,177";
        QTest::newRow("ceros delante sin fin") << "H" + Ceros(400) + "2" << correcta << "H2"
                                               << "2,016";
        // A count of 10^306 is still accepted, because 12.011 × 10^306 = 1.2011E+307 stays finite.
        QTest::newRow("cuenta enorme") << "C1" + Ceros(306) << correcta << "C1E+306"
                                       << "1,2011E+307";

        // Every failing row expects a mass of 0, and Vacia and EmpiezaPorNumero leave no terms.
        QTest::newRow("vacia") << "" << vacia << "" << "0";
        QTest::newRow("solo blancos") << "   " << vacia << "" << "0";
        QTest::newRow("2H2O") << "2H2O" << numero << "" << "0";
        QTest::newRow("blanco y 2H2O") << " 2H2O" << numero << "" << "0";
        // Parsing stops at the first unreadable character from the right and keeps the terms
        // already read, so "H2 O" keeps O1 and a leading tab keeps both terms.
        QTest::newRow("blanco dentro") << "H2 O" << desconocido << "O1" << "0";
        QTest::newRow("tabulador") << "\tH2O" << desconocido << "O1 H2" << "0";
        QTest::newRow("co") << "co" << desconocido << "" << "0";
        QTest::newRow("h2o") << "h2o" << desconocido << "" << "0";
        QTest::newRow("parentesis") << "Mg(OH)2" << desconocido << "" << "0";
        QTest::newRow("punto de hidrato") << "CuSO4.5H2O" << desconocido << "O1 H2" << "0";
        QTest::newRow("carga") << "SO4-2" << desconocido << "" << "0";
        // A count too large for a double fails with no terms. Two counts that each fit but whose
        // masses sum past the largest double keep the first term read.
        QTest::newRow("cuenta fuera de los doubles") << "H" + QString(400, QLatin1Char('1'))
                                                     << desconocido << "" << "0";
        QTest::newRow("total fuera de los doubles") << "C1" + Ceros(307) + "C1" + Ceros(307)
                                                    << desconocido << "C1E+307" << "0";
        // A total whose written text rounds beyond the largest double.
        QTest::newRow("total que no se puede escribir")
            << "H17836026737397715051" + Ceros(289) << desconocido << "" << "0";
    }
    void analizar()
    {
        QFETCH(QString, formula);
        QFETCH(EstadoFormula, estado);
        QFETCH(QString, terminos);
        QFETCH(QString, mostrada);
        const AnalisisFormula analisis = Analizar(formula);
        QCOMPARE(analisis.estado, estado);
        QCOMPARE(Terminos(analisis), terminos);
        // Whatever the state, the mass must be finite, so an overflow never comes out as infinity.
        QVERIFY(std::isfinite(analisis.masa));
        // Rounds to three decimals and writes the result with TextoNumerico, the same way the
        // mostrada column is written.
        QCOMPARE(TextoNumerico::Escribir(Calculos::Redondeo(analisis.masa, 3)), mostrada);
    }

    // Each term adds its mass times its count to the total, rightmost first.
    void sumaEnOrden()
    {
        // Adds from zero in the parser's order, oxygen then hydrogen then carbon, so the expected
        // double is built the way the total is.
        const double esperada = 0 + 15.999 * 11 + 1.0079 * 22 + 12.011 * 12;
        QCOMPARE(Analizar(QStringLiteral("C12H22O11")).masa, esperada);
        // Index 1 of H2O is hydrogen, whose stored mass is 1.0079 although it shows as 1,008 once
        // rounded.
        QCOMPARE(Analizar(QStringLiteral("H2O")).terminos.at(1).masaAtomica, 1.0079);
    }

    void avisoDe_data()
    {
        QTest::addColumn<VentanaFormula>("ventana");
        QTest::addColumn<EstadoFormula>("estado");
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("foco");
        QTest::addColumn<bool>("vaciarMasa");

        // The notice type is kept and compared as an int, since only the two ParserFormula enums
        // are registered above.
        const int error = int(TipoAviso::MensajeError);
        const int simple = int(TipoAviso::MensajeSimple);
        const int ninguno = int(TipoAviso::Ninguno);
        const QString numero = QStringLiteral("La fórmula no puede empezar por un número");
        const QString correcta = QStringLiteral("Introduzca la fórmula molecular correcta.");
        const auto molar = VentanaFormula::CalculadoraMolar;
        const auto disoluciones = VentanaFormula::Disoluciones;
        const auto rendimiento = VentanaFormula::Rendimiento;
        // In all three windows Correcta gives no notice and no focus, and only the molar
        // calculator with Vacia asks to clear the mass.
        QTest::newRow("molar correcta") << molar << EstadoFormula::Correcta << ninguno << ""
                                        << false << false;
        QTest::newRow("molar vacia") << molar << EstadoFormula::Vacia << ninguno << "" << false
                                     << true;
        // The windows word the leading-number case differently: the molar and yield windows name
        // the number, and the solutions window asks for the correct formula.
        QTest::newRow("molar numero") << molar << EstadoFormula::EmpiezaPorNumero << error
                                      << numero << true << false;
        QTest::newRow("molar desconocido") << molar << EstadoFormula::SimboloDesconocido << error
                                           << "Fórmula incorrecta." << true << false;
        QTest::newRow("disoluciones correcta") << disoluciones << EstadoFormula::Correcta
                                               << ninguno << "" << false << false;
        QTest::newRow("disoluciones vacia") << disoluciones << EstadoFormula::Vacia << ninguno
                                            << "" << false << false;
        QTest::newRow("disoluciones numero") << disoluciones << EstadoFormula::EmpiezaPorNumero
                                             << error << correcta << true << false;
        QTest::newRow("disoluciones desconocido")
            << disoluciones << EstadoFormula::SimboloDesconocido << simple << correcta << true
            << false;
        QTest::newRow("rendimiento correcta") << rendimiento << EstadoFormula::Correcta
                                              << ninguno << "" << false << false;
        QTest::newRow("rendimiento vacia") << rendimiento << EstadoFormula::Vacia << ninguno
                                           << "" << false << false;
        QTest::newRow("rendimiento numero") << rendimiento << EstadoFormula::EmpiezaPorNumero
                                            << error << numero << true << false;
        // The yield window shows nothing for an unknown symbol but still takes focus.
        QTest::newRow("rendimiento desconocido")
            << rendimiento << EstadoFormula::SimboloDesconocido << ninguno << "" << true << false;
    }
    void avisoDe()
    {
        QFETCH(VentanaFormula, ventana);
        QFETCH(EstadoFormula, estado);
        QFETCH(int, tipo);
        QFETCH(QString, texto);
        QFETCH(bool, foco);
        QFETCH(bool, vaciarMasa);
        const SalidaFormula salida = AvisoDe(ventana, estado);
        QCOMPARE(int(salida.aviso.tipo), tipo);
        QCOMPARE(salida.aviso.texto, texto);
        QCOMPARE(salida.foco, foco);
        QCOMPARE(salida.vaciarMasa, vaciarMasa);
    }
};

// No QApplication is created, since the parser and the notice lookup need no GUI objects.
QTEST_APPLESS_MAIN(TestParserFormula)
#include "test_parserformula.moc"

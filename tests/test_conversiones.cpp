/*
 * Checks the unit conversions for temperature, energy and pressure against the text they are shown
 * as. Each data function fills one table of rows with a conversion function, an input text and the
 * expected output text. The matching test slot runs each row through comprobar, which parses the
 * input with TextoNumerico, applies the function and formats the number with Resultado at the
 * section's Decimales. The expected strings use a comma as decimal separator and drop trailing
 * zeros, so a value of 0,010 is expected as "0,01".
 */
#include "chem/TextoNumerico.h"
#include "tools/Conversiones.h"

#include <QTest>

#include <functional>

using namespace Conversiones;
using Funcion = std::function<double(double)>;

// Registering std::function<double(double)> as a metatype is what lets QTest::addColumn and QFETCH
// carry a conversion function as a table cell.
Q_DECLARE_METATYPE(Funcion)

class TestConversiones : public QObject
{
    Q_OBJECT

    static void columnas()
    {
        // Every data function calls this first, so all three tables share the same column names
        // and types that comprobar fetches.
        QTest::addColumn<Funcion>("conversion");
        QTest::addColumn<QString>("dato");
        QTest::addColumn<QString>("resultado");
    }

    static void comprobar(int16_t decimales)
    {
        QFETCH(Funcion, conversion);
        QFETCH(QString, dato);
        QFETCH(QString, resultado);
        // The input is checked as numeric before it is read, so a malformed row fails here instead
        // of converting whatever Leer returns.
        QVERIFY(TextoNumerico::EsNumerico(dato));
        // Resultado rounds and formats the converted double; for example, "37" through
        // FahrenheitDesdeCelsius gives 37 × 9/5 + 32 = 98.6, expected as "98,6".
        QCOMPARE(Resultado(conversion(TextoNumerico::Leer(dato)), decimales), resultado);
    }

private Q_SLOTS:
    void temperatura_data()
    {
        using namespace Temperatura;
        columnas();
        // 0 + 273.15 = 273.15; the expected text uses the comma separator.
        QTest::newRow("0 C en K") << Funcion(KelvinDesdeCelsius) << "0" << "273,15";
        QTest::newRow("0 C en F") << Funcion(FahrenheitDesdeCelsius) << "0" << "32";
        QTest::newRow("100 C en F") << Funcion(FahrenheitDesdeCelsius) << "100" << "212";
        QTest::newRow("-40 C en F") << Funcion(FahrenheitDesdeCelsius) << "-40" << "-40";
        // 37 × 1.8 + 32 = 98.6 exactly in the expected two-decimal text.
        QTest::newRow("37 C en F") << Funcion(FahrenheitDesdeCelsius) << "37" << "98,6";
        QTest::newRow("98,6 F en C") << Funcion(CelsiusDesdeFahrenheit) << "98,6" << "37";
        QTest::newRow("32 F en K") << Funcion(KelvinDesdeFahrenheit) << "32" << "273,15";
        QTest::newRow("32 F en C") << Funcion(CelsiusDesdeFahrenheit) << "32" << "0";
        QTest::newRow("0 K en C") << Funcion(CelsiusDesdeKelvin) << "0" << "-273,15";
        QTest::newRow("0 K en F") << Funcion(FahrenheitDesdeKelvin) << "0" << "-459,67";
        QTest::newRow("273,15 K en C") << Funcion(CelsiusDesdeKelvin) << "273,15" << "0";
        QTest::newRow("273,15 K en F") << Funcion(FahrenheitDesdeKelvin) << "273,15" << "32";
        // A negative zero is shown without its sign.
        QTest::newRow("-459,67 F en K") << Funcion(KelvinDesdeFahrenheit) << "-459,67" << "0";
        QTest::newRow("-459,67 F en C") << Funcion(CelsiusDesdeFahrenheit) << "-459,67" << "-273,15";
        // -273.154 + 273.15 = -0.004, which rounds to a negative zero at two decimals and is
        // expected as plain "0".
        QTest::newRow("-273,154 C en K") << Funcion(KelvinDesdeCelsius) << "-273,154" << "0";
        // -273.154 × 1.8 + 32 = -459.6772, which rounds to -459,68; the next row's -459.6736
        // rounds to -459,67, so the two rows pin the rounding boundary.
        QTest::newRow("-273,154 C en F") << Funcion(FahrenheitDesdeCelsius) << "-273,154" << "-459,68";
        QTest::newRow("-273,152 C en F") << Funcion(FahrenheitDesdeCelsius) << "-273,152" << "-459,67";
        // Rounded to 2 decimals, away from zero on both sides.
        QTest::newRow("100 F en C") << Funcion(CelsiusDesdeFahrenheit) << "100" << "37,78";
        // (0 − 32) × 5/9 = -17.777…, so the rounding goes down to -17,78 on the negative side.
        QTest::newRow("0 F en C") << Funcion(CelsiusDesdeFahrenheit) << "0" << "-17,78";
        // 36.6 × 1.8 + 32 = 97.88, which needs no rounding.
        QTest::newRow("36,6 C en F") << Funcion(FahrenheitDesdeCelsius) << "36,6" << "97,88";
    }
    // The same comprobar serves each table; only the number of decimals passed in differs between
    // sections.
    void temperatura() { comprobar(Temperatura::Decimales); }

    void energia_data()
    {
        using namespace Energia;
        columnas();
        // The energy rows expect up to three decimals, for example 4,184 and 0,239.
        QTest::newRow("1 cal en J") << Funcion(JuliosDesdeCalorias) << "1" << "4,184";
        QTest::newRow("1 J en cal") << Funcion(CaloriasDesdeJulios) << "1" << "0,239";
        QTest::newRow("1 eV en kJ/mol") << Funcion(KJMolDesdeElectronVoltios) << "1" << "96,48";
        QTest::newRow("96,48 kJ/mol en kcal/mol") << Funcion(KcalMolDesdeKJMol) << "96,48" << "23,059";
        QTest::newRow("1 kcal/mol en kJ/mol") << Funcion(KJMolDesdeKcalMol) << "1" << "4,184";
        QTest::newRow("4,184 kJ/mol en eV") << Funcion(ElectronVoltiosDesdeKJMol) << "4,184" << "0,043";
        // 1 / 96.48 ≈ 0.01036 rounds to 0,010 at three decimals, and the trailing zero is dropped,
        // giving "0,01".
        QTest::newRow("1 kJ/mol en eV") << Funcion(ElectronVoltiosDesdeKJMol) << "1" << "0,01";
        QTest::newRow("1 kJ/mol en kcal/mol") << Funcion(KcalMolDesdeKJMol) << "1" << "0,239";
        QTest::newRow("0 J") << Funcion(CaloriasDesdeJulios) << "0" << "0";
        // The input shows that TextoNumerico accepts an exponent: 1E5 × 4.184 = 418400.
        QTest::newRow("1E5 cal") << Funcion(JuliosDesdeCalorias) << "1E5" << "418400";
        // Too large to be shown: no text rather than a value that is no number.
        QTest::newRow("desborde") << Funcion(KJMolDesdeElectronVoltios) << "1E307" << "";
    }
    void energia() { comprobar(Energia::Decimales); }

    void presion_data()
    {
        using namespace Presion;
        columnas();
        // DesdeAtmosferas and Atmosferas take the unit as a first argument; these lambdas capture
        // the unit by value and return a one-argument Funcion that fits the table's column.
        auto desde = [](Unidad u) { return Funcion([u](double atm) { return DesdeAtmosferas(u, atm); }); };
        auto hacia = [](Unidad u) { return Funcion([u](double v) { return Atmosferas(u, v); }); };
        QTest::newRow("1 atm en mmHg") << desde(Unidad::MmHg) << "1" << "760";
        QTest::newRow("1 atm en bar") << desde(Unidad::Bar) << "1" << "1,013";
        // The pressure rows expect three decimals, as in 1,013 bar.
        QTest::newRow("1 atm en Pa") << desde(Unidad::Pascal) << "1" << "101325";
        // The atmospheres per bar are cut to nine decimals: the third decimal is 1.
        QTest::newRow("1 atm en dina/cm2") << desde(Unidad::DinaCm2) << "1" << "1013250,001";
        QTest::newRow("1 atm en kg/cm2") << desde(Unidad::KgCm2) << "1" << "1,033";
        QTest::newRow("760 mmHg") << hacia(Unidad::MmHg) << "760" << "1";
        QTest::newRow("101325 Pa") << hacia(Unidad::Pascal) << "101325" << "1";
        QTest::newRow("1 bar") << hacia(Unidad::Bar) << "1" << "0,987";
        QTest::newRow("1E6 dina/cm2") << hacia(Unidad::DinaCm2) << "1000000" << "0,987";
        QTest::newRow("1,03323 kg/cm2") << hacia(Unidad::KgCm2) << "1,03323" << "1";
        QTest::newRow("1 atm en atm") << desde(Unidad::Atmosfera) << "1" << "1";
        // These rows go back from the atmospheres per bar to round unit values: 100000 Pa, 1000000
        // dyn/cm² and 1,02 kg/cm².
        QTest::newRow("0,986923266 atm en Pa") << desde(Unidad::Pascal) << "0,986923266" << "100000";
        QTest::newRow("0,986923266 atm en dina/cm2") << desde(Unidad::DinaCm2) << "0,986923266" << "1000000";
        QTest::newRow("0,986923266 atm en kg/cm2") << desde(Unidad::KgCm2) << "0,986923266" << "1,02";
    }
    // A single table covers both directions, because each row's function already fixes whether it
    // converts from or to atmospheres.
    void presion() { comprobar(Presion::Decimales); }

    // 40 Pa: below half a thousandth of an atmosphere, yet the other units still convert
    // from the unrounded value.
    void presionPequena()
    {
        using namespace Presion;
        // 40 / 101325 ≈ 0.000395 atm, which shows as "0" at three decimals.
        const double atm = Atmosferas(Unidad::Pascal, 40);
        QCOMPARE(Resultado(atm, Decimales), QStringLiteral("0"));
        // The stored unrounded value gives 0.000395 × 760 ≈ 0.300 mmHg, so "0,3"; converting from
        // the rounded 0 would give "0".
        QCOMPARE(Resultado(DesdeAtmosferas(Unidad::MmHg, atm), Decimales), QStringLiteral("0,3"));
        QCOMPARE(Resultado(DesdeAtmosferas(Unidad::DinaCm2, atm), Decimales), QStringLiteral("400"));
    }
};

// The conversions need no QApplication, so the test runs without one.
QTEST_APPLESS_MAIN(TestConversiones)
#include "test_conversiones.moc"

// The decay calculator's arithmetic on the texts of its boxes.

#include "tools/CalculoDecay.h"

#include <QTest>

using namespace CalculoDecay;

// The enum types used as data columns must be registered as metatypes before QTest::addColumn and
// QFETCH can carry them.
Q_DECLARE_METATYPE(ResultadoIntervalo::Fin)
Q_DECLARE_METATYPE(ResultadoDecay::Fin)
Q_DECLARE_METATYPE(PasoActividad::Tipo)

namespace {

// Both pickers carry the same time of day, as after the window's load.
QDateTime Fecha(int anno, int mes, int dia)
{
    // Both dates share 10:15:30.250, so any difference between two rows comes from the date alone.
    return QDateTime(QDate(anno, mes, dia), QTime(10, 15, 30, 250));
}

// "=" in an expected unit: the unit shown before stays.
const QString SeQueda = QStringLiteral("=");

} // namespace

class TestCalculoDecay : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Days, hours and minutes are the parts of the signed interval, and horasTexto is the total in
    // hours with a comma decimal. All the parts carry the same sign, as in "fechas al revés",
    // where 24 h 30 min backwards gives -1, 0, -30 and "-24,5".
    void intervalo_data()
    {
        QTest::addColumn<QDateTime>("fecha1");
        QTest::addColumn<QString>("hora1");
        QTest::addColumn<QString>("minuto1");
        QTest::addColumn<QDateTime>("fecha2");
        QTest::addColumn<QString>("hora2");
        QTest::addColumn<QString>("minuto2");
        QTest::addColumn<ResultadoIntervalo::Fin>("fin");
        QTest::addColumn<int>("dias");
        QTest::addColumn<int>("horas");
        QTest::addColumn<int>("minutos");
        QTest::addColumn<QString>("horasTexto");

        using F = ResultadoIntervalo::Fin;
        const QDateTime hoy = Fecha(2026, 12, 15);
        const QDateTime manana = Fecha(2026, 12, 16);
        QTest::newRow("12:00 a 18:00") << hoy << "12" << "0" << hoy << "18" << "0" << F::Completo << 0 << 6 << 0 << "6";
        QTest::newRow("12:00 a 13:30") << hoy << "12" << "0" << hoy << "13" << "30" << F::Completo << 0 << 1 << 30 << "1,5";
        QTest::newRow("un día") << hoy << "12" << "0" << manana << "12" << "0" << F::Completo << 1 << 0 << 0 << "24";
        QTest::newRow("18:00 a 12:00") << hoy << "18" << "0" << hoy << "12" << "0" << F::Completo << 0 << -6 << 0 << "-6";
        QTest::newRow("fechas al revés") << manana << "12" << "30" << hoy << "12" << "0" << F::Completo << -1 << 0 << -30 << "-24,5";
        // Hours above 23 are accepted and carried: 25 h makes 1 day and 1 hour.
        QTest::newRow("hora 25") << hoy << "0" << "0" << hoy << "25" << "0" << F::Completo << 1 << 1 << 0 << "25";
        // 12:90 counts as 13:30, so the interval to 13:30 is zero.
        QTest::newRow("12 h 90 min") << hoy << "12" << "90" << hoy << "13" << "30" << F::Completo << 0 << 0 << 0 << "0";
        // 100 minutes is 1 h 40 min, or 100/60 hours, shown to 15 significant digits as
        // "1,66666666666667".
        QTest::newRow("100 min") << hoy << "0" << "0" << hoy << "0" << "100" << F::Completo << 0 << 1 << 40 << "1,66666666666667";
        // Whole minutes round half to even; the hours keep the fraction.
        QTest::newRow("medio minuto") << hoy << "12" << "0" << hoy << "12" << "0,5" << F::Completo << 0 << 0 << 0 << "0,00833333333333333";
        // Both 1,5 and 2,5 round to the even 2, and -1,5 rounds to -2; horasTexto keeps 1,5/60 =
        // 0,025.
        QTest::newRow("1,5 min") << hoy << "12" << "0" << hoy << "12" << "1,5" << F::Completo << 0 << 0 << 2 << "0,025";
        QTest::newRow("2,5 min") << hoy << "12" << "0" << hoy << "12" << "2,5" << F::Completo << 0 << 0 << 2 << "0,0416666666666667";
        QTest::newRow("-1,5 min") << hoy << "12" << "1,5" << hoy << "12" << "0" << F::Completo << 0 << 0 << -2 << "-0,025";
        // 29 February exists in 2024 and 2000 but not in 2023 or 1900, so 28 February to 1 March
        // spans 2 or 1 days.
        QTest::newRow("bisiesto") << Fecha(2024, 2, 28) << "0" << "0" << Fecha(2024, 3, 1) << "0" << "0" << F::Completo << 2 << 0 << 0 << "48";
        QTest::newRow("no bisiesto") << Fecha(2023, 2, 28) << "0" << "0" << Fecha(2023, 3, 1) << "0" << "0" << F::Completo << 1 << 0 << 0 << "24";
        QTest::newRow("2000 bisiesto") << Fecha(2000, 2, 28) << "0" << "0" << Fecha(2000, 3, 1) << "0" << "0" << F::Completo << 2 << 0 << 0 << "48";
        QTest::newRow("1900 no bisiesto") << Fecha(1900, 2, 28) << "0" << "0" << Fecha(1900, 3, 1) << "0" << "0" << F::Completo << 1 << 0 << 0 << "24";
        // 2023-12-31 06:00 to 2024-12-31 07:15 crosses 29 February: 366 days, 1 h 15 min, 8785,25
        // h in all.
        QTest::newRow("año bisiesto entero") << Fecha(2023, 12, 31) << "6" << "0" << Fecha(2024, 12, 31) << "7" << "15" << F::Completo << 366 << 1 << 15 << "8785,25";
        QTest::newRow("bisiesto al revés") << Fecha(2024, 3, 1) << "0" << "0" << Fecha(2024, 2, 28) << "0" << "0" << F::Completo << -2 << 0 << 0 << "-48";
        // An empty minute counts as 0, and the result echoes "0" back, as checked in intervalo.
        QTest::newRow("minuto vacío") << hoy << "12" << "" << hoy << "18" << "" << F::Completo << 0 << 6 << 0 << "6";
        // With both hours empty, the start hour is the one reported.
        QTest::newRow("sin horas") << hoy << "" << "0" << hoy << "" << "0" << F::FaltaHora1 << 0 << 0 << 0 << "";
        QTest::newRow("sin hora final") << hoy << "12" << "0" << hoy << "" << "0" << F::FaltaHora2 << 0 << 0 << 0 << "";
        // Neither a lone comma nor "1,2,3" reads as a number.
        QTest::newRow("coma sola") << hoy << "," << "0" << hoy << "18" << "0" << F::TiemposNoValidos << 0 << 0 << 0 << "";
        QTest::newRow("minuto no numérico") << hoy << "12" << "0" << hoy << "18" << "1,2,3" << F::TiemposNoValidos << 0 << 0 << 0 << "";
        // A span from 1601 to 9999, or 99999999999 hours, is reported as FueraDeRango.
        QTest::newRow("fechas lejanas") << Fecha(1601, 1, 1) << "0" << "0" << Fecha(9999, 12, 31) << "0" << "0" << F::FueraDeRango << 0 << 0 << 0 << "";
        QTest::newRow("hora enorme") << hoy << "0" << "0" << hoy << "99999999999" << "0" << F::FueraDeRango << 0 << 0 << 0 << "";
        // 2^31 - 1 minutes still count.
        QTest::newRow("mayor entero") << hoy << "0" << "0" << hoy << "0" << "2147483647" << F::Completo << 1491308 << 2 << 7 << "35791394,1166667";
        // One minute more than that is refused.
        QTest::newRow("uno más") << hoy << "0" << "0" << hoy << "0" << "2147483648" << F::FueraDeRango << 0 << 0 << 0 << "";
    }

    void intervalo()
    {
        QFETCH(QDateTime, fecha1);
        QFETCH(QString, hora1);
        QFETCH(QString, minuto1);
        QFETCH(QDateTime, fecha2);
        QFETCH(QString, hora2);
        QFETCH(QString, minuto2);
        QFETCH(ResultadoIntervalo::Fin, fin);

        // The brace order is both dates, then the start hour and minute, then the end hour and
        // minute.
        const ResultadoIntervalo r = CalcularIntervalo({fecha1, fecha2, hora1, minuto1, hora2, minuto2});
        QCOMPARE(r.fin, fin);
        // Only Completo rows check the parts; the zeros given in other rows are never read.
        if (fin != ResultadoIntervalo::Fin::Completo)
            return;
        QTEST(int(r.dias), "dias");
        QTEST(int(r.horas), "horas");
        QTEST(int(r.minutos), "minutos");
        QTEST(r.horasTexto, "horasTexto");
        // minuto1 and minuto2 hand back the minute texts, with empty turned into "0".
        QCOMPARE(r.minuto1, minuto1.isEmpty() ? QStringLiteral("0") : minuto1);
        QCOMPARE(r.minuto2, minuto2.isEmpty() ? QStringLiteral("0") : minuto2);
    }

    void minutosVaciosAntesDeLaPrueba()
    {
        // The empty minutes are already "0" although the lone-comma hour fails, so the
        // substitution comes before the validity check.
        const ResultadoIntervalo r = CalcularIntervalo({Fecha(2026, 1, 1), Fecha(2026, 1, 1), ",", "", "18", ""});
        QCOMPARE(r.fin, ResultadoIntervalo::Fin::TiemposNoValidos);
        QCOMPARE(r.minuto1, QStringLiteral("0"));
        QCOMPARE(r.minuto2, QStringLiteral("0"));
    }

    void lista()
    {
        const QStringList lista = ListaRadionuclidos();
        // The list has 48 names from Ac-227 to Y-90, with Kr-81m right before Mo-99.
        QCOMPARE(lista.size(), 48);
        QCOMPARE(lista.first(), QStringLiteral("Ac-227"));
        QCOMPARE(lista.at(28), QStringLiteral("Kr-81m"));
        QCOMPARE(lista.at(29), QStringLiteral("Mo-99"));
        QCOMPARE(lista.last(), QStringLiteral("Y-90"));
        // Kr-85 is left out of the list, yet BuscarRadionuclido still finds it with 93994.8 hours.
        // The lookup is case-sensitive, and "Radionúclido", the name used by decay rows with no
        // entry, finds nothing.
        QVERIFY(!lista.contains(QStringLiteral("Kr-85")));
        // Every listed name must have a table entry, and the name is printed on failure.
        for (const QString &nombre : lista)
            QVERIFY2(BuscarRadionuclido(nombre), qPrintable(nombre));
        QCOMPARE(BuscarRadionuclido(QStringLiteral("Kr-85"))->horas, 93994.8);
        QVERIFY(!BuscarRadionuclido(QStringLiteral("tc-99m")));
        QVERIFY(!BuscarRadionuclido(QStringLiteral("Radionúclido")));
        // Index 7 of the activity units is Bq and index 3 of the time units is años;
        // EscalarActividad and CalcularDecay take such indices.
        QCOMPARE(UnidadesActividad().indexOf(QStringLiteral("Bq")), 7);
        QCOMPARE(UnidadesTiempo().indexOf(QStringLiteral("años")), 3);
    }

    void tabla_data()
    {
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<QString>("periodo");
        QTest::addColumn<QString>("unidad");
        QTest::addColumn<double>("horas");
        // The rows whose hours are not the text times the unit's factor, and a plain one.
        QTest::newRow("C-11") << "C-11" << "20,3" << "min." << 0.33833;
        QTest::newRow("F-18") << "F-18" << "109,6" << "min." << 1.826667;
        QTest::newRow("In-113m") << "In-113m" << "99,4" << "min." << 1.656667;
        QTest::newRow("O-15") << "O-15" << "2" << "min." << 0.033333;
        QTest::newRow("Rb-81") << "Rb-81" << "4,58" << "horas" << 4.583333;
        QTest::newRow("Ca-47") << "Ca-47" << "4,54" << "días" << 108.97;
        QTest::newRow("P-32") << "P-32" << "14,26" << "días" << 343.2;
        QTest::newRow("Ag-111") << "Ag-111" << "7,5" << "días" << 180.0;
        QTest::newRow("Am-241") << "Am-241" << "433" << "años" << 3793080.0;
        QTest::newRow("Co-60") << "Co-60" << "5,272" << "años" << 46182.72;
        QTest::newRow("Kr-81m") << "Kr-81m" << "0,218" << "min." << 0.003639;
    }

    void tabla()
    {
        QFETCH(QString, nombre);
        const Radionuclido *r = BuscarRadionuclido(nombre);
        QVERIFY(r);
        // periodo and unidad are UTF-8 byte strings in the entry, hence fromUtf8, since units such
        // as "días" carry accents.
        QTEST(QString::fromUtf8(r->periodo), "periodo");
        QTEST(QString::fromUtf8(r->unidad), "unidad");
        // horas is a double and QTEST compares doubles with qFuzzyCompare, so each listed value
        // must match the entry closely, not merely to its shown digits.
        QTEST(r->horas, "horas");
    }

    void escalar_data()
    {
        QTest::addColumn<int>("indice");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("escalado");
        QTest::addColumn<QString>("unidad");

        // indice is the unit the text is in: 0 to 3 are mCi, Ci, uCi, nCi and 4 to 7 are GBq, MBq,
        // kBq, Bq; -1 and 8 lie outside the list and leave both text and unit alone ("=").
        struct Caso { int indice; const char *texto, *escalado, *unidad; };
        // Values above 1000 move up and values below 1 move down until they fall between 1 and
        // 1000. For example, 1000 mCi stays while 1000,5 becomes 1,0005 Ci, 0,5 nCi becomes 500
        // pCi, and 1500 GBq becomes 1,5 TBq. 0 and negative values fall to the smallest unit, pCi
        // or mBq, so -5 mCi becomes -5000000000 pCi.
        const Caso casos[] = {
            {0, "1000", "1000", "mCi"}, {0, "1000,5", "1,0005", "Ci"}, {0, "1", "1", "mCi"},
            {0, "0,5", "500", "uCi"}, {0, "0,0005", "500", "nCi"}, {0, "5E-07", "500", "pCi"},
            {0, "0", "0", "pCi"}, {0, "-5", "-5000000000", "pCi"},
            {1, "2000", "2", "kCi"}, {1, "5E-10", "500", "pCi"}, {1, "5E-07", "500", "nCi"},
            {1, "0,0005", "500", "uCi"}, {1, "3", "3", "Ci"}, {1, "0,5", "500", "mCi"},
            {2, "2000000", "2", "Ci"}, {2, "2000", "2", "mCi"}, {2, "0,0005", "500", "pCi"},
            {2, "1", "1", "uCi"}, {2, "0,5", "500", "nCi"}, {2, "0", "0", "pCi"},
            {3, "3000000000", "3", "Ci"}, {3, "3000000", "3", "mCi"}, {3, "3000", "3", "uCi"},
            {3, "3", "3", "nCi"}, {3, "0,5", "500", "pCi"}, {3, "0", "0", "pCi"},
            {4, "1500", "1,5", "TBq"}, {4, "5E-10", "500", "mBq"}, {4, "5E-07", "500", "Bq"},
            {4, "0,0005", "500", "kBq"}, {4, "2", "2", "GBq"}, {4, "0,5", "500", "MBq"},
            {5, "2000000", "2", "TBq"}, {5, "2000", "2", "GBq"}, {5, "5E-07", "500", "mBq"},
            {5, "0,0005", "500", "Bq"}, {5, "2", "2", "MBq"}, {5, "0,5", "500", "kBq"},
            {6, "2000000000", "2", "TBq"}, {6, "2000000", "2", "GBq"}, {6, "2000", "2", "MBq"},
            {6, "0,0005", "500", "mBq"}, {6, "2", "2", "kBq"}, {6, "0,5", "500", "Bq"},
            {7, "2000000000000", "2", "TBq"}, {7, "2000000000", "2", "GBq"}, {7, "2000000", "2", "MBq"},
            {7, "2000", "2", "kBq"}, {7, "2", "2", "Bq"}, {7, "0,5", "500", "mBq"}, {7, "0", "0", "mBq"},
            {-1, "12,3456", "12,3456", "="}, {8, "12,3456", "12,3456", "="},
        };
        for (const Caso &c : casos) {
            // Each row is named from its index and text, for example "0 1000,5".
            QTest::addRow("%d %s", c.indice, c.texto)
                << c.indice << QString::fromLatin1(c.texto) << QString::fromLatin1(c.escalado) << QString::fromLatin1(c.unidad);
        }
    }

    void escalar()
    {
        QFETCH(int, indice);
        QFETCH(QString, texto);
        QFETCH(QString, unidad);
        const Escalado e = EscalarActividad(texto, indice);
        QTEST(e.texto, "escalado");
        // An empty optional unit means the unit box keeps its unit, compared here as "=".
        QCOMPARE(e.unidad.value_or(SeQueda), unidad);
    }

    void decay_data()
    {
        QTest::addColumn<QString>("radionuclido");
        QTest::addColumn<QString>("periodo");
        QTest::addColumn<QString>("tiempo");
        QTest::addColumn<QString>("unidades");
        QTest::addColumn<int>("indice");
        QTest::addColumn<QString>("horas");
        QTest::addColumn<QString>("actividad");
        QTest::addColumn<ResultadoDecay::Fin>("fin");
        QTest::addColumn<QString>("resultado");
        QTest::addColumn<QString>("unidad");
        QTest::addColumn<QString>("periodoEscrito"); // empty: no table entry

        using F = ResultadoDecay::Fin;
        const QString R = QStringLiteral("Radionúclido");
        // The half-life is empty here, so the entry for the name supplies 6,02 h. Over 6 h, 10 ×
        // 2^(−6/6.02) ≈ 5,012 mCi.
        QTest::newRow("Tc-99m") << "Tc-99m" << "" << "horas" << "mCi" << 0 << "6" << "10" << F::Actividad << "5,012" << "mCi" << "6,02";
        // I-131's 8,04 days is 192,96 h, so 726 h is about 3.762 half-lives and 10 × 2^−3.762 ≈
        // 0,7369 mCi, shown as 736,874 uCi.
        QTest::newRow("I-131 30 días") << "I-131" << "" << "horas" << "mCi" << 0 << "726" << "10" << F::Actividad << "736,874" << "uCi" << "8,04";
        // Negative hours run backwards: 10 × 2^(6/6.02) ≈ 19,954 mCi.
        QTest::newRow("hacia atrás") << "Tc-99m" << "" << "horas" << "mCi" << 0 << "-6" << "10" << F::Actividad << "19,954" << "mCi" << "6,02";
        // With zero hours the activity is unchanged and only scaled: 2500 mCi shows as 2,5 Ci,
        // 1000 stays, and 0 falls to pCi (mBq for Bq).
        QTest::newRow("2500 mCi") << "I-131" << "" << "horas" << "mCi" << 0 << "0" << "2500" << F::Actividad << "2,5" << "Ci" << "8,04";
        QTest::newRow("1000 mCi") << "I-131" << "" << "horas" << "mCi" << 0 << "0" << "1000" << F::Actividad << "1000" << "mCi" << "8,04";
        QTest::newRow("0 mCi") << "I-131" << "" << "horas" << "mCi" << 0 << "6" << "0" << F::Actividad << "0" << "pCi" << "8,04";
        QTest::newRow("0 Bq") << "I-131" << "" << "horas" << "Bq" << 7 << "6" << "0" << F::Actividad << "0" << "mBq" << "8,04";
        // O-15's 2-minute half-life over 24 h leaves an amount shown as 0 pCi.
        QTest::newRow("O-15 un día") << "O-15" << "" << "horas" << "mCi" << 0 << "24" << "10" << F::Actividad << "0" << "pCi" << "2";
        // Kr-85 is found by name though it is not listed, and 6 h against 10,73 years leaves 10
        // mCi as shown.
        QTest::newRow("Kr-85 tecleado") << "Kr-85" << "" << "horas" << "mCi" << 0 << "6" << "10" << F::Actividad << "10" << "mCi" << "10,73";
        QTest::newRow("Kr-81m") << "Kr-81m" << "" << "horas" << "mCi" << 0 << "6" << "10" << F::Actividad << "0" << "pCi" << "0,218";
        // With no entry, the typed "20,3 min." gives 8,146 mCi, while C-11 with the same typed
        // text gives 8,148 and reports its entry's half-life.
        QTest::newRow("20,3 min.") << R << "20,3" << "min." << "mCi" << 0 << "0,1" << "10" << F::Actividad << "8,146" << "mCi" << "";
        QTest::newRow("C-11") << "C-11" << "20,3" << "min." << "mCi" << 0 << "0,1" << "10" << F::Actividad << "8,148" << "mCi" << "20,3";
        QTest::newRow("días") << R << "6,02" << "días" << "mCi" << 0 << "6" << "10" << F::Actividad << "9,716" << "mCi" << "";
        // "dias" without the accent gives 5, the result for a 6-hour half-life over 6 hours, so
        // only the accented "días" counts as days.
        QTest::newRow("dias sin tilde") << R << "6" << "dias" << "mCi" << 0 << "6" << "10" << F::Actividad << "5" << "mCi" << "";
        QTest::newRow("años") << R << "1" << "años" << "mCi" << 0 << "6" << "10" << F::Actividad << "9,995" << "mCi" << "";
        // Unit index -1 keeps the typed unit "mCurie" unchanged.
        QTest::newRow("unidad propia") << R << "6" << "horas" << "mCurie" << -1 << "6" << "10" << F::Actividad << "5" << "=" << "";
        // A half-life that reads as zero, such as 0, "0,", 0,0, a lone comma or 0,02 min, ends as
        // Vaciar with no result text.
        QTest::newRow("periodo 0") << "I-131" << "0" << "horas" << "mCi" << 0 << "6" << "10" << F::Vaciar << "" << "" << "";
        QTest::newRow("periodo 0,") << "I-131" << "0," << "horas" << "mCi" << 0 << "6" << "10" << F::Vaciar << "" << "" << "";
        QTest::newRow("periodo 0,0") << R << "0,0" << "horas" << "mCi" << 0 << "6" << "10" << F::Vaciar << "" << "" << "";
        QTest::newRow("0,02 min.") << R << "0,02" << "min." << "mCi" << 0 << "6" << "10" << F::Vaciar << "" << "" << "";
        QTest::newRow("periodo coma") << R << "," << "horas" << "mCi" << 0 << "6" << "10" << F::Vaciar << "" << "" << "";
        // Each missing input, whether half-life, time unit or activity unit, has its own Fin,
        // while an empty or comma activity ends as Vaciar.
        QTest::newRow("sin periodo") << R << "" << "horas" << "mCi" << 0 << "6" << "10" << F::FaltaPeriodo << "" << "" << "";
        QTest::newRow("sin unidad de tiempo") << "I-131" << "" << "" << "mCi" << 0 << "6" << "10" << F::FaltaTiempo << "" << "" << "";
        QTest::newRow("sin unidad de actividad") << "I-131" << "" << "horas" << "" << -1 << "6" << "10" << F::FaltaUnidades << "" << "" << "";
        QTest::newRow("actividad vacía") << "I-131" << "" << "horas" << "mCi" << 0 << "6" << "" << F::Vaciar << "" << "" << "";
        QTest::newRow("actividad coma") << "I-131" << "" << "horas" << "mCi" << 0 << "6" << "," << F::Vaciar << "" << "" << "";
        // Beyond the doubles: no result rather than a wrong one.
        QTest::newRow("desborde") << "O-15" << "" << "horas" << "mCi" << 0 << "-40" << "10" << F::Vaciar << "" << "" << "2";
        // 1E308 years expressed in hours passes the double range.
        QTest::newRow("periodo infinito") << R << "1E308" << "años" << "mCi" << 0 << "6" << "10" << F::Vaciar << "" << "" << "";
    }

    void decay()
    {
        QFETCH(QString, radionuclido);
        QFETCH(QString, periodo);
        QFETCH(QString, tiempo);
        QFETCH(QString, unidades);
        QFETCH(int, indice);
        QFETCH(QString, horas);
        QFETCH(QString, actividad);
        QFETCH(QString, unidad);
        QFETCH(QString, periodoEscrito);

        // The brace order is half-life text, time unit, activity unit and its index, hours,
        // activity, then radionuclide name.
        const ResultadoDecay r = CalcularDecay({periodo, tiempo, unidades, indice, horas, actividad, radionuclido});
        QTEST(r.fin, "fin");
        QTEST(r.actividad, "resultado");
        // The unit is only checked when an activity is written.
        if (r.fin == ResultadoDecay::Fin::Actividad)
            QCOMPARE(r.unidad.value_or(SeQueda), unidad);
        // r.radionuclido is the table entry found for the name, if any; its half-life text is
        // compared, or an empty text when there is none.
        QCOMPARE(r.radionuclido ? QString::fromUtf8(r.radionuclido->periodo) : QString(), periodoEscrito);
    }

    void pasoHora_data()
    {
        QTest::addColumn<QString>("hora");
        QTest::addColumn<bool>("subir");
        QTest::addColumn<QString>("nueva");
        // Hours step by one and wrap within 0–23: 23 up gives 0 and 0 down gives 23, while 30,
        // above the range, gives 0 going up but 29 going down.
        QTest::newRow("23 sube") << "23" << true << "0";
        QTest::newRow("22 sube") << "22" << true << "23";
        QTest::newRow("0 baja") << "0" << false << "23";
        // Fractions are kept, and 0,5 down gives -0,5 with no wrap.
        QTest::newRow("12,5 sube") << "12,5" << true << "13,5";
        QTest::newRow("0,5 baja") << "0,5" << false << "-0,5";
        QTest::newRow("30 sube") << "30" << true << "0";
        QTest::newRow("30 baja") << "30" << false << "29";
        // An empty box steps to 1 going up and to 0 going down, as does a lone comma going down.
        QTest::newRow("vacía sube") << "" << true << "1";
        QTest::newRow("vacía baja") << "" << false << "0";
        QTest::newRow("coma baja") << "," << false << "0";
    }

    void pasoHora()
    {
        QFETCH(QString, hora);
        QFETCH(bool, subir);
        QTEST(PasoHora(hora, subir), "nueva");
    }

    void pasoMinuto_data()
    {
        QTest::addColumn<QString>("minuto");
        QTest::addColumn<QString>("hora");
        QTest::addColumn<int>("paso");
        QTest::addColumn<bool>("subir");
        QTest::addColumn<bool>("escribe");
        QTest::addColumn<QString>("nuevoMinuto");
        QTest::addColumn<QString>("nuevaHora"); // "=" when the hour is not written

        // nuevaHora "=" means the hour text is not written. With step 1, 59 up becomes 0 and adds
        // one to the hour, so 23 becomes 24 without wrapping, and 75 up also becomes 0.
        QTest::newRow("58 sube") << "58" << "12" << 1 << true << true << "59" << "=";
        QTest::newRow("59 lleva") << "59" << "23" << 1 << true << true << "0" << "24";
        QTest::newRow("75 lleva") << "75" << "12" << 1 << true << true << "0" << "13";
        // Going below zero borrows an hour: 0 − 1 becomes 59 with hour 11, and 5 − 10 becomes 55.
        // When the hour is 0 or unreadable, nothing is written.
        QTest::newRow("0 pide") << "0" << "12" << 1 << false << true << "59" << "11";
        QTest::newRow("0 sin hora") << "0" << "0" << 1 << false << false << "" << "";
        // 0,5 − 1 gives -0,5 and 10 − 10 gives 0, neither borrowing.
        QTest::newRow("0,5 baja") << "0,5" << "12" << 1 << false << true << "-0,5" << "=";
        QTest::newRow("5 pide 10") << "5" << "12" << 10 << false << true << "55" << "11";
        QTest::newRow("5 sin hora 10") << "5" << "0" << 10 << false << false << "" << "";
        QTest::newRow("10 baja 10") << "10" << "12" << 10 << false << true << "0" << "=";
        QTest::newRow("49 sube 10") << "49" << "12" << 10 << true << true << "59" << "=";
        // With step 10 a carry leaves the sum less 60: 55 gives 5, 50 gives 0 and 49,5 gives -0,5,
        // each with hour 13.
        QTest::newRow("49,5 lleva 10") << "49,5" << "12" << 10 << true << true << "-0,5" << "13";
        QTest::newRow("50 lleva 10") << "50" << "12" << 10 << true << true << "0" << "13";
        QTest::newRow("55 lleva 10") << "55" << "12" << 10 << true << true << "5" << "13";
        // An empty minute counts as 0, and an empty hour counts as 0 when carried into, giving 1.
        QTest::newRow("vacío sube 10") << "" << "12" << 10 << true << true << "1" << "=";
        QTest::newRow("vacío baja") << "" << "12" << 1 << false << true << "0" << "=";
        QTest::newRow("hora vacía lleva") << "59" << "" << 1 << true << true << "0" << "1";
        QTest::newRow("hora coma pide") << "0" << "," << 1 << false << false << "" << "";
    }

    void pasoMinuto()
    {
        QFETCH(QString, minuto);
        QFETCH(QString, hora);
        QFETCH(int, paso);
        QFETCH(bool, subir);
        QFETCH(bool, escribe);
        const std::optional<PasoMinuto> r = PasarMinuto(minuto, hora, paso, subir);
        QCOMPARE(r.has_value(), escribe);
        if (!r)
            return;
        QTEST(r->minuto, "nuevoMinuto");
        QTEST(r->hora.value_or(SeQueda), "nuevaHora");
    }

    void pasoActividad_data()
    {
        QTest::addColumn<QString>("actividad");
        QTest::addColumn<int>("paso");
        QTest::addColumn<bool>("subir");
        QTest::addColumn<PasoActividad::Tipo>("tipo");
        QTest::addColumn<QString>("nueva");

        using T = PasoActividad::Tipo;
        // Activity steps by paso within 0 to 999999. A sum past 999999 gives Maximo (999998,5 + 1,
        // 999990 + 10), while landing exactly on 999999 is written.
        QTest::newRow("999999 +1") << "999999" << 1 << true << T::Maximo << "";
        QTest::newRow("999998 +1") << "999998" << 1 << true << T::Escribir << "999999";
        QTest::newRow("999998,5 +1") << "999998,5" << 1 << true << T::Maximo << "";
        QTest::newRow("999989,5 +10") << "999989,5" << 10 << true << T::Maximo << "";
        QTest::newRow("999998,25 -1") << "999998,25" << 1 << false << T::Escribir << "999997,25";
        QTest::newRow("999989 +10") << "999989" << 10 << true << T::Escribir << "999999";
        QTest::newRow("999990 +10") << "999990" << 10 << true << T::Maximo << "";
        QTest::newRow("999899 +100") << "999899" << 100 << true << T::Escribir << "999999";
        QTest::newRow("999899,5 +100") << "999899,5" << 100 << true << T::Maximo << "";
        // A difference below 0 gives Nada (5 − 10, 0,5 − 1), while landing exactly on 0 is
        // written.
        QTest::newRow("5 -10") << "5" << 10 << false << T::Nada << "";
        QTest::newRow("10 -10") << "10" << 10 << false << T::Escribir << "0";
        QTest::newRow("100 -100") << "100" << 100 << false << T::Escribir << "0";
        QTest::newRow("99 -100") << "99" << 100 << false << T::Nada << "";
        QTest::newRow("0 -1") << "0" << 1 << false << T::Nada << "";
        QTest::newRow("0,5 -1") << "0,5" << 1 << false << T::Nada << "";
        QTest::newRow("1 -1") << "1" << 1 << false << T::Escribir << "0";
        QTest::newRow("9,5 -10") << "9,5" << 10 << false << T::Nada << "";
        QTest::newRow("10,5 -10") << "10,5" << 10 << false << T::Escribir << "0,5";
        QTest::newRow("12,5 +1") << "12,5" << 1 << true << T::Escribir << "13,5";
        // An empty box counts as 0, while a lone comma going down gives Nada.
        QTest::newRow("vacía +1") << "" << 1 << true << T::Escribir << "1";
        QTest::newRow("coma -1") << "," << 1 << false << T::Nada << "";
    }

    void pasoActividad()
    {
        QFETCH(QString, actividad);
        QFETCH(int, paso);
        QFETCH(bool, subir);
        const PasoActividad r = PasarActividad(actividad, paso, subir);
        QTEST(r.tipo, "tipo");
        QTEST(r.texto, "nueva");
    }

    // The limit of the activity and half-life boxes; a text that is no number is never tested.
    void comprobarMaximo_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("rechazado");
        QTest::newRow("999999") << "999999" << false;
        QTest::newRow("999999,5") << "999999,5" << true;
        QTest::newRow("1000000") << "1000000" << true;
        QTest::newRow("0") << "0" << false;
        QTest::newRow("vacía") << "" << false;
        QTest::newRow("coma") << "," << false;
    }

    void comprobarMaximo()
    {
        QFETCH(QString, texto);
        QFETCH(bool, rechazado);
        const Aviso aviso = ComprobarMaximo(texto);
        // An Aviso converts to true when it carries a warning.
        QCOMPARE(bool(aviso), rechazado);
        if (rechazado) {
            QCOMPARE(aviso.tipo, TipoAviso::MensajeError);
            QCOMPARE(aviso.texto, QStringLiteral("Valor máximo 999999."));
            // PasarActividad on a text already past the limit carries the same warning text in its
            // aviso.
            QCOMPARE(PasarActividad(texto, 1, true).aviso.texto, aviso.texto);
        }
    }
};

// Runs with no application object, since every test here calls plain functions on texts.
QTEST_APPLESS_MAIN(TestCalculoDecay)
#include "test_calculodecay.moc"

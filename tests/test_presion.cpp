/*
 * Tests the pressure-units form by sending it real key events. init opens a fresh FormPresion
 * before each test and cleanup closes it, so the member f only ever points to the current test's
 * window. cajas reads the six boxes in one fixed order, and every expected list uses that order.
 * unaAtmosfera builds the result expected for one atmosphere, with the typed box holding its own
 * text. The data rows drive conversion through one box at a time, and the other tests cover
 * layout, press and release order, focus moves, overflow, the help panel and reopening.
 */
#include "ventanas_prueba.h"

#include "platform/Controles.h"
#include "platform/RichTextBox.h"
#include "tools/FormPresion.h"

class TestPresion : public QObject
{
    Q_OBJECT

    FormPresion *f = nullptr;

    // The lookup is by object name, so each data row's nombre must equal a box's objectName.
    CajaTexto *caja(const QString &nombre) const { return f->findChild<CajaTexto *>(nombre); }
    // atm, mmHg, bar, Pa, dina/cm2, kg/cm2
    QStringList cajas() const
    {
        return {f->TextAtm->text(), f->TextHg->text(), f->TextBar->text(),
                f->TextPa->text(),  f->TextDina->text(), f->TextKg->text()};
    }
    // escrita is an index in the cajas order; unaAtmosfera(1, "760") gives the one-atmosphere list
    // with "760" left in the mmHg slot.
    static QStringList unaAtmosfera(int escrita, const QString &texto)
    {
        QStringList c{"1", "760", "1,013", "101325", "1013250,001", "1,033"};
        // The typed box keeps what the user typed instead of a converted value, so the row "1 atm"
        // expects "1" there.
        c[escrita] = texto;
        return c;
    }

private Q_SLOTS:
    void initTestCase() { PrepararPruebas(); }

    // The extra parentheses allow the assignment inside QVERIFY, which fails the test if no window
    // opened.
    void init() { QVERIFY((f = AbrirVentana<FormPresion>())); }
    void cleanup() { CerrarVentana<FormPresion>(); }

    void diseno()
    {
        QCOMPARE(f->windowTitle(), QStringLiteral("Unidades de presión") + QString(31, u' ') + QStringLiteral("Borvanta"));
        QCOMPARE(f->area()->size(), QSize(518, 158));
        QCOMPARE(f->TextDina->geometry(), QRect(260, 60, 113, 25));
        QCOMPARE(f->Label4->text(), QStringLiteral("N/m   (Pa) "));
        QCOMPARE(QApplication::focusWidget(), f->TextAtm);
        QVERIFY(f->RichTextBox1->isHidden());
        QVERIFY(f->RichTextBox1->texto().contains(QStringLiteral("1,03323 kg/cm2")));
    }

    void conversion_data()
    {
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<QString>("teclas");
        QTest::addColumn<QStringList>("resultado");

        QTest::newRow("1 atm") << "TextAtm" << "1" << unaAtmosfera(0, "1");
        QTest::newRow("760 mmHg") << "TextHg" << "760" << unaAtmosfera(1, "760");
        QTest::newRow("101325 Pa") << "TextPa" << "101325" << unaAtmosfera(3, "101325");
        // From the unrounded atmospheres: 100000 Pa, not 0,987 x 101325.
        QTest::newRow("1 bar") << "TextBar" << "1"
                               << QStringList{"0,987", "750,062", "1", "100000", "1000000", "1,02"};
        // Small values round to three decimals: 40 / 101325 ≈ 0,000395 atm shows as "0", while 40
        // × 760 / 101325 ≈ 0,3 mmHg survives.
        QTest::newRow("40 Pa") << "TextPa" << "40" << QStringList{"0", "0,3", "0", "40", "400", "0"};
        QTest::newRow("1 kg/cm2") << "TextKg" << "1"
                                  << QStringList{"0,968", "735,557", "0,981", "98066,258", "980662,583", "1"};
        // The minus sign and the letter are refused and the point comes out as a decimal comma, so
        // the atm box reads "1,5" and gives 1,5 × 760 = 1140 mmHg.
        QTest::newRow("refusadas") << "TextAtm" << "1-a.5"
                                   << QStringList{"1,5", "1140", "1,52", "151987,5", "1519875,001", "1,55"};
        // A text that is not a number stays in its box and clears all the others.
        QTest::newRow("coma sola") << "TextDina" << "," << QStringList{"", "", "", "", ",", ""};
        QTest::newRow("dos comas") << "TextHg" << "1,," << QStringList{"", "1,,", "", "", "", ""};
        // The backspace erases the "3", and the empty text leaves every box empty.
        QTest::newRow("retroceso") << "TextBar" << "3\b" << QStringList{"", "", "", "", "", ""};
    }

    void conversion()
    {
        QFETCH(QString, nombre);
        QFETCH(QString, teclas);
        QFETCH(QStringList, resultado);
        Teclear(caja(nombre), teclas);
        QCOMPARE(cajas(), resultado);
    }

    void pulsacionVaciaYLiberacionConvierte()
    {
        Teclear(f->TextAtm, QStringLiteral("1"));
        // The press goes to the focused box, TextAtm. At this point only its text has changed and
        // nothing is converted yet.
        QTest::keyPress(f->windowHandle(), '0');
        QCOMPARE(cajas(), (QStringList{"10", "", "", "", "", ""}));
        QTest::keyRelease(f->windowHandle(), '0');
        QCOMPARE(cajas(), (QStringList{"10", "7600", "10,133", "1013250", "10132500,007", "10,332"}));
        // The backspace's release converts "1" back into one atmosphere.
        PulsarTecla(f, Qt::Key_Backspace);
        QCOMPARE(cajas(), unaAtmosfera(0, "1"));
        // Delete types no character: no press, and the empty text converts into nothing.
        PulsarTecla(f, Qt::Key_Home);
        PulsarTecla(f, Qt::Key_Delete);
        QCOMPARE(cajas(), unaAtmosfera(0, ""));
    }

    // A release converts again from the box's text, even from a rounded result.
    void tabuladorConvierte()
    {
        Teclear(f->TextAtm, QStringLiteral("1"));
        PulsarTecla(f, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), f->TextHg);
        // The Tab released in TextHg converts from "760", which is the same one atmosphere.
        QCOMPARE(cajas(), unaAtmosfera(0, "1"));
        PulsarTecla(f, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), f->TextBar);
        const QStringList c = cajas();
        QCOMPARE(c[0], QStringLiteral("1"));
        QCOMPARE(c[2], QStringLiteral("1,013"));
        QCOMPARE(c[5], QStringLiteral("1,033"));
        // The second release comes from TextBar's rounded "1,013": 101300 Pa × 760 / 101325 ≈
        // 759,812 mmHg, and the atm box rounds 0,99975 to "1".
        QCOMPARE(c[1], QStringLiteral("759,812"));
        QCOMPARE(c[3], QStringLiteral("101300"));
    }

    // Results too large for a double are left out instead of ending the program.
    void desbordamiento()
    {
        // 308 nines is about 1e308. Multiplying by 760 or 101325 exceeds the largest double, so
        // mmHg, Pa and dina stay empty, while × 1,01325 (bar) and × 1,03323 (kg) still fit.
        f->TextAtm->setText(QString(308, u'9'));
        f->TextAtm->setFocus();
        // End moves the caret without changing the text, but its release still triggers the
        // conversion.
        PulsarTecla(f, Qt::Key_End);
        QCOMPARE(cajas(), (QStringList{QString(308, u'9'), "", "1,01325000073511E+308", "", "", "1,03323E+308"}));
    }

    void panelDeInformacion() { ComprobarPanel(f->Informacion, f->RichTextBox1); }

    void reabrirEmpiezaVacia()
    {
        // Neither the typed value nor the panel state carries over to the next opening of the
        // window.
        Teclear(f->TextPa, QStringLiteral("5"));
        Pulsar(f->Informacion);
        CerrarVentana<FormPresion>();
        QVERIFY((f = AbrirVentana<FormPresion>()));
        QCOMPARE(cajas(), (QStringList{"", "", "", "", "", ""}));
        QVERIFY(f->RichTextBox1->isHidden());
    }
};

// The moc include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestPresion)
#include "test_presion.moc"

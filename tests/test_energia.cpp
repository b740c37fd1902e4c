/*
 * Tests the energy-units window: init opens a fresh FormEnergia before every test and data row,
 * cleanup closes it, and each test types into one box and then reads all five texts together
 * through cajas(). The boxes form two groups, J with cal and kJ/mol with eV and kcal/mol. Typing
 * in a box refills only the other boxes of its own group, with comma decimals rounded to three
 * places. The tests also cover the layout, text that is not a number, keys without a character,
 * overflow, the information panel and reopening.
 */
#include "ventanas_prueba.h"

#include "platform/Controles.h"
#include "platform/RichTextBox.h"
#include "tools/FormEnergia.h"

class TestEnergia : public QObject
{
    Q_OBJECT

    FormEnergia *f = nullptr;

    // Looks the box up by object name, so the "nombre" column of conversion_data must hold a box's
    // object name.
    CajaTexto *caja(const QString &nombre) const { return f->findChild<CajaTexto *>(nombre); }
    QStringList cajas() const
    {
        // Every expected list in these tests follows this order, with the second group starting at
        // the third entry.
        return {f->TextJ->text(), f->TextCal->text(), f->TextJMol->text(), f->TexteV->text(),
                f->TextCalMol->text()};
    }

private Q_SLOTS:
    void initTestCase() { PrepararPruebas(); }

    // The extra parentheses keep the assignment inside QVERIFY, which fails the test when no
    // window opens.
    void init() { QVERIFY((f = AbrirVentana<FormEnergia>())); }
    void cleanup() { CerrarVentana<FormEnergia>(); }

    void diseno()
    {
        // The title is the 19-character caption, 27 spaces, the 8-character name and 30 spaces: 19
        // + 27 + 8 + 30 = 84, the length checked next.
        QCOMPARE(f->windowTitle(), QStringLiteral("Unidades de energía") + QString(27, u' ')
                                       + QStringLiteral("Borvanta") + QString(30, u' '));
        QCOMPARE(f->windowTitle().size(), 84);
        QCOMPARE(f->area()->size(), QSize(503, 174));
        QCOMPARE(f->TexteV->geometry(), QRect(184, 116, 101, 25));
        QCOMPARE(QApplication::focusWidget(), f->TextJ);
        QVERIFY(f->RichTextBox1->isHidden());
        QVERIFY(f->RichTextBox1->texto().startsWith(QStringLiteral("Factores de conversión:")));
    }

    // Boxes: J, cal, kJ/mol, eV, kcal/mol.
    void conversion_data()
    {
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<QString>("teclas");
        QTest::addColumn<QStringList>("resultado");

        QTest::newRow("1 cal") << "TextCal" << "1" << QStringList{"4,184", "1", "", "", ""};
        QTest::newRow("1 J") << "TextJ" << "1" << QStringList{"1", "0,239", "", "", ""};
        // 1 eV gives 96,48 kJ/mol, and 96,48 / 4,184 = 23,059 kcal/mol. J and cal stay empty
        // because they belong to the other group.
        QTest::newRow("1 eV") << "TexteV" << "1" << QStringList{"", "", "96,48", "1", "23,059"};
        QTest::newRow("1 kcal/mol") << "TextCalMol" << "1" << QStringList{"", "", "4,184", "0,043", "1"};
        // 1 / 96,48 = 0,01036, rounded to 0,010 and shown with its trailing zero dropped.
        QTest::newRow("1 kJ/mol") << "TextJMol" << "1" << QStringList{"", "", "1", "0,01", "0,239"};
        // The third unit comes from the rounded kJ/mol text, one thousandth above the
        // direct conversion.
        QTest::newRow("0,008 eV") << "TexteV" << "0,008" << QStringList{"", "", "0,772", "0,008", "0,185"};
        // 1,003 × 4,184 = 4,1966, shown as 4,197. Then 4,197 / 96,48 = 0,0435 gives 0,044, where
        // the unrounded 4,1966 would give 0,043.
        QTest::newRow("1,003 kcal/mol") << "TextCalMol" << "1,003" << QStringList{"", "", "4,197", "0,044", "1,003"};
        // A typed point is shown as a comma, and 2,5 / 4,184 = 0,5975 rounds to 0,598.
        QTest::newRow("punto") << "TextJ" << "2.5" << QStringList{"2,5", "0,598", "", "", ""};
        // Neither the minus sign nor the letter reaches the box, so only 2 converts: 2 × 4,184 =
        // 8,368.
        QTest::newRow("menos y letra") << "TextCal" << "-x2" << QStringList{"8,368", "2", "", "", ""};
        // Text that does not parse stays as typed, and the other boxes of its group are left
        // empty.
        QTest::newRow("dos comas") << "TextJMol" << "1,," << QStringList{"", "", "1,,", "", ""};
        QTest::newRow("coma sola") << "TexteV" << "," << QStringList{"", "", "", ",", ""};
        // The backspace removes the 7, leaving every box empty.
        QTest::newRow("retroceso") << "TextCalMol" << "7\b" << QStringList{"", "", "", "", ""};
    }

    void conversion()
    {
        QFETCH(QString, nombre);
        QFETCH(QString, teclas);
        QFETCH(QStringList, resultado);
        Teclear(caja(nombre), teclas);
        QCOMPARE(cajas(), resultado);
    }

    // Each group is left alone by typing in the other; the press empties only its own group.
    void gruposIndependientes()
    {
        Teclear(f->TextJ, QStringLiteral("10"));
        Teclear(f->TexteV, QStringLiteral("2"));
        QCOMPARE(cajas(), (QStringList{"10", "2,39", "192,96", "2", "46,119"}));
        f->TextCalMol->setText(QStringLiteral("46"));
        f->TextCalMol->setFocus();
        // While the key is down, the box already shows 465 and the rest of its group is empty. The
        // conversion waits for the release.
        QTest::keyPress(f->windowHandle(), '5');
        QCOMPARE(cajas(), (QStringList{"10", "2,39", "", "", "465"}));
        QTest::keyRelease(f->windowHandle(), '5');
        // 465 × 4,184 = 1945,56 kJ/mol, and 1945,56 / 96,48 = 20,165 eV. J and cal keep the values
        // typed earlier.
        QCOMPARE(cajas(), (QStringList{"10", "2,39", "1945,56", "20,165", "465"}));
        // The backspace turns 2,39 into 2,3, so J becomes 2,3 × 4,184 = 9,623 while the second
        // group stays as it was.
        Teclear(f->TextCal, QStringLiteral("\b"));
        QCOMPARE(cajas(), (QStringList{"9,623", "2,3", "1945,56", "20,165", "465"}));
    }

    void teclasSinCaracter()
    {
        Teclear(f->TextCal, QStringLiteral("3"));
        // Home and Delete remove the 3 without typing a character. The cal box ends empty while J
        // keeps 12,552.
        PulsarTecla(f, Qt::Key_Home);
        PulsarTecla(f, Qt::Key_Delete);
        QCOMPARE(cajas(), (QStringList{"12,552", "", "", "", ""}));
        f->TextJMol->setText(QStringLiteral("96,48"));
        f->TextJMol->setFocus();
        // Shift changes no text, yet it converts the 96,48 already in the box: 96,48 kJ/mol is 1
        // eV.
        PulsarTecla(f, Qt::Key_Shift);
        QCOMPARE(cajas(), (QStringList{"12,552", "", "96,48", "1", "23,059"}));
    }

    // A kJ/mol result too large to show leaves both other boxes empty, never "0".
    void desbordamiento()
    {
        // 307 nines is about 1e307 eV, and times 96,48 that goes past the largest double, about
        // 1,8e308.
        f->TexteV->setText(QString(307, u'9'));
        f->TexteV->setFocus();
        // End types no character but still sets off the conversion, as Shift does.
        PulsarTecla(f, Qt::Key_End);
        QCOMPARE(f->TextJMol->text(), QString());
        QCOMPARE(f->TextCalMol->text(), QString());
    }

    void panelDeInformacion() { ComprobarPanel(f->Informacion, f->RichTextBox1); }

    void reabrirEmpiezaVacia()
    {
        Teclear(f->TextJ, QStringLiteral("4"));
        // The panel is toggled before closing so the reopened window can show that neither the box
        // texts nor the panel state carry over.
        Pulsar(f->Informacion);
        CerrarVentana<FormEnergia>();
        QVERIFY((f = AbrirVentana<FormEnergia>()));
        QCOMPARE(cajas(), (QStringList{"", "", "", "", ""}));
        QVERIFY(f->RichTextBox1->isHidden());
    }
};

QTEST_MAIN(TestEnergia)
#include "test_energia.moc"

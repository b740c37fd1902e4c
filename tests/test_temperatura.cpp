/*
 * Drives the temperature window through its Kelvin, Celsius and Fahrenheit boxes, and checks the
 * three texts after each key. Each test gets a fresh window: init opens it and cleanup closes it.
 * The tests type keys or press single ones, then compare the row in K, C, F order. Values use a
 * comma as the decimal mark. Error messages are either recorded by RegistroMensajes or shown for
 * real and answered by ContestadorMensajes, so a test can check how many came and what they said.
 */
#include "ventanas_prueba.h"
#include "mensajes_prueba.h"

#include "platform/Controles.h"
#include "platform/Mensajes.h"
#include "platform/RichTextBox.h"
#include "tools/FormTemperatura.h"

class TestTemperatura : public QObject
{
    Q_OBJECT

    FormTemperatura *f = nullptr;

    // Finds a box by object name, so the data rows can name the box to type into as plain text.
    CajaTexto *caja(const QString &nombre) const { return f->findChild<CajaTexto *>(nombre); }
    // The row is always read in Kelvin, Celsius, Fahrenheit order, which is the order of every
    // expected list below.
    QStringList fila() const { return {f->TextK->text(), f->TextC->text(), f->TextF->text()}; }
    // Absolute zero in all three units; the window clamps to this row whenever a value falls below
    // it.
    static QStringList ceroAbsoluto() { return {"0", "-273,15", "-459,67"}; }

private Q_SLOTS:
    void initTestCase() { PrepararPruebas(); }

    // The assignment happens inside the check, so a window that fails to open stops the test
    // before f is used.
    void init() { QVERIFY((f = AbrirVentana<FormTemperatura>())); }
    void cleanup() { CerrarVentana<FormTemperatura>(); }

    void diseno()
    {
        // The title must be exactly 54 characters long and start with the fixed prefix.
        QCOMPARE(f->windowTitle().size(), 54);
        QVERIFY(f->windowTitle().startsWith(QStringLiteral("Unidades de temperatura ")));
        QCOMPARE(f->area()->size(), QSize(697, 128));
        QCOMPARE(f->TextC->geometry(), QRect(252, 44, 117, 25));
        QCOMPARE(f->LabelC2->text(), QStringLiteral("°C"));
        QCOMPARE(f->Informacion->objectName(), QStringLiteral("Información"));
        // The Kelvin box holds the focus when the window opens, before any key is typed.
        QCOMPARE(QApplication::focusWidget(), f->TextK);
        QVERIFY(f->RTBinformacion->isHidden());
        QVERIFY(f->RTBinformacion->texto().contains(QStringLiteral("cero absoluto")));
    }

    void conversion_data()
    {
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<QString>("teclas");
        QTest::addColumn<QStringList>("resultado");

        // Each row gives the box name, the keys typed into it and the resulting K, C, F row. For
        // example, 37 °C is 37 + 273,15 = 310,15 K and 37 × 1,8 + 32 = 98,6 °F.
        QTest::newRow("0 C") << "TextC" << "0" << QStringList{"273,15", "0", "32"};
        QTest::newRow("37 C") << "TextC" << "37" << QStringList{"310,15", "37", "98,6"};
        QTest::newRow("-40 C") << "TextC" << "-40" << QStringList{"233,15", "-40", "-40"};
        QTest::newRow("98,6 F") << "TextF" << "98,6" << QStringList{"310,15", "37", "98,6"};
        QTest::newRow("32 F") << "TextF" << "32" << QStringList{"273,15", "0", "32"};
        QTest::newRow("0 K") << "TextK" << "0" << ceroAbsoluto();
        // A dot typed into the Kelvin box ends up as a comma: the box then reads "273,15", not
        // "27315".
        QTest::newRow("punto en K") << "TextK" << "273.15" << QStringList{"273,15", "0", "32"};
        // The letter is not kept. The box reads 300, which gives 26,85 °C and 26,85 × 1,8 + 32 =
        // 80,33 °F.
        QTest::newRow("letra en K") << "TextK" << "3a00" << QStringList{"300", "26,85", "80,33"};
        QTest::newRow("-459,67 F") << "TextF" << "-459,67" << ceroAbsoluto();
        QTest::newRow("-273,15 C") << "TextC" << "-273,15" << ceroAbsoluto();
        // -273,152 °C is 0,002 K below zero, yet the row shows 0 K and -459,67 °F with no message.
        // So rounding to the shown digits comes before the limit check.
        QTest::newRow("-273,152 C") << "TextC" << "-273,152" << QStringList{"0", "-273,152", "-459,67"};
        // Kelvin rounds to 0 but Fahrenheit falls below its limit: silently clamped.
        QTest::newRow("-273,154 C") << "TextC" << "-273,154" << ceroAbsoluto();
        QTest::newRow("-460 F") << "TextF" << "-460" << ceroAbsoluto();
        // A lone minus stays in the Celsius and Fahrenheit boxes but leaves the others empty. The
        // Kelvin box does not take a minus at all.
        QTest::newRow("menos en C") << "TextC" << "-" << QStringList{"", "-", ""};
        QTest::newRow("menos en F") << "TextF" << "-" << QStringList{"", "", "-"};
        QTest::newRow("menos en K") << "TextK" << "-" << QStringList{"", "", ""};
        // Text that is not a number, such as "1-" or "1,2,", stays in its box and empties the
        // other two.
        QTest::newRow("menos dentro en C") << "TextC" << "1-" << QStringList{"", "1-", ""};
        QTest::newRow("dos comas") << "TextF" << "1,2," << QStringList{"", "", "1,2,"};
        // The Backspace erases the 5, so the box is empty and so are the others.
        QTest::newRow("retroceso") << "TextC" << "5\b" << QStringList{"", "", ""};
    }

    void conversion()
    {
        QFETCH(QString, nombre);
        QFETCH(QString, teclas);
        QFETCH(QStringList, resultado);
        RegistroMensajes mensajes;
        Teclear(caja(nombre), teclas);
        QCOMPARE(fila(), resultado);
        // None of the rows above may raise a message, clamped ones included.
        QVERIFY(mensajes.mensajes().isEmpty());
    }

    // Kelvin below 0 from a Celsius value: one message, then the row at absolute zero.
    void celsiusBajoElCeroAbsoluto()
    {
        RegistroMensajes mensajes;
        // "-27" is still above absolute zero. The "4" that follows makes -274 °C, which is -0,85
        // K. That one key brings one error message and the clamped row, and the focus stays in the
        // Celsius box.
        Teclear(f->TextC, QStringLiteral("-27"));
        QCOMPARE(fila(), (QStringList{"246,15", "-27", "-16,6"}));
        Teclear(f->TextC, QStringLiteral("4"));
        QCOMPARE(fila(), ceroAbsoluto());
        QCOMPARE(mensajes.mensajes(), (QList<RegistroMensajes::Mensaje>{
                                          {TipoMensaje::Error, QStringLiteral("La temperatura mínima posible es 0 K.")}}));
        QCOMPARE(QApplication::focusWidget(), f->TextC);
    }

    // The same with the real box closed by Space; the Backspace that the filter sends for a
    // letter typed next reaches the Celsius box.
    void bajoElCeroAbsolutoConMensajeReal()
    {
        // The real message box is answered with Space, so the test goes on once it closes.
        ContestadorMensajes contestador(Qt::Key_Space);
        Teclear(f->TextC, QStringLiteral("-274"));
        QCOMPARE(contestador.mensajes(), (QList<RegistroMensajes::Mensaje>{
                                             {TipoMensaje::Error, QStringLiteral("La temperatura mínima posible es 0 K.")}}));
        QCOMPARE(fila(), ceroAbsoluto());
        QCOMPARE(QApplication::focusWidget(), f->TextC);
        TeclearEnFoco(f, QStringLiteral("a"));
        QCOMPARE(fila(), ceroAbsoluto());
        // Still only one message text in total, so the letter typed afterwards brought no second
        // box.
        QCOMPARE(contestador.textos().size(), 1);
    }

    // The press empties the other boxes, the release converts.
    void pulsacionVaciaYLiberacionConvierte()
    {
        Teclear(f->TextF, QStringLiteral("212"));
        QCOMPARE(fila(), (QStringList{"373,15", "100", "212"}));
        // The press adds the character and empties the other boxes. The release converts 2122 °F
        // into (2122 - 32) / 1,8 = 1161,11 °C and 1161,11 + 273,15 = 1434,26 K.
        QTest::keyPress(f->windowHandle(), '2');
        QCOMPARE(fila(), (QStringList{"", "", "2122"}));
        QTest::keyRelease(f->windowHandle(), '2');
        QCOMPARE(fila(), (QStringList{"1434,26", "1161,11", "2122"}));
        // Backspace takes the box back to 212, and the row is converted again.
        PulsarTecla(f, Qt::Key_Backspace);
        QCOMPARE(fila(), (QStringList{"373,15", "100", "212"}));
    }

    // Keys that type nothing give no press: Delete leaves the other boxes; their release
    // converts again from the box's text.
    void teclasSinCaracter()
    {
        Teclear(f->TextC, QStringLiteral("5"));
        PulsarTecla(f, Qt::Key_Home);
        // Home and Delete remove the 5, but the other boxes keep the values converted from it.
        PulsarTecla(f, Qt::Key_Delete);
        QCOMPARE(fila(), (QStringList{"278,15", "", "41"}));
        // setText changes the box without converting. The release of Left then converts from the
        // box's new text.
        f->TextC->setText(QStringLiteral("10"));
        PulsarTecla(f, Qt::Key_Left);
        QCOMPARE(fila(), (QStringList{"283,15", "10", "50"}));
        // The Tab that brings the focus in converts from the box.
        f->TextK->setText(QStringLiteral("0"));
        // The Kelvin box gets 0 and the focus. The Tab's release lands in the Celsius box and
        // converts from its "10", so the Kelvin 0 is overwritten.
        f->TextK->setFocus();
        PulsarTecla(f, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), f->TextC);
        QCOMPARE(fila(), (QStringList{"283,15", "10", "50"}));
    }

    // A result too large for a double is left out instead of ending the program.
    void desbordamiento()
    {
        // 308 nines is about 1E+308 °C. Adding 273,15 still fits in a double, but × 1,8 + 32 goes
        // past DBL_MAX, so that result is left empty.
        f->TextC->setText(QString(308, u'9'));
        f->TextC->setFocus();
        PulsarTecla(f, Qt::Key_End);
        QCOMPARE(f->TextK->text(), QStringLiteral("1E+308"));
        QCOMPARE(f->TextF->text(), QString());
    }

    // A shared check of the information button together with its rich text panel.
    void panelDeInformacion() { ComprobarPanel(f->Informacion, f->RTBinformacion); }

    void reabrirEmpiezaVacia()
    {
        Teclear(f->TextC, QStringLiteral("20"));
        // Text typed and the panel opened before closing must not carry over to the reopened
        // window.
        Pulsar(f->Informacion);
        CerrarVentana<FormTemperatura>();
        QVERIFY((f = AbrirVentana<FormTemperatura>()));
        QCOMPARE(fila(), (QStringList{"", "", ""}));
        QVERIFY(f->RTBinformacion->isHidden());
        QCOMPARE(QApplication::focusWidget(), f->TextK);
    }
};

// QTEST_MAIN builds an application object, which the widgets need.
QTEST_MAIN(TestTemperatura)
#include "test_temperatura.moc"

// The reaction yield calculator: the yield by case, and its window driven by keys and clicks.

#include "ventanas_prueba.h"
#include "mensajes_prueba.h"

#include "calculators/CalculoRendimiento.h"
#include "calculators/FormRendimiento.h"
#include "platform/Mensajes.h"
#include "platform/RichTextBox.h"
#include "platform/Teclado.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using CalculoRendimiento::Falla;
// Registers Falla with the meta-type system so it can be a QTest data column.
Q_DECLARE_METATYPE(Falla)

class TestRendimiento : public QObject
{
    Q_OBJECT

    FormRendimiento *f = nullptr;
    // Target of the simulated key events.
    QWindow *w = nullptr;

    template <class T = QWidget>
    T *control(const QString &nombre) const
    {
        return Control<T>(f, nombre);
    }

    QString texto(const QString &nombre) const
    {
        if (auto *caja = f->findChild<QLineEdit *>(nombre))
            return caja->text();
        if (auto *rtb = f->findChild<RichTextBox *>(nombre))
            return rtb->texto();
        // Falls back to a QLabel when the name is neither a line edit nor a RichTextBox.
        return control<QLabel>(nombre)->text();
    }

    static QString foco() { return NombreDelFoco(); }

    static void clic(QWidget *c)
    {
        Pulsar(c);
        EntregarTeclas();
    }

    void teclear(const QString &nombre, const QString &teclas)
    {
        clic(control(nombre));
        // End moves the cursor past any existing text, so typed keys are appended rather than
        // inserted at the start.
        QTest::keyClick(w, Qt::Key_End);
        TeclearEnFoco(f, teclas);
    }

    // Fills the six inputs by keys, after emptying them.
    void rellenar(const QStringList &seis)
    {
        // Order of the inputs, which every six-entry list in these tests follows: the two formula
        // boxes, the two coefficients, then the two masses.
        const QStringList cajas = {"BoxFormulaEmpReact", "BoxFormulaEmpProd", "TextCoefReact",
                                   "TextCoefProd", "TextMasaReact", "TextMasaProd"};
        for (int i = 0; i < cajas.size(); ++i) {
            // Boxes are emptied directly rather than by keys. Empty entries are then left alone,
            // so that box stays empty without being visited.
            if (auto *caja = f->findChild<QLineEdit *>(cajas[i]))
                caja->clear();
            else
                control<RichTextBox>(cajas[i])->ponerTexto(QString());
            if (!seis[i].isEmpty())
                teclear(cajas[i], seis[i]);
        }
    }

    QPushButton *calcular() const { return control<QPushButton>(QStringLiteral("cbCalcular")); }

private Q_SLOTS:
    void initTestCase() { PrepararPruebas(); }

    void calculo_data()
    {
        // Each list must hold six numbers in this order.
        QTest::addColumn<QList<double>>("valores"); // coefReact, coefProd, masaReact, masaProd, pmReact, pmProd
        QTest::addColumn<Falla>("falla");
        QTest::addColumn<QString>("teorica");
        QTest::addColumn<QString>("rendimiento");
        const Falla ok = Falla::Ninguna;
        // The rows agree with a theoretical mass of masaReact·coefProd·pmProd/(coefReact·pmReact).
        // For ammonia that is 6·2·17.031/(3·2.016) = 33.7916…, and the yield is 25/33.79…·100 =
        // 73.98.
        QTest::newRow("agua, 5 g") << QList<double>{1, 1, 10, 5, 18.015, 18.015} << ok << "10" << "50";
        QTest::newRow("agua, 12 g") << QList<double>{1, 1, 10, 12, 18.015, 18.015} << ok << "10" << "120";
        QTest::newRow("amoníaco") << QList<double>{3, 2, 6, 25, 2.016, 17.031} << ok
                                  << "33,7916666666667" << "73,98";
        QTest::newRow("100 exacto") << QList<double>{1, 1, 10, 10, 2, 2} << ok << "10" << "100";
        // 10.0004 over 10 is 100.004, which must be shown as 100.
        QTest::newRow("redondea a 100") << QList<double>{1, 1, 10, 10.0004, 2, 2} << ok << "10" << "100";
        QTest::newRow("producto 0,0") << QList<double>{1, 1, 10, 0, 2, 2} << ok << "10" << "0";
        QTest::newRow("coeficiente del reactivo 0") << QList<double>{0, 1, 10, 5, 2, 2} << Falla::CoefReactCero << "" << "";
        QTest::newRow("coeficiente del producto 0") << QList<double>{1, 0, 10, 5, 2, 2} << Falla::CoefProdCero << "" << "";
        QTest::newRow("masa del reactivo 0") << QList<double>{1, 1, 0, 5, 2, 2} << Falla::MasaReactCero << "" << "";
        // 1e300·1e300 overflows a double while the theoretical mass is formed.
        QTest::newRow("masa teórica desbordada") << QList<double>{1, 1e300, 1e300, 5, 2, 2}
                                                 << Falla::MasaTeoricaFuera << "" << "";
        // The theoretical mass here comes out near 1e-310, so 1e300 divided by it overflows while
        // the yield is formed.
        QTest::newRow("rendimiento desbordado") << QList<double>{1e10, 1, 1e-300, 1e300, 1, 1}
                                                << Falla::RendimientoFuera << "" << "";
    }

    void calculo()
    {
        QFETCH(QList<double>, valores);
        QFETCH(Falla, falla);
        QFETCH(QString, teorica);
        QFETCH(QString, rendimiento);
        CalculoRendimiento::Datos d;
        d.coefReact = valores[0];
        d.coefProd = valores[1];
        d.masaReact = valores[2];
        d.masaProd = valores[3];
        d.pmReact = valores[4];
        d.pmProd = valores[5];
        const CalculoRendimiento::Resultado r = CalculoRendimiento::Calcular(d);
        QCOMPARE(r.falla, falla);
        QCOMPARE(r.masaTeorica, teorica);
        QCOMPARE(r.rendimiento, rendimiento);
    }

    // The checks before the formulas are read, where several inputs are at fault.
    void comprobarEntradas_data()
    {
        QTest::addColumn<QStringList>("seis");
        QTest::addColumn<QString>("foco");
        QTest::addColumn<QString>("aviso");
        QTest::addColumn<bool>("vaciar");
        QTest::newRow("todo dado") << QStringList{"H2", "H2O", "1", "1", "1", "1"} << "" << "" << false;
        // A blank of spaces counts as a given formula at this stage.
        QTest::newRow("blancos por fórmulas") << QStringList{" ", " ", "1", "1", "1", "1"} << "" << "" << false;
        // When every input is empty, the reactant formula is reported first, with its message.
        QTest::newRow("todo vacío") << QStringList{"", "", "", "", "", ""} << "BoxFormulaEmpReact"
                                    << "Introduzca la fórmula molecular del reactivo limitante." << false;
        // A missing formula is reported before any fault in the amounts, and the product comes
        // next after the reactant.
        QTest::newRow("producto antes que cantidades") << QStringList{"H2", "", "", ",", "", ""} << "BoxFormulaEmpProd"
                                                       << "Introduzca la fórmula molecular del producto." << false;
        // A missing number only moves the focus, with no message.
        QTest::newRow("sin coeficiente del producto") << QStringList{"H2", "H2O", "1", "", "1", "1"}
                                                      << "TextCoefProd" << "" << false;
        QTest::newRow("sin masa del reactivo") << QStringList{"H2", "H2O", "1", "1", "", "1"}
                                               << "TextMasaReact" << "" << false;
        // An empty box wins over an earlier non-numeric one.
        QTest::newRow("vacía antes que no numérica") << QStringList{"H2", "H2O", ",", "1", "1", ""}
                                                     << "TextMasaProd" << "" << false;
        // The first non-numeric box gets the message and asks for the yield to be emptied. Later
        // faults go unreported.
        QTest::newRow("la primera no numérica") << QStringList{"H2", "H2O", "1", ",", "1,,", "1"} << "TextCoefProd"
                                                << "El valor dado al coeficiente del producto no es válido." << true;
    }

    void comprobarEntradas()
    {
        QFETCH(QStringList, seis);
        QFETCH(QString, foco);
        QFETCH(QString, aviso);
        QFETCH(bool, vaciar);
        const CalculoRendimiento::FalloRendimiento fallo =
            CalculoRendimiento::ComprobarEntradas({seis[0], seis[1], seis[2], seis[3], seis[4], seis[5]});
        QCOMPARE(fallo.foco, foco);
        QCOMPARE(fallo.aviso.texto, aviso);
        QCOMPARE(fallo.aviso.tipo, aviso.isEmpty() ? TipoAviso::Ninguno : TipoAviso::MensajeSimple);
        QCOMPARE(fallo.vaciarRendimiento, vaciar);
    }

    void init()
    {
        // Every test gets a freshly opened window.
        QVERIFY((f = AbrirVentana<FormRendimiento>()));
        w = f->windowHandle();
    }

    void cleanup()
    {
        CerrarVentana<FormRendimiento>();
        // The window must be fully gone before the next test opens its own.
        QVERIFY(!FormRendimiento::Instancia());
    }

    void apertura()
    {
        QCOMPARE(texto("TextCoefReact"), QStringLiteral("1"));
        QCOMPARE(texto("TextCoefProd"), QStringLiteral("1"));
        QCOMPARE(texto("TextMasaReact"), QString());
        QCOMPARE(texto("LabelRendimiento"), QString());
        QVERIFY(calcular()->isEnabled());
        QCOMPARE(foco(), QStringLiteral("BoxFormulaEmpReact"));
        // The title is the calculator's name, 21 spaces, then a fixed trailing name.
        QCOMPARE(f->windowTitle(),
                 QStringLiteral("Rendimiento de reacción") + QString(21, u' ') + QStringLiteral("Borvanta"));
    }

    // The worked examples by keys; a yield above 100 is shown, then refused.
    void rendimiento_data()
    {
        QTest::addColumn<QStringList>("entradas");
        QTest::addColumn<QString>("resultado");
        QTest::addColumn<QStringList>("mensajes");
        QTest::newRow("50") << QStringList{"H2O", "H2O", "1", "1", "10", "5"} << "50" << QStringList();
        QTest::newRow("120") << QStringList{"H2O", "H2O", "1", "1", "10", "12"} << "120"
                             << QStringList{"El rendimiento no puede ser mayor de 100."};
        QTest::newRow("amoníaco") << QStringList{"H2", "NH3", "3", "2", "6", "25"} << "73,98" << QStringList();
    }

    void rendimiento()
    {
        QFETCH(QStringList, entradas);
        QFETCH(QString, resultado);
        QFETCH(QStringList, mensajes);
        RegistroMensajes registro;
        rellenar(entradas);
        clic(calcular());
        QCOMPARE(texto("LabelRendimiento"), resultado);
        QCOMPARE(registro.textos(), mensajes);
        // After a result the button stays disabled until an input changes.
        QVERIFY(!calcular()->isEnabled());
        QCOMPARE(texto("PmReactivo").isEmpty(), false);

        // The first key in an input box enables the button again, and the change empties the yield.
        teclear(QStringLiteral("TextMasaProd"), QStringLiteral("x"));
        QVERIFY(calcular()->isEnabled());
        QCOMPARE(texto("LabelRendimiento"), QString());
    }

    // Each check in its order, its message and where the focus goes.
    void mensajes_data()
    {
        QTest::addColumn<QStringList>("entradas");
        QTest::addColumn<QList<RegistroMensajes::Mensaje>>("esperados");
        QTest::addColumn<QString>("focoFinal");
        using M = RegistroMensajes::Mensaje;
        // S marks a plain message and E an error message.
        const TipoMensaje S = TipoMensaje::Simple, E = TipoMensaje::Error;
        const QString formula = QStringLiteral("Introduzca la fórmula molecular.");
        QTest::newRow("sin reactivo") << QStringList{"", "H2O", "1", "1", "1", "1"}
            << QList<M>{{S, "Introduzca la fórmula molecular del reactivo limitante."}} << "BoxFormulaEmpReact";
        QTest::newRow("sin producto") << QStringList{"H2", "", "1", "1", "1", "1"}
            << QList<M>{{S, "Introduzca la fórmula molecular del producto."}} << "BoxFormulaEmpProd";
        // A missing number gives no message, only focus.
        QTest::newRow("sin coeficiente") << QStringList{"H2", "H2O", "", "1", "1", "1"} << QList<M>{} << "TextCoefReact";
        QTest::newRow("sin masa del producto") << QStringList{"H2", "H2O", "1", "1", "1", ""} << QList<M>{}
                                               << "TextMasaProd";
        QTest::newRow("coeficiente del reactivo") << QStringList{"H2", "H2O", ",", "1", "1", "1"}
            << QList<M>{{S, "El valor dado al coeficiente del reactivo no es válido."}} << "TextCoefReact";
        QTest::newRow("coeficiente del producto") << QStringList{"H2", "H2O", "1", "1,,", "1", "1"}
            << QList<M>{{S, "El valor dado al coeficiente del producto no es válido."}} << "TextCoefProd";
        QTest::newRow("masa del reactivo") << QStringList{"H2", "H2O", "1", "1", ",", "1"}
            << QList<M>{{S, "El valor dado a la masa del reactivo no es válido."}} << "TextMasaReact";
        QTest::newRow("masa del producto") << QStringList{"H2", "H2O", "1", "1", "1", ","}
            << QList<M>{{S, "El valor dado a la masa del producto no es válido."}} << "TextMasaProd";
        // Both formulas are parsed, so two errors come in a row and the focus ends on the product
        // box.
        QTest::newRow("ambas fórmulas mal") << QStringList{"Xx", "2H", "1", "1", "1", "1"}
            << QList<M>{{E, "La fórmula no puede empezar por un número"}, {E, formula}} << "BoxFormulaEmpProd";
        // After this failure the product's molar mass must already be filled in.
        QTest::newRow("reactivo mal") << QStringList{"Hx", "H2O", "1", "1", "1", "1"}
            << QList<M>{{E, formula}} << "BoxFormulaEmpReact";
        // "0,0" passes the key filter but fails at calculation time, while rechazoCero shows it
        // passes the leave check.
        QTest::newRow("coeficiente 0,0") << QStringList{"H2", "H2O", "0,0", "1", "1", "1"}
            << QList<M>{{E, "Error."}} << "TextCoefReact";
        QTest::newRow("masa del reactivo 00") << QStringList{"H2", "H2O", "1", "1", "00", "1"}
            << QList<M>{{E, "Error."}} << "TextMasaReact";
    }

    void mensajes()
    {
        QFETCH(QStringList, entradas);
        QFETCH(QList<RegistroMensajes::Mensaje>, esperados);
        QFETCH(QString, focoFinal);
        RegistroMensajes registro;
        rellenar(entradas);
        // Drops messages raised while the boxes were filled, so only the calculation's messages
        // are compared.
        registro.vaciar();
        // Preset so the test can tell whether an invalid-value message empties the yield.
        control<QLabel>(QStringLiteral("LabelRendimiento"))->setText(QStringLiteral("7"));
        clic(calcular());
        QCOMPARE(registro.mensajes(), esperados);
        QCOMPARE(foco(), focoFinal);
        QVERIFY(calcular()->isEnabled());
        // Only invalid-value messages must clear the preset yield.
        if (!esperados.isEmpty() && esperados[0].texto.startsWith(QStringLiteral("El valor")))
            QCOMPARE(texto("LabelRendimiento"), QString());
        if (QTest::currentDataTag() == QLatin1String("reactivo mal"))
            QVERIFY(!texto("PmProducto").isEmpty());
    }

    // Two real messages in a row: the window keeps the keyboard and the focus, and the
    // keys the filters send afterwards reach their boxes.
    void dosMensajesSeguidos()
    {
        ContestadorMensajes contestador;
        rellenar({"Xx", "2H", "1", "1", "1", "1"});
        contestador.vaciar();
        clic(calcular());
        // The answered messages must be the same two errors as in the "ambas fórmulas mal" row.
        QCOMPARE(contestador.mensajes(),
                 (QList<RegistroMensajes::Mensaje>{
                     {TipoMensaje::Error, QStringLiteral("La fórmula no puede empezar por un número")},
                     {TipoMensaje::Error, QStringLiteral("Introduzca la fórmula molecular.")}}));
        QCOMPARE(QApplication::activeWindow(), f);
        QCOMPARE(foco(), QStringLiteral("BoxFormulaEmpProd"));
        control<QLineEdit>(QStringLiteral("TextMasaProd"))->clear();
        teclear(QStringLiteral("TextMasaProd"), QStringLiteral("100.0"));
        // In a mass box the typed point becomes a comma.
        QCOMPARE(texto("TextMasaProd"), QStringLiteral("100,0"));
        control<QLineEdit>(QStringLiteral("TextCoefReact"))->clear();
        teclear(QStringLiteral("TextCoefReact"), QStringLiteral("1.5"));
        // In a coefficient box the point is dropped, so "1.5" becomes "15".
        QCOMPARE(texto("TextCoefReact"), QStringLiteral("15"));
        QCOMPARE(contestador.textos().size(), 2);
    }

    void filtros_data()
    {
        QTest::addColumn<QString>("caja");
        QTest::addColumn<QString>("texto");
        // "1.5a" typed into a coefficient keeps only digits. Typed into a mass it keeps "1,5",
        // with the point turned into a comma and the letter dropped.
        QTest::newRow("coeficiente") << "TextCoefReact" << "15";
        QTest::newRow("masa") << "TextMasaReact" << "1,5";
    }

    void filtros()
    {
        QFETCH(QString, caja);
        QFETCH(QString, texto);
        control<QLineEdit>(caja)->clear();
        teclear(caja, QStringLiteral("1.5a"));
        QCOMPARE(control<QLineEdit>(caja)->text(), texto);
    }

    void rechazoCero_data()
    {
        QTest::addColumn<QString>("caja");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<bool>("rechazado");
        // A box holding exactly "0" is refused when the focus leaves it. "0,0" and an empty box
        // pass at that point.
        QTest::newRow("coeficiente 0") << "TextCoefProd" << "0" << true;
        QTest::newRow("masa 0") << "TextMasaProd" << "0" << true;
        QTest::newRow("masa 0,0") << "TextMasaReact" << "0,0" << false;
        QTest::newRow("vacío") << "TextCoefReact" << "" << false;
    }

    void rechazoCero()
    {
        QFETCH(QString, caja);
        QFETCH(QString, valor);
        QFETCH(bool, rechazado);
        RegistroMensajes registro;
        // setText puts the value in without key filtering, so the leave check alone decides.
        control<QLineEdit>(caja)->setText(valor);
        clic(control(caja));
        // Moving to another box fires the leave check. A refusal shows "Error." and keeps the
        // focus in the box, and the text is never changed.
        clic(control(QStringLiteral("BoxFormulaEmpProd")));
        QCOMPARE(registro.textos(), rechazado ? QStringList{"Error."} : QStringList());
        QCOMPARE(foco(), rechazado ? caja : QStringLiteral("BoxFormulaEmpProd"));
        QCOMPARE(texto(caja), valor);
    }

    void borrar()
    {
        RegistroMensajes registro;
        rellenar({"H2O", "H2O", "1", "1", "10", "5"});
        clic(calcular());
        // Shows the help panel, so the test can check that Borrar hides it again.
        clic(control(QStringLiteral("Información")));
        clic(control(QStringLiteral("Borrar")));
        for (const char *nombre : {"BoxFormulaEmpReact", "BoxFormulaEmpProd", "TextCoefReact", "TextCoefProd",
                                   "TextMasaReact", "TextMasaProd", "LabelRendimiento"})
            QCOMPARE(texto(QString::fromLatin1(nombre)), QString());
        QVERIFY(calcular()->isEnabled());
        QVERIFY(!control(QStringLiteral("RichTextBox1"))->isVisible());
        QCOMPARE(foco(), QStringLiteral("BoxFormulaEmpReact"));
        // The theoretical mass from the earlier calculation is not cleared.
        QCOMPARE(texto("MasaTeoricaProducto"), QStringLiteral("10"));

        teclear(QStringLiteral("BoxFormulaEmpReact"), QStringLiteral("H2"));
        teclear(QStringLiteral("BoxFormulaEmpProd"), QStringLiteral("H2O"));
        teclear(QStringLiteral("TextMasaReact"), QStringLiteral("2"));
        teclear(QStringLiteral("TextMasaProd"), QStringLiteral("9"));
        registro.vaciar();
        clic(calcular());
        QCOMPARE(registro.textos(), QStringList());
        // Borrar also emptied the coefficients, so the calculation stops silently at the first
        // empty coefficient.
        QCOMPARE(foco(), QStringLiteral("TextCoefReact"));
    }

    void panelDeAyuda()
    {
        auto *panel = control<RichTextBox>(QStringLiteral("RichTextBox1"));
        QVERIFY(!panel->isVisible());
        // The panel already holds the yield formula while hidden.
        QVERIFY(panel->texto().contains(QStringLiteral("% de rendimiento  =  rendimiento real x 100 / rendimiento teórico")));
        clic(control(QStringLiteral("Información")));
        QVERIFY(panel->isVisible());
        clic(control(QStringLiteral("Información")));
        QVERIFY(!panel->isVisible());
        clic(control(QStringLiteral("Información")));
        RegistroMensajes registro;
        // Calling Calcular directly with the panel shown must hide it.
        f->Calcular();
        QVERIFY(!panel->isVisible());
    }
};

// Creates the application and runs every private slot as a test.
QTEST_MAIN(TestRendimiento)
#include "test_rendimiento.moc"

/*
 * Tests the quadratic equation tool in two ways: the solver function directly with extreme doubles
 * the keyboard cannot type, and the form through typed coefficients, clicks and the Tab key. Each
 * test slot gets a fresh form from init and closes it in cleanup. raices reads which result rows
 * are shown, so a test can check one root, two roots or none. Message texts are compared exactly
 * through RegistroMensajes, including their type.
 */
#include "ventanas_prueba.h"

#include "platform/Controles.h"
#include "platform/Mensajes.h"
#include "platform/RichTextBox.h"
#include "tools/Conversiones.h"
#include "tools/EcuacionCuadratica.h"
#include "tools/FormEcCuadratica.h"

#include <limits>

using EcuacionCuadratica::Caso;

// Registers Caso so it can be a QTest data column read back with QFETCH.
Q_DECLARE_METATYPE(Caso)

namespace {
// Expected message texts, compared exactly, so any change to the wording in the form must be made
// here too.
const QString SinSoluciones = QStringLiteral("Esta ecuación no posee soluciones reales.");
const QString DatosNoValidos = QStringLiteral("Datos no válidos");
const QString NoNumericos = QStringLiteral("Asegurese de introducir valores numéricos.");
const QString FaltaPrimero = QStringLiteral("Introduzca el valor del primer coeficiente.");
} // namespace

// Each slot runs against a new form opened in init, held in f, and closed in cleanup.
class TestEcCuadratica : public QObject
{
    Q_OBJECT

    FormEcCuadratica *f = nullptr;

    // The rows shown: empty, one root, or two roots.
    QStringList raices() const
    {
        // Row 1 counts only while Label1 is shown. Row 2 counts only when both Label7 and
        // Resultado2 are shown, and then Label8 must be shown too. The lambda wraps QVERIFY
        // because QVERIFY returns from the enclosing function on failure, which needs a void
        // function, and raices returns a list.
        QStringList r;
        if (!f->Label1->isHidden())
            r << f->Resultado1->text();
        if (!f->Label7->isHidden() && !f->Resultado2->isHidden()) {
            [&] { QVERIFY(!f->Label8->isHidden()); }();
            r << f->Resultado2->text();
        }
        return r;
    }

    // Types into the three boxes in order a, b, c, so a trailing "\r" in c presses Enter in the
    // last box and solves.
    void coeficientes(const QString &a, const QString &b, const QString &c)
    {
        Teclear(f->Texta, a);
        Teclear(f->Textb, b);
        Teclear(f->Textc, c);
    }

private Q_SLOTS:
    void initTestCase() { PrepararPruebas(); }

    void init() { QVERIFY((f = AbrirVentana<FormEcCuadratica>())); }
    void cleanup() { CerrarVentana<FormEcCuadratica>(); }

    // Cases the keyboard cannot type: the arithmetic at the ends of the doubles.
    void extremos_data()
    {
        // The largest finite double, used so that its products overflow to infinity or give NaN.
        constexpr double maximo = std::numeric_limits<double>::max();
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("b");
        QTest::addColumn<double>("c");
        QTest::addColumn<Caso>("caso");
        QTest::addColumn<double>("x1");
        // a x c vanishes: D is 0, yet -c / a is negative.
        QTest::newRow("subdesbordamiento") << 1e-200 << 0.0 << 1e-200 << Caso::SinSolucionesReales << 0.0;
        // 1e200 squared overflows to infinity, which is refused rather than reported as two roots.
        QTest::newRow("discriminante infinito") << 1.0 << 1e200 << 1.0 << Caso::DatosNoValidos << 0.0;
        // max squared minus four times max squared is infinity minus infinity, a NaN, so the data
        // are refused.
        QTest::newRow("discriminante indefinido") << maximo << maximo << maximo << Caso::DatosNoValidos << 0.0;
        // With a = 0 the single root -c / b is max / 1e-300, which overflows, so it is refused.
        QTest::newRow("raiz lineal infinita") << 0.0 << 1e-300 << maximo << Caso::DatosNoValidos << 0.0;
        // 4·a·c overflows, yet the row expects two roots with x1 = 1, since x² = 1e308 / 1e308 = 1
        // gives ±1.
        QTest::newRow("a x 4 infinito") << 1e308 << 0.0 << -1e308 << Caso::DosRaices << 1.0;
        // Negative zeros count as zero, so 0x² + 0x + 1 = 0 is refused like the positive-zero
        // case.
        QTest::newRow("menos cero") << -0.0 << -0.0 << 1.0 << Caso::DatosNoValidos << 0.0;
    }

    // x1 is only compared for the two-root case; in every other row it is only a placeholder 0.
    void extremos()
    {
        QFETCH(double, a);
        QFETCH(double, b);
        QFETCH(double, c);
        QFETCH(Caso, caso);
        QFETCH(double, x1);
        const EcuacionCuadratica::Solucion s = EcuacionCuadratica::Resolver(a, b, c);
        QCOMPARE(s.caso, caso);
        if (caso == Caso::DosRaices)
            QCOMPARE(s.x1, x1);
    }

    // The title pads with 22 spaces; Label3 holds the raised " 2" drawn over the gap in Label2.
    void diseno()
    {
        QCOMPARE(f->windowTitle(), QStringLiteral("Ecuación cuadrática") + QString(22, u' ') + QStringLiteral("Borvanta"));
        QCOMPARE(f->area()->size(), QSize(505, 231));
        QCOMPARE(f->Label2->text(), QStringLiteral("ax   + bx + c = 0"));
        QCOMPARE(f->Label3->text(), QStringLiteral(" 2"));
        QCOMPARE(QApplication::focusWidget(), f->Texta);
        QCOMPARE(raices(), QStringList());
        QVERIFY(f->RichTextBox1->isHidden());
        QVERIFY(f->RichTextBox1->texto().contains(QStringLiteral("equilibrio químico")));
        // Tab order: the three boxes, Información, Calcular, Borrar.
        QStringList orden;
        // The focused control's name is recorded before each of six Tab presses, so the list
        // starts with the initial focus.
        for (int i = 0; i < 6; ++i) {
            orden << QApplication::focusWidget()->objectName();
            PulsarTecla(f, Qt::Key_Tab);
        }
        QCOMPARE(orden, (QStringList{"Texta", "Textb", "Textc", "Información", "Calcular", "Borrar"}));
    }

    void resolver_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<QString>("c");
        QTest::addColumn<QStringList>("resultado");
        QTest::addColumn<QString>("mensaje");

        QTest::newRow("1 -3 2") << "1" << "-3" << "2" << QStringList{"2", "1"} << "";
        QTest::newRow("1 5 6") << "1" << "5" << "6" << QStringList{"-2", "-3"} << "";
        // 1 ± √2 rounded to three decimals, shown with a comma.
        QTest::newRow("1 -2 -1") << "1" << "-2" << "-1" << QStringList{"2,414", "-0,414"} << "";
        // A zero discriminant still fills both rows with the same root.
        QTest::newRow("D = 0") << "1" << "2" << "1" << QStringList{"-1", "-1"} << "";
        QTest::newRow("lineal") << "0" << "2" << "-4" << QStringList{"2"} << "";
        QTest::newRow("lineal cero") << "0" << "3" << "0" << QStringList{"0"} << "";
        QTest::newRow("0 0 5") << "0" << "0" << "5" << QStringList{} << DatosNoValidos;
        QTest::newRow("0 0 0") << "0" << "0" << "0" << QStringList{} << DatosNoValidos;
        QTest::newRow("-0 0 0") << "-0" << "0" << "0" << QStringList{} << DatosNoValidos;
        // Unlike "D = 0" above, x² = 0 shows a single row with 0.
        QTest::newRow("1 0 0") << "1" << "0" << "0" << QStringList{"0"} << "";
        QTest::newRow("-1 0 0") << "-1" << "0" << "0" << QStringList{"0"} << "";
        // 2x² − x = 0 factors to x(2x − 1), giving 0,5 and 0.
        QTest::newRow("2 -1 0") << "2" << "-1" << "0" << QStringList{"0,5", "0"} << "";
        QTest::newRow("1 0 -2") << "1" << "0" << "-2" << QStringList{"1,414", "-1,414"} << "";
        QTest::newRow("16 0 -1") << "16" << "0" << "-1" << QStringList{"0,25", "-0,25"} << "";
        // Halves away from zero on both sides.
        QTest::newRow("256 0 -1") << "256" << "0" << "-1" << QStringList{"0,063", "-0,063"} << "";
        // Both "." and "," are read as decimal points: D = 0,0625 + 6 = 6,0625, √D ≈ 2,4622, and
        // (0,25 ± 2,4622) / 1 gives 2,712 and −2,212.
        QTest::newRow("decimales") << "0.5" << "-0,25" << "-3" << QStringList{"2,712", "-2,212"} << "";
        QTest::newRow("1 0 4") << "1" << "0" << "4" << QStringList{} << SinSoluciones;
        QTest::newRow("1 1 1") << "1" << "1" << "1" << QStringList{} << SinSoluciones;
        // A minus sign inside the number, a lone minus, or two commas are not numbers.
        QTest::newRow("1-2") << "1" << "1-2" << "1" << QStringList{} << NoNumericos;
        QTest::newRow("menos solo") << "-" << "1" << "1" << QStringList{} << NoNumericos;
        QTest::newRow("dos comas") << "1" << "1" << "1,2," << QStringList{} << NoNumericos;
    }

    // Each row types its coefficients and clicks Calcular, then compares the shown rows and any
    // message, which must be of the simple type.
    void resolver()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(QString, c);
        QFETCH(QStringList, resultado);
        QFETCH(QString, mensaje);
        RegistroMensajes mensajes;
        coeficientes(a, b, c);
        Pulsar(f->Calcular);
        QCOMPARE(raices(), resultado);
        QCOMPARE(mensajes.textos(), mensaje.isEmpty() ? QStringList() : QStringList{mensaje});
        if (!mensaje.isEmpty())
            QCOMPARE(mensajes.mensajes().first().tipo, TipoMensaje::Simple);
    }

    // Any key hides the result; Enter solves again.
    void teclaOcultaEIntroResuelve()
    {
        // Focus goes to Textb, which holds "-3", and '0' is added, so b becomes −30. Then x² − 30x
        // + 2 has D = 892, √D ≈ 29,866, and (30 ± 29,866) / 2 gives 29,933 and 0,067. The results
        // vanish on key press, before the release.
        coeficientes(QStringLiteral("1"), QStringLiteral("-3"), QStringLiteral("2\r"));
        QCOMPARE(raices(), (QStringList{"2", "1"}));
        f->Textb->setFocus();
        QTest::keyPress(f->windowHandle(), '0');
        QCOMPARE(raices(), QStringList());
        QCOMPARE(f->Resultado1->text(), QString());
        QCOMPARE(f->Resultado2->text(), QString());
        QTest::keyRelease(f->windowHandle(), '0');
        PulsarTecla(f, Qt::Key_Return);
        QCOMPARE(raices(), (QStringList{"29,933", "0,067"}));
        // Two rows, then one: the second row goes.
        f->Texta->setText(QStringLiteral("0"));
        // With a = 0 the equation −30x + 2 = 0 has the single root 2 / 30 ≈ 0,067.
        Teclear(f->Textb, QStringLiteral("\r"));
        QCOMPARE(raices(), (QStringList{"0,067"}));
        QVERIFY(f->Label8->isHidden());
        QVERIFY(f->Resultado2->isHidden());
    }

    void filtro()
    {
        // The filter turns "." into ",", drops the letter and keeps the minus.
        Teclear(f->Texta, QStringLiteral("0.5x-"));
        QCOMPARE(f->Texta->text(), QStringLiteral("0,5-"));
    }

    // The first empty box is named and gets the focus; a text that is no number keeps it.
    void comprobaciones()
    {
        // Enter in Textc while Texta and Textb are empty names the first coefficient and sends the
        // focus to Texta.
        RegistroMensajes mensajes;
        Teclear(f->Textc, QStringLiteral("1\r"));
        QCOMPARE(mensajes.textos(), QStringList{FaltaPrimero});
        QCOMPARE(QApplication::focusWidget(), f->Texta);
        mensajes.vaciar();
        Teclear(f->Texta, QStringLiteral("2"));
        Pulsar(f->Calcular);
        QCOMPARE(mensajes.textos(), QStringList{"Introduzca el valor del segundo coeficiente."});
        QCOMPARE(QApplication::focusWidget(), f->Textb);
        mensajes.vaciar();
        f->Textc->clear();
        Teclear(f->Textb, QStringLiteral("3\r"));
        QCOMPARE(mensajes.textos(), QStringList{"Introduzca el valor del tercer coeficiente."});
        QCOMPARE(QApplication::focusWidget(), f->Textc);
        mensajes.vaciar();
        Teclear(f->Textc, QStringLiteral("1"));
        // A minus typed into Textb leaves a text that is no number, and the focus stays on Textb.
        Teclear(f->Textb, QStringLiteral("-\r"));
        QCOMPARE(mensajes.textos(), QStringList{NoNumericos});
        QCOMPARE(QApplication::focusWidget(), f->Textb);
    }

    // Información toggles the panel. Both Calcular and Borrar hide it, and Borrar also empties the
    // results and all three boxes, then puts the focus in Texta.
    void panelYBorrar()
    {
        coeficientes(QStringLiteral("1"), QStringLiteral("5"), QStringLiteral("6\r"));
        Pulsar(f->Informacion);
        QVERIFY(f->RichTextBox1->isVisible());
        Pulsar(f->Informacion);
        QVERIFY(f->RichTextBox1->isHidden());
        Pulsar(f->Informacion);
        // Solving hides the panel.
        Pulsar(f->Calcular);
        QVERIFY(f->RichTextBox1->isHidden());
        QCOMPARE(raices(), (QStringList{"-2", "-3"}));
        Pulsar(f->Informacion);
        Pulsar(f->Borrar);
        QVERIFY(f->RichTextBox1->isHidden());
        QCOMPARE(raices(), QStringList());
        QCOMPARE(f->Resultado1->text(), QString());
        for (CajaTexto *c : {f->Texta, f->Textb, f->Textc})
            QCOMPARE(c->text(), QString());
        QCOMPARE(QApplication::focusWidget(), f->Texta);
    }
};

// QTEST_MAIN builds the application and runs every private slot in order. The moc include that
// follows supplies the meta-object code for the Q_OBJECT class declared in this .cpp.
QTEST_MAIN(TestEcCuadratica)
#include "test_eccuadratica.moc"

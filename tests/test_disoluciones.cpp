// The solutions calculator: its amounts by case, and its window driven by keys and clicks.

#include "ventanas_prueba.h"
#include "mensajes_prueba.h"

#include "calculators/CalculoDisoluciones.h"
#include "calculators/FormDisoluciones.h"
#include "calculators/ParserFormula.h"
#include "chem/Calculos.h"
#include "chem/TextoNumerico.h"
#include "platform/Controles.h"
#include "platform/Mensajes.h"
#include "platform/RichTextBox.h"
#include "platform/Teclado.h"

#include <QApplication>
#include <QTest>
#include <QTextBlock>

using namespace CalculoDisoluciones;
// Registers Modo and Falla so they can be QTest data columns and be read back with QFETCH.
Q_DECLARE_METATYPE(Modo)
Q_DECLARE_METATYPE(Falla)

namespace {

// Builds an expected message record of error type from UTF-8 text, for the expected-message lists
// in mensajes_data.
RegistroMensajes::Mensaje Error(const char *texto)
{
    return {TipoMensaje::Error, QString::fromUtf8(texto)};
}

// Same as Error but for the simple message type, which mensajes_data expects for an unknown
// formula symbol.
RegistroMensajes::Mensaje Simple(const char *texto)
{
    return {TipoMensaje::Simple, QString::fromUtf8(texto)};
}

}

// Each slot runs on a new form opened in init into f, with w as its native window, and closed in
// cleanup. Helpers find controls by object name, read or set their text, and drive them with
// clicks and keys.
class TestDisoluciones : public QObject
{
    Q_OBJECT

    FormDisoluciones *f = nullptr;
    // Native window of the form; filtro sends QTest key clicks to it directly.
    QWindow *w = nullptr;

    // Looks up a child of the form by object name through Control, as a QWidget unless another
    // type is given.
    template <class T = QWidget>
    T *control(const char *nombre) const
    {
        return Control<T>(f, QString::fromUtf8(nombre));
    }

    // Tries line edit, then Combo, then RichTextBox; any other name must be a QLabel, which
    // control then looks up.
    QString texto(const char *nombre) const
    {
        if (auto *caja = f->findChild<QLineEdit *>(QString::fromUtf8(nombre)))
            return caja->text();
        if (auto *combo = f->findChild<Combo *>(QString::fromUtf8(nombre)))
            return combo->text();
        if (auto *rtb = f->findChild<RichTextBox *>(QString::fromUtf8(nombre)))
            return rtb->texto();
        return control<QLabel>(nombre)->text();
    }

    // Four strings in fixed order: value and unit of row 1, then value and unit of row 2. An empty
    // row gives two empty strings, matching the four-item lists in the data tables.
    QStringList resultados() const
    {
        return {texto("LabelResultado"), texto("UnidadResul"), texto("LabelResultado2"), texto("UnidadResul2")};
    }

    // Object name of the focused control, compared with names such as "TextPm".
    static QString foco() { return NombreDelFoco(); }

    // Presses the control, then runs EntregarTeclas before returning, so the caller's checks come
    // after that step.
    static void clic(QWidget *c)
    {
        Pulsar(c);
        EntregarTeclas();
    }

    // Keys typed into a control after a click on it; "\r" is Enter, "\b" Backspace.
    void teclear(QWidget *c, const QString &teclas)
    {
        // The click moves the focus, and TeclearEnFoco types into whatever has the focus. If
        // handling a key moves the focus elsewhere, the remaining keys follow it.
        clic(c);
        TeclearEnFoco(f, teclas);
    }

    // Sets text directly, without key events. The line-edit branch runs only when no Combo has
    // that name, so a Combo always goes through its own setText. Any other name is taken as a
    // RichTextBox.
    void poner(const char *nombre, const QString &t)
    {
        if (auto *caja = f->findChild<QLineEdit *>(QString::fromUtf8(nombre)); caja && !f->findChild<Combo *>(QString::fromUtf8(nombre)))
            caja->setText(t);
        else if (auto *combo = f->findChild<Combo *>(QString::fromUtf8(nombre)))
            combo->setText(t);
        else
            control<RichTextBox>(nombre)->ponerTexto(t);
    }

private Q_SLOTS:
    // Runs once, before the first test.
    void initTestCase() { PrepararPruebas(); }

    // The amounts by case, from the values of the boxes and the indexes of the lists.
    void calculo_data()
    {
        // The order of the columns must match the order of the << chain in fila.
        QTest::addColumn<Modo>("modo");
        QTest::addColumn<double>("pm");
        QTest::addColumn<double>("densidad");
        QTest::addColumn<double>("inicial");
        QTest::addColumn<int>("unidadInicial");
        QTest::addColumn<double>("deseada");
        QTest::addColumn<int>("unidadDeseada");
        QTest::addColumn<double>("volumen");
        QTest::addColumn<int>("unidadVolumen");
        QTest::addColumn<Falla>("falla");
        QTest::addColumn<QStringList>("filas");

        // Unit indexes used below, as the row names show. For the desired concentration, 0 M, 1
        // mM, 2 uM, 3 %, 4 g/l and 5 mg/l. For the stock, 0 M, 3 g/l and 4 mg/l. For the volume, 0
        // l, 1 ml and 2 ul. −1 means no unit chosen.
        const Modo S = Modo::Solido, L = Modo::Liquido, D = Modo::Disolucion;
        const Falla ok = Falla::Ninguna;
        auto fila = [](const char *nombre, Modo m, double pm, double d, double ci, int ui, double cf, int uf,
                       double v, int uv, Falla falla, QStringList filas) {
            QTest::newRow(nombre) << m << pm << d << ci << ui << cf << uf << v << uv << falla << filas;
        };
        // 1 mol/l × 0,5 l × 40 g/mol = 20 g; a solid gives no second row.
        fila("sólido 1 M 500 ml", S, 40, 0, 0, -1, 1, 0, 500, 1, ok, {"20", "g", "", ""});
        // A liquid adds its volume as mass ÷ density: 20 g ÷ 1 = 20 ml. With density 0,8 it is 25
        // ml.
        fila("líquido densidad 1", L, 40, 1, 0, -1, 1, 0, 500, 1, ok, {"20", "g", "20", "ml"});
        fila("líquido densidad 0,8", L, 40, 0.8, 0, -1, 1, 0, 500, 1, ok, {"20", "g", "25", "ml"});
        // Dilution keeps C1·V1 = C2·V2: 1 M × 500 ml ÷ 2 M = 250 ml of stock.
        fila("de 2 M a 1 M", D, 40, 0, 2, 0, 1, 0, 500, 1, ok, {"250", "ml", "", ""});
        // 5 % is 5 g per 100 ml, so 500 ml needs 25 g.
        fila("5 % sólido", S, 40, 0, 0, -1, 5, 3, 500, 1, ok, {"25", "g", "", ""});
        // 5 % is 50 g/l, and 500 ml × 50 ÷ 100 = 250 ml. From 20 g/l the desired solution would be
        // stronger than the stock.
        fila("5 % de 100 g/l", D, 40, 0, 100, 3, 5, 3, 500, 1, ok, {"250", "ml", "", ""});
        fila("5 % de 20 g/l", D, 40, 0, 20, 3, 5, 3, 500, 1, Falla::ConcentracionMayor, {"", "", "", ""});
        // 0,1 M × 40 g/mol = 4 g/l, and 500 × 4 ÷ 40 = 50 ml. The next row makes the same
        // conversion the other way round.
        fila("0,1 M de 40 g/l", D, 40, 0, 40, 3, 0.1, 0, 500, 1, ok, {"50", "ml", "", ""});
        fila("4 g/l de 1 M", D, 40, 0, 1, 0, 4, 4, 500, 1, ok, {"50", "ml", "", ""});
        fila("1 mg/l de 2 mg/l", D, 40, 0, 2, 4, 1, 5, 500, 1, ok, {"250", "ml", "", ""});
        // Equal concentrations need the whole volume of stock.
        fila("igual a la de partida", D, 40, 0, 1, 0, 1, 0, 500, 1, ok, {"500", "ml", "", ""});
        fila("2 M de 1 M", D, 40, 0, 1, 0, 2, 0, 500, 1, Falla::ConcentracionMayor, {"", "", "", ""});
        fila("2 g/l de 1 g/l", D, 40, 0, 1, 3, 2, 4, 500, 1, Falla::ConcentracionMayor, {"", "", "", ""});
        // Across families the comparison uses the molar mass: 1 M × 40 = 40 g/l, which is below 41
        // g/l and above 39 g/l.
        fila("41 g/l de 1 M", D, 40, 0, 1, 0, 41, 4, 500, 1, Falla::ConcentracionMayor, {"", "", "", ""});
        fila("1 M de 39 g/l", D, 40, 0, 39, 3, 1, 0, 500, 1, Falla::ConcentracionMayor, {"", "", "", ""});
        // These rows fix where the mass unit changes. 1000 g stays in g and 1500 g becomes 1,5 kg.
        // 0,9 g stays in g and 0,5 g becomes 500 mg. The same holds one step down, from mg to ug.
        fila("1000 g/l", S, 40, 0, 0, -1, 1000, 4, 1, 0, ok, {"1000", "g", "", ""});
        fila("1500 g/l", S, 40, 0, 0, -1, 1500, 4, 1, 0, ok, {"1,5", "kg", "", ""});
        fila("0,9 g/l", S, 40, 0, 0, -1, 0.9, 4, 1, 0, ok, {"0,9", "g", "", ""});
        fila("0,5 g/l", S, 40, 0, 0, -1, 0.5, 4, 1, 0, ok, {"500", "mg", "", ""});
        fila("0,9 mg/l", S, 40, 0, 0, -1, 0.9, 5, 1, 0, ok, {"0,9", "mg", "", ""});
        fila("0,5 mg/l", S, 40, 0, 0, -1, 0.5, 5, 1, 0, ok, {"500", "ug", "", ""});
        // 1 M × 1 ul × 40 g/mol = 40 ug, and at density 1 that is 40 nl.
        fila("1 l de 1 M en ul", L, 40, 1, 0, -1, 1, 0, 1, 2, ok, {"40", "ug", "40", "nl"});
        // 20 M × 2 l × 40 = 1600 g = 1,6 kg. Divided by 0,8 that is 2000 ml, shown as 2 l.
        fila("2 l de líquido", L, 40, 0.8, 0, -1, 20, 0, 2, 0, ok, {"1,6", "kg", "2", "l"});
        // A zero amount is written as "0" in the smallest unit, ug for mass and nl for volume, not
        // as a failure.
        fila("volumen 0 sólido", S, 40, 0, 0, -1, 1, 0, 0, 1, ok, {"0", "ug", "", ""});
        fila("volumen 0 líquido", L, 40, 1, 0, -1, 1, 0, 0, 1, ok, {"0", "ug", "0", "nl"});
        fila("volumen 0 disolución", D, 40, 0, 1, 0, 1, 0, 0, 1, ok, {"0", "nl", "", ""});
        fila("1 uM de 1 M en 500 ml", D, 40, 0, 1, 0, 1, 2, 500, 1, ok, {"500", "nl", "", ""});
        fila("1 mM de 1 M en 500 ml", D, 40, 0, 1, 0, 1, 1, 500, 1, ok, {"500", "ul", "", ""});
        // A unit index of −1, for the stock or the volume, gives a zero result here rather than a
        // failure.
        fila("unidad de partida escrita", D, 40, 0, 1, -1, 1, 0, 500, 1, ok, {"0", "nl", "", ""});
        fila("unidad de volumen escrita", S, 40, 0, 0, -1, 1, 0, 500, -1, ok, {"0", "ug", "", ""});
        // In molar mode a zero molar mass just gives zero mass. Only conversions between molar and
        // mass units divide by it, and those fail below.
        fila("masa molecular 0 en molar", S, 0, 0, 0, -1, 1, 0, 500, 1, ok, {"0", "ug", "", ""});
        // Zero divisors and overflow stop without a result.
        fila("densidad 0,0", L, 40, 0, 0, -1, 1, 0, 500, 1, Falla::DensidadCero, {"", "", "", ""});
        // A zero stock divides the volume, whether it is given in M or in g/l.
        fila("partida 0,0 M", D, 40, 0, 0, 0, 1, 0, 500, 1, Falla::ConcInicialCero, {"", "", "", ""});
        fila("partida 0,0 g/l con %", D, 40, 0, 0, 3, 5, 3, 500, 1, Falla::ConcInicialCero, {"", "", "", ""});
        fila("masa molecular 0, g/l de M", D, 0, 0, 1, 0, 4, 4, 500, 1, Falla::MasaMolecularCero, {"", "", "", ""});
        fila("masa molecular 0, M de g/l", D, 0, 0, 40, 3, 0.1, 0, 500, 1, Falla::MasaMolecularCero, {"", "", "", ""});
        fila("masa molecular 0, % de M", D, 0, 0, 1, 0, 5, 3, 500, 1, Falla::MasaMolecularCero, {"", "", "", ""});
        // M from M needs no molar mass, so 0 is accepted: 1 × 500 ÷ 2 = 250 ml.
        fila("masa molecular 0, M de M", D, 0, 0, 2, 0, 1, 0, 500, 1, ok, {"250", "ml", "", ""});
        // 1e300 × 1e300 overflows the double range.
        fila("masa desbordada", S, 1e300, 0, 0, -1, 1e300, 0, 1, 0, Falla::FueraDeRango, {"", "", "", ""});
        // A density of 1e-310 is subnormal, and dividing 1e300 g by it overflows the volume.
        fila("volumen líquido desbordado", L, 40, 1e-310, 0, -1, 1e300, 4, 1, 0, Falla::FueraDeRango, {"", "", "", ""});
    }

    // Copies every column into a Datos, then compares the failure and the four result strings.
    void calculo()
    {
        Datos d;
        QFETCH(Modo, modo);
        d.modo = modo;
        QFETCH(double, pm);
        d.masaMolecular = pm;
        QFETCH(double, densidad);
        d.densidad = densidad;
        QFETCH(double, inicial);
        d.concInicial = inicial;
        QFETCH(int, unidadInicial);
        d.unidadConcInicial = unidadInicial;
        QFETCH(double, deseada);
        d.concFinal = deseada;
        QFETCH(int, unidadDeseada);
        d.unidadConcFinal = unidadDeseada;
        QFETCH(double, volumen);
        d.volumen = volumen;
        QFETCH(int, unidadVolumen);
        d.unidadVolumen = unidadVolumen;
        QFETCH(Falla, falla);
        QFETCH(QStringList, filas);

        const Resultado r = Calcular(d);
        QCOMPARE(r.falla, falla);
        QCOMPARE(QStringList({r.fila1.valor, r.fila1.unidad, r.fila2.valor, r.fila2.unidad}), filas);
    }

    // The checks of the texts, where several boxes are at fault: the first in order.
    void comprobaciones_data()
    {
        // Runs on Entradas, the raw texts before conversion.
        QTest::addColumn<Modo>("modo");
        QTest::addColumn<QStringList>("textos"); // TextPm, TextConcFinal, TextVolumen, TextDensidad,
                                                 // TextConcInicial, ComboConcInicial
        QTest::addColumn<QString>("aviso");
        QTest::addColumn<QString>("foco");
        const Modo S = Modo::Solido, L = Modo::Liquido, D = Modo::Disolucion;
        const QString deseada = QStringLiteral("Introduzca la concentración de la disolución deseada.");
        // In dilution mode the density is not read, so a lone "," there passes.
        QTest::newRow("todo válido") << D << QStringList{"40", "1", "500", ",", "1", "M"} << "" << "";
        // A solid ignores density, stock and stock unit, however invalid they are.
        QTest::newRow("sólido sin densidad") << S << QStringList{"40", "1", "500", ",", ",", ""} << "" << "";
        // Empty boxes are reported before texts that are no number. Here the empty desired
        // concentration beats the "," in the molar mass, and in the rows below the empty volume
        // and the empty mass win the same way.
        QTest::newRow("deseada y volumen vacíos") << S << QStringList{",", "", "", "", "", ""}
            << "Introduzca la concentración de la dsolución deseada." << "TextConcFinal";
        QTest::newRow("volumen vacío antes que masa") << S << QStringList{",", ",", "", "", "", ""}
                                                      << "Introduzca el volumen." << "TextVolumen";
        QTest::newRow("masa antes que deseada") << S << QStringList{"", ",", ",", "", "", ""}
                                                << "Introduzca la masa molecular." << "TextPm";
        QTest::newRow("deseada antes que volumen") << S << QStringList{"40", ",", ",", "", "", ""} << deseada
                                                   << "TextConcFinal";
        // A liquid needs a density. The stock unit "m" matters only in dilution mode.
        QTest::newRow("líquido sin densidad") << L << QStringList{"40", "1", "500", "", "1", "m"}
            << "Introduzca la densidad de la disolución de partida." << "TextDensidad";
        // The stock value is checked before its unit, so "," is reported while "m" is not.
        QTest::newRow("partida antes que su unidad") << D << QStringList{"40", "1", "500", "1", ",", "m"}
            << "Introduzca la concentración de la disolución de partida." << "TextConcInicial";
        // indexOf is case-sensitive, so "g/L" gives −1 and counts as no unit.
        QTest::newRow("unidad en minúsculas") << D << QStringList{"40", "1", "500", "1", "1", "g/L"}
            << "Selecione unidad para la disolución de partida." << "ComboConcInicial";
    }

    // The text checks run first. Calcular runs only when they pass, since a Fallo that converts to
    // false means no failure. The desired unit is fixed at 0 (M) and the volume unit at 1 (ml).
    void comprobaciones()
    {
        QFETCH(Modo, modo);
        QFETCH(QStringList, textos);
        QFETCH(QString, aviso);
        QFETCH(QString, foco);
        Entradas e;
        e.modo = modo;
        e.masaMolecular = textos[0];
        e.concFinal = textos[1];
        e.unidadConcFinal = 0;
        e.volumen = textos[2];
        e.unidadVolumen = 1;
        e.densidad = textos[3];
        e.concInicial = textos[4];
        e.textoConcInicial = textos[5];
        // −1 when the text is not one of the stock units.
        e.unidadConcInicial = UnidadesConcInicial().indexOf(textos[5]);
        Fallo fallo = ComprobarCantidades(e);
        if (!fallo)
            fallo = Calcular(e).fallo;
        QCOMPARE(fallo.aviso.texto, aviso);
        // An empty text must come with the Ninguno type, and any message with the error type.
        QCOMPARE(fallo.aviso.tipo, aviso.isEmpty() ? TipoAviso::Ninguno : TipoAviso::MensajeError);
        QCOMPARE(fallo.foco, foco);
    }

    void init()
    {
        // The extra parentheses let QVERIFY take the assignment as its condition. A fresh form and
        // window are set before every slot.
        QVERIFY((f = AbrirVentana<FormDisoluciones>()));
        w = f->windowHandle();
    }

    void cleanup()
    {
        CerrarVentana<FormDisoluciones>();
        // After closing, no instance may remain, so the next slot's init opens a new form.
        QVERIFY(!FormDisoluciones::Instancia());
    }

    void apertura()
    {
        QVERIFY(control<Opcion>("OptionSolido")->isChecked());
        QCOMPARE(resultados(), QStringList({"", "", "", ""}));
        QCOMPARE(QStringList({texto("ComboConcInicial"), texto("ComboConcFinal"), texto("ComboVolumen")}),
                 QStringList({"M", "M", "ml"}));
        // The desired unit list has seven entries; six of them are used in calculo_data.
        QCOMPARE(control<Combo>("ComboConcFinal")->count(), 7);
        QCOMPARE(QStringList({texto("TextDensidad"), texto("TextConcInicial"), texto("TextConcFinal"),
                              texto("TextVolumen"), texto("RTBFormula"), texto("TextPm")}),
                 QStringList({"1,00", "1", "1", "500", "", ""}));
        QCOMPARE(foco(), QStringLiteral("RTBFormula"));
        // The title pads 38 spaces between the two words.
        QCOMPARE(f->windowTitle(), QStringLiteral("Disoluciones") + QString(38, u' ') + QStringLiteral("Borvanta"));
    }

    // Enter in a number box calculates, in each mode, and the result stays shown.
    void calculoPorIntro_data()
    {
        // Each row picks a mode, clears one box and types into it, ending with Enter. "0.5" as 0,5
        // M × 0,5 l × 40 gives 10 g, and 1500 ml gives 1 × 1,5 × 40 = 60 g.
        QTest::addColumn<QString>("opcion");
        QTest::addColumn<QString>("caja");
        QTest::addColumn<QString>("teclas");
        QTest::addColumn<QStringList>("filas");
        QTest::newRow("sólido") << "OptionSolido" << "TextPm" << "40\r" << QStringList{"20", "g", "", ""};
        QTest::newRow("líquido") << "OptionLiquido" << "TextDensidad" << "0.8\r"
                                 << QStringList{"20", "g", "25", "ml"};
        QTest::newRow("disolución") << "OptionDisol" << "TextConcInicial" << "2\r"
                                    << QStringList{"250", "ml", "", ""};
        QTest::newRow("concentración") << "OptionSolido" << "TextConcFinal" << "0.5\r"
                                       << QStringList{"10", "g", "", ""};
        QTest::newRow("volumen") << "OptionSolido" << "TextVolumen" << "1500\r"
                                 << QStringList{"60", "g", "", ""};
    }

    void calculoPorIntro()
    {
        QFETCH(QString, opcion);
        QFETCH(QString, caja);
        QFETCH(QString, teclas);
        QFETCH(QStringList, filas);
        RegistroMensajes registro;
        // The molar mass is typed first unless the box under test is TextPm, whose own row types
        // 40.
        if (caja != QLatin1String("TextPm"))
            teclear(control("TextPm"), QStringLiteral("40"));
        clic(control(opcion.toUtf8()));
        // Clearing removes the default text, so the keys make up the whole value.
        control<QLineEdit>(caja.toUtf8())->clear();
        teclear(control(caja.toUtf8()), teclas);
        QCOMPARE(registro.textos(), QStringList());
        QCOMPARE(resultados(), filas);
    }

    // The formula wins over the molar mass box; Enter in the formula box empties it.
    void formula()
    {
        // Typing a formula empties the molar mass box. Calcular then fills it with the formula's
        // mass, rounded to three decimals and written as TextoNumerico writes numbers.
        RegistroMensajes registro;
        teclear(control("TextPm"), QStringLiteral("40"));
        teclear(control("RTBFormula"), QStringLiteral("NaCl"));
        QCOMPARE(texto("TextPm"), QString());
        auto *rtb = control<RichTextBox>("RTBFormula");
        // The formula box keeps the focus when Calcular is clicked.
        rtb->setFocus();
        clic(control("cbCalcular"));
        const double masa = ParserFormula::Analizar(QStringLiteral("NaCl")).masa;
        QCOMPARE(texto("TextPm"), TextoNumerico::Escribir(Calculos::Redondeo(masa, 3)));
        QCOMPARE(texto("UnidadResul"), QStringLiteral("g"));
        QCOMPARE(registro.textos(), QStringList());

        // Enter in the formula box empties the formula, the results and the molar mass, and shows
        // no message.
        teclear(rtb, QStringLiteral("\r"));
        QCOMPARE(rtb->texto(), QString());
        QCOMPARE(resultados(), QStringList({"", "", "", ""}));
        QCOMPARE(texto("TextPm"), QString());
        QCOMPARE(registro.textos(), QStringList());

        // The two boxes exclude each other: typing in either empties the other.
        teclear(control("TextPm"), QStringLiteral("4"));
        teclear(rtb, QStringLiteral("H2O"));
        QCOMPARE(texto("TextPm"), QString());
        teclear(control("TextPm"), QStringLiteral("1"));
        QCOMPARE(rtb->texto(), QString());
    }

    // Digits go in at 8 points, other characters at 14.
    void tamanoDeLaFormula()
    {
        auto *rtb = control<RichTextBox>("RTBFormula");
        teclear(rtb, QStringLiteral("H2O"));
        QCOMPARE(rtb->texto(), QStringLiteral("H2O"));
        QList<qreal> tamanos;
        // A cursor's charFormat is that of the character before its position, so positions 1 to 3
        // read H, 2 and O.
        for (int i = 1; i <= 3; ++i) {
            QTextCursor cursor(rtb->document());
            cursor.setPosition(i);
            tamanos << cursor.charFormat().fontPointSize();
        }
        QCOMPARE(tamanos, QList<qreal>({14, 8, 14}));
    }

    // Each check in its order, its message and where the focus goes.
    void mensajes_data()
    {
        // textos holds pairs of control name and text, set with poner before the click. esperados
        // lists every message in order. pm is the molar mass text expected afterwards.
        QTest::addColumn<QString>("opcion");
        QTest::addColumn<QStringList>("textos"); // pares de control y texto
        QTest::addColumn<QList<RegistroMensajes::Mensaje>>("esperados");
        QTest::addColumn<QString>("focoFinal");
        QTest::addColumn<QString>("pm");

        auto fila = [](const char *nombre, const char *opcion, QStringList textos,
                       QList<RegistroMensajes::Mensaje> esperados, const char *focoFinal, const char *pm) {
            QTest::newRow(nombre) << QString::fromUtf8(opcion) << textos << esperados
                                  << QString::fromUtf8(focoFinal) << QString::fromUtf8(pm);
        };
        fila("sin fórmula ni masa", "OptionSolido", {},
             {Error("Introduzca la fórmula molecular o la masa molecular.")}, "RTBFormula", "");
        // A bad formula does not stop the remaining checks. It writes "0" into the molar mass box,
        // and the empty desired concentration still gets its own message.
        fila("fórmula con un número delante", "OptionSolido", {"RTBFormula", "2H", "TextConcFinal", ""},
             {Error("Introduzca la fórmula molecular correcta."),
              Error("Introduzca la concentración de la dsolución deseada.")}, "TextConcFinal", "0");
        // An unknown symbol gives a simple message instead of an error and stops there.
        fila("símbolo desconocido", "OptionSolido", {"RTBFormula", "Hx"},
             {Simple("Introduzca la fórmula molecular correcta.")}, "RTBFormula", "0");
        // "H" puts 1,008 into the molar mass box even though the volume check then fails.
        fila("fórmula y sin volumen", "OptionSolido", {"RTBFormula", "H", "TextVolumen", ""},
             {Error("Introduzca el volumen.")}, "TextVolumen", "1,008");
        fila("masa no numérica", "OptionSolido", {"TextPm", ","},
             {Error("Introduzca la masa molecular.")}, "TextPm", ",");
        fila("concentración no numérica", "OptionSolido", {"TextPm", "40", "TextConcFinal", ","},
             {Error("Introduzca la concentración de la disolución deseada.")}, "TextConcFinal", "40");
        // A volume that is no number gets the generic "Valor no válido." instead of the volume
        // message.
        fila("volumen no numérico", "OptionSolido", {"TextPm", "40", "TextVolumen", "1,,"},
             {Error("Valor no válido.")}, "TextVolumen", "40");
        fila("densidad no numérica", "OptionLiquido", {"TextPm", "40", "TextDensidad", ""},
             {Error("Introduzca la densidad de la disolución de partida.")}, "TextDensidad", "40");
        fila("partida no numérica", "OptionDisol", {"TextPm", "40", "TextConcInicial", ","},
             {Error("Introduzca la concentración de la disolución de partida.")}, "TextConcInicial", "40");
        fila("unidad de partida", "OptionDisol", {"TextPm", "40", "ComboConcInicial", "m"},
             {Error("Selecione unidad para la disolución de partida.")}, "ComboConcInicial", "40");
        // The focus goes to the stock box, not the desired one, and the results shown before are
        // kept, as the check at the end verifies.
        fila("más concentrada que la de partida", "OptionDisol", {"TextPm", "40", "TextConcFinal", "2"},
             {Error("La concentración de la disolución deseada no puede ser mayor que la de partida.")},
             "TextConcInicial", "40");
        // "0,0" passes the text checks, then fails as a zero divisor with "Error.", just as a zero
        // stock does.
        fila("densidad 0,0", "OptionLiquido", {"TextPm", "40", "TextDensidad", "0,0"},
             {Error("Error.")}, "TextDensidad", "40");
        fila("partida 0,0", "OptionDisol", {"TextPm", "40", "TextConcInicial", "0,0"},
             {Error("Error.")}, "TextConcInicial", "40");
        // With stock in g/l and desired in M, the zero molar mass is needed to convert, so it
        // fails with the focus on TextPm.
        fila("masa molecular 0 entre familias", "OptionDisol",
             {"TextPm", "0", "ComboConcInicial", "g/l"}, {Error("Error.")}, "TextPm", "0");
    }

    void mensajes()
    {
        QFETCH(QString, opcion);
        QFETCH(QStringList, textos);
        QFETCH(QList<RegistroMensajes::Mensaje>, esperados);
        QFETCH(QString, focoFinal);
        QFETCH(QString, pm);
        control<Opcion>(opcion.toUtf8())->setChecked(true);
        // Pairs are read two at a time; an odd name at the end would be skipped.
        for (int i = 0; i + 1 < textos.size(); i += 2)
            poner(textos[i].toUtf8(), textos[i + 1]);
        // poner sets only the text, so the stock list index is set to 3 (g/l) when a pair names
        // "g/l", and otherwise is set again to its current index.
        control<Combo>("ComboConcInicial")->setListIndex(
            textos.contains(QStringLiteral("g/l")) ? 3 : control<Combo>("ComboConcInicial")->listIndex());
        // Results are preset to "7 g" so the over-concentrated row can check that a failed
        // calculation leaves them as they were.
        const QStringList antes = {QStringLiteral("7"), QStringLiteral("g")};
        control<QLabel>("LabelResultado")->setText(antes[0]);
        control<QLabel>("UnidadResul")->setText(antes[1]);

        RegistroMensajes registro;
        clic(control("cbCalcular"));
        QCOMPARE(registro.mensajes(), esperados);
        QCOMPARE(foco(), focoFinal);
        QCOMPARE(texto("TextPm"), pm);
        if (esperados.size() == 1 && esperados[0].texto.startsWith(QStringLiteral("La concentración")))
            QCOMPARE(QStringList({texto("LabelResultado"), texto("UnidadResul")}), antes);
    }

    // The number boxes: "." types ",", other keys are undone.
    void filtro_data()
    {
        // "4x0.1" becomes "40,1": the letter is dropped and "." becomes ",". In "2a-" the minus is
        // dropped too. The density box is not cleared, so an "e" leaves its default "1,00".
        QTest::addColumn<QString>("caja");
        QTest::addColumn<QString>("teclas");
        QTest::addColumn<QString>("texto");
        QTest::newRow("punto") << "TextVolumen" << "1.5" << "1,5";
        QTest::newRow("letra y menos") << "TextConcFinal" << "2a-" << "2";
        QTest::newRow("masa molecular") << "TextPm" << "4x0.1" << "40,1";
        QTest::newRow("densidad") << "TextDensidad" << "e" << "1,00";
    }

    void filtro()
    {
        QFETCH(QString, caja);
        QFETCH(QString, teclas);
        QFETCH(QString, texto);
        auto *c = control<QLineEdit>(caja.toUtf8());
        if (caja != QLatin1String("TextDensidad"))
            c->clear();
        // An empty string only clicks, to focus the box. End then puts the cursor after any
        // existing text, so the keys append to it.
        teclear(c, QString());
        QTest::keyClick(w, Qt::Key_End);
        TeclearEnFoco(f, teclas);
        QCOMPARE(c->text(), texto);
    }

    // Focus rules: the boxes of a mode select it, the stock box refills itself, a bare
    // density of "0" cannot be left, and a unit list calculates on any key.
    // Enter with data missing, answered in real boxes: after each message the keys that the
    // filters send reach the box being typed in ("Xq" in the molar mass box leaves nothing).
    void mensajesRealesYTeclasEnviadas()
    {
        // Both boxes are emptied so the volume is missing later. "0.5x" leaves 0,5, and Enter with
        // no formula or mass sends the focus to the formula box.
        ContestadorMensajes contestador;
        poner("TextConcFinal", QString());
        poner("TextVolumen", QString());
        teclear(control("TextConcFinal"), QStringLiteral("0.5x\r"));
        QCOMPARE(contestador.textos(), QStringList{"Introduzca la fórmula molecular o la masa molecular."});
        QCOMPARE(foco(), QStringLiteral("RTBFormula"));
        QCOMPARE(texto("TextConcFinal"), QStringLiteral("0,5"));
        // The filter drops "Xq", leaving 40. Enter then stops at the empty volume and moves the
        // focus there, so the next keys fill the volume.
        teclear(control("TextPm"), QStringLiteral("Xq40\r"));
        QCOMPARE(texto("TextPm"), QStringLiteral("40"));
        QCOMPARE(contestador.textos().last(), QStringLiteral("Introduzca el volumen."));
        QCOMPARE(foco(), QStringLiteral("TextVolumen"));
        TeclearEnFoco(f, QStringLiteral("1.5\r"));
        QCOMPARE(texto("TextVolumen"), QStringLiteral("1,5"));
        // Only the two messages appear: 0,5 × 0,0015 l × 40 = 0,03 g, shown as 30 mg.
        QCOMPARE(contestador.textos().size(), 2);
        // 0,5 mol/l of 40 g/mol in 1,5 ml.
        QCOMPARE(resultados(), (QStringList{"30", "mg", "", ""}));
    }

    // The "0" rule of the density box with a real box closed by Esc.
    void densidadCeroConMensajeReal()
    {
        // The contestador answers each real message box with Esc.
        ContestadorMensajes contestador(Qt::Key_Escape);
        poner("TextDensidad", QStringLiteral("0"));
        clic(control("TextDensidad"));
        clic(control("TextVolumen"));
        QCOMPARE(contestador.mensajes(),
                 (QList<RegistroMensajes::Mensaje>{{TipoMensaje::Error, QStringLiteral("Error.")}}));
        QCOMPARE(foco(), QStringLiteral("TextDensidad"));
        // The box still holds "0" with the cursor at the end, so ".8" makes "0,8", which may then
        // be left.
        TeclearEnFoco(f, QStringLiteral(".8"));
        QCOMPARE(texto("TextDensidad"), QStringLiteral("0,8"));
        clic(control("TextVolumen"));
        QCOMPARE(foco(), QStringLiteral("TextVolumen"));
        QCOMPARE(contestador.textos().size(), 1);
    }

    // Clicking a box of a mode selects that mode: density selects liquid and stock selects
    // dilution.
    void reglasDeFoco()
    {
        RegistroMensajes registro;
        clic(control("TextDensidad"));
        QVERIFY(control<Opcion>("OptionLiquido")->isChecked());
        clic(control("TextConcInicial"));
        QVERIFY(control<Opcion>("OptionDisol")->isChecked());

        // On leaving, an empty or "0" stock is refilled with "1", but "0,0" stays as typed.
        for (const QString &vacio : {QString(), QStringLiteral("0"), QStringLiteral("0,0")}) {
            poner("TextConcInicial", vacio);
            clic(control("TextConcInicial"));
            clic(control("TextVolumen"));
            QCOMPARE(texto("TextConcInicial"), vacio == QLatin1String("0,0") ? vacio : QStringLiteral("1"));
        }

        // A density of exactly "0" blocks leaving the box: "Error." appears, and the text and the
        // focus stay.
        poner("TextDensidad", QStringLiteral("0"));
        clic(control("TextDensidad"));
        clic(control("TextVolumen"));
        QCOMPARE(registro.textos(), QStringList({QStringLiteral("Error.")}));
        QCOMPARE(foco(), QStringLiteral("TextDensidad"));
        QCOMPARE(texto("TextDensidad"), QStringLiteral("0"));
        // "0,0" is not caught by that rule, so the focus can leave without a message.
        poner("TextDensidad", QStringLiteral("0,0"));
        registro.vaciar();
        clic(control("TextVolumen"));
        QCOMPARE(registro.textos(), QStringList());
        QCOMPARE(foco(), QStringLiteral("TextVolumen"));
    }

    // Focusing the volume list clears the results. Any key in it, here Backspace, calculates
    // again, and no message appears.
    void listasDeUnidades()
    {
        RegistroMensajes registro;
        poner("TextPm", QStringLiteral("40"));
        clic(control("cbCalcular"));
        QCOMPARE(resultados(), QStringList({"20", "g", "", ""}));
        teclear(control("ComboVolumen"), QString());
        QCOMPARE(resultados(), QStringList({"", "", "", ""}));
        PulsarTecla(f, Qt::Key_Backspace);
        QCOMPARE(resultados(), QStringList({"20", "g", "", ""}));
        QCOMPARE(registro.textos(), QStringList());

        // Clicking the stock list selects dilution and clears the results, which stay empty after
        // switching back to solid.
        clic(control("ComboConcInicial"));
        QVERIFY(control<Opcion>("OptionDisol")->isChecked());
        QCOMPARE(resultados(), QStringList({"", "", "", ""}));
        clic(control("OptionSolido"));
        QCOMPARE(resultados(), QStringList({"", "", "", ""}));
    }

    // The help panel starts hidden and already holds the molarity text. Información toggles it,
    // and calling CalcularDisol directly leaves it shown.
    void panelDeAyuda()
    {
        auto *panel = control<RichTextBox>("RichTextBox1");
        QVERIFY(!panel->isVisible());
        QVERIFY(panel->texto().contains(QStringLiteral("Molaridad  =  moles de soluto / litros de disolución")));
        clic(control("Información"));
        QVERIFY(panel->isVisible());
        poner("TextPm", QStringLiteral("40"));
        f->CalcularDisol();
        QVERIFY(panel->isVisible());
        clic(control("Información"));
        QVERIFY(!panel->isVisible());
    }
};

// QTEST_MAIN builds the application and runs every private slot in order. The moc include that
// follows supplies the meta-object code for the Q_OBJECT class declared in this .cpp.
QTEST_MAIN(TestDisoluciones)
#include "test_disoluciones.moc"

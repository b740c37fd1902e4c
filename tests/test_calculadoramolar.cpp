/*
 * Drives the molar mass calculator through Calculadora, typing and clicking as a user would, then
 * checks what the window shows: the molar mass label, the moles and grams boxes, the percentage
 * rows, the focus and which controls are enabled. Messages are caught by RegistroMensajes, except
 * in one test where a real box comes up and ContestadorMensajes answers it with Enter. init opens
 * a new window and cleanup closes it, so each test starts from a window just opened.
 */
#include "calculadoramolar_prueba.h"
#include "mensajes_prueba.h"

#include "platform/RichTextBox.h"

#include <QFontMetrics>
#include <QTextBlock>

namespace {

const QString MasaAgua = QStringLiteral("18,015");

// A cursor's charFormat is the format of the character before it, so the cursor is placed at
// posicion + 1 to read the character at posicion.
qreal TamanoEn(QTextEdit *caja, int posicion)
{
    QTextCursor cursor(caja->document());
    cursor.setPosition(posicion + 1);
    return cursor.charFormat().fontPointSize();
}

} // namespace

class TestCalculadoraMolar : public QObject
{
    Q_OBJECT

    Calculadora c;

    // The rows shown, as "symbol=percentage" from row 1 down. The symbol labels start
    // visible and empty: a row is shown by its "%" and "=".
    QString filas() const
    {
        QStringList mostradas;
        for (int k = 1; k <= 10; ++k) {
            const QString n = QString::number(k);
            const bool visible = !c.etiqueta("LP" + n)->isHidden();
            if (visible != !c.etiqueta("I" + n)->isHidden() || (visible && c.etiqueta("Atomo" + n)->isHidden()))
                return QStringLiteral("fila %1 a medias").arg(k);
            // For water, row 1 reads "O=88,8093".
            if (visible)
                mostradas << c.etiqueta("Atomo" + n)->text() + '=' + c.etiqueta("Porcentaje" + n)->text();
        }
        return mostradas.join(' ');
    }

    QString masa() const { return c.masa(); }
    bool calcularHabilitado() const { return c.control("cbCalcular")->isEnabled(); }
    QWidget *panel() const { return c.control("RichTextBox1"); }

private Q_SLOTS:
    void initTestCase() { PrepararPruebas(); }
    void init() { QVERIFY(c.abrir()); }
    void cleanup() { Calculadora::cerrar(); }

    void diseno()
    {
        // The title is the tool's name, 28 spaces, then the product name.
        QCOMPARE(c.f->windowTitle(), QStringLiteral("Calculadora molar") + QString(28, ' ') + "Borvanta");
        QVERIFY(!c.f->windowIcon().isNull());
        // Client area in pixels, without the frame.
        QCOMPARE(c.f->area()->size(), QSize(517, 466));
        QCOMPARE(c.formula()->geometry(), QRect(79, 16, 278, 29));
        QCOMPARE(c.caja("Porcent", 10)->geometry(), QRect(60, 248, 73, 22));
        QCOMPARE(c.etiqueta("Porcentaje10")->geometry().topLeft(), QPoint(72, 264));
        // CalcInd sits inside Frame1, not directly on the window.
        QCOMPARE(c.control("CalcInd")->parentWidget()->objectName(), QStringLiteral("Frame1"));
        const QStringList botones{"cbCalcular", "cbBorrar", "Información"};
        const QStringList consejos{"Calcular", "Borrar", "Información"};
        for (int i = 0; i < botones.size(); ++i) {
            auto *boton = c.control<QPushButton>(botones[i]);
            QCOMPARE(boton->toolTip(), consejos[i]);
            QVERIFY(!boton->icon().isNull());
        }
        QVERIFY(panel()->isHidden());
        QVERIFY(c.control<RichTextBox>("RichTextBox1")->texto().contains(u"fórmula empírica"_qs));
        // The formula box has the focus as soon as the window opens.
        QCOMPARE(c.foco(), c.formula());
        QCOMPARE(c.formula()->lineWrapMode(), QTextEdit::NoWrap);
        for (int i = 1; i <= 10; ++i) {
            // Every row's index box starts disabled.
            QVERIFY(!c.caja("Indice", i)->isEnabled());
            QVERIFY(c.etiqueta("LP" + QString::number(i))->isHidden());
        }
        QCOMPARE(masa(), QString());
    }

    // Every caption fits on one line of its label.
    void rotulosCaben()
    {
        for (QLabel *rotulo : c.f->findChildren<QLabel *>()) {
            // Empty captions and labels without word wrap are skipped; only a wrapping label could
            // push its caption onto a second line.
            if (rotulo->text().isEmpty() || !rotulo->wordWrap())
                continue;
            const int ancho = QFontMetrics(rotulo->font()).horizontalAdvance(rotulo->text());
            QVERIFY2(ancho <= rotulo->width(), qPrintable(rotulo->objectName()));
        }
    }

    void calcular_data()
    {
        QTest::addColumn<QString>("formula");
        QTest::addColumn<QString>("moles");
        QTest::addColumn<QString>("gramos");
        QTest::addColumn<bool>("conEspacio");
        QTest::addColumn<QString>("masa");
        QTest::addColumn<QString>("molesQuedan");
        QTest::addColumn<QString>("gramosQuedan");
        QTest::addColumn<QString>("filas");
        QTest::addColumn<QStringList>("mensajes");
        // The percentages use the rounded mass: 15.999 / 18.015 gives 88,8093 and 2.0158 / 18.015
        // gives 11,1896.
        const QString agua = QStringLiteral("O=88,8093 H=11,1896");
        // With conEspacio false the test clicks Calcular; with it true a space typed in the
        // formula box does the calculation.
        QTest::newRow("H2O, botón") << "H2O" << "" << "" << false << MasaAgua << "" << "" << agua << QStringList();
        QTest::newRow("H2O, espacio") << "H2O" << "" << "" << true << MasaAgua << "" << "" << agua << QStringList();
        // 2 moles × 18,015 give 36,03 grams.
        QTest::newRow("2 moles") << "H2O" << "2" << "" << false << MasaAgua << "2" << "36,03" << agua << QStringList();
        // 0,0001 mol gives 0,0018015 g, shown as 0,002, and the moles box is rewritten as 0.
        QTest::newRow("diezmilésima de mol")
            << "H2O" << "0,0001" << "" << false << MasaAgua << "0" << "0,002" << agua << QStringList();
        // 36,03 grams give back 2 moles.
        QTest::newRow("gramos") << "H2O" << "" << "36,03" << true << MasaAgua << "2" << "36,03" << agua << QStringList();
        // 2.0158 / 2,016 gives 99,9901, so a one-element formula can fall short of 100.
        QTest::newRow("H2 bajo 100") << "H2" << "" << "" << false << "2,016" << "" << "" << "H=99,9901"
                                     << QStringList();
        // Row 1 holds the last term and each term has its own row and share: the terms C, H3, C,
        // O, O, H appear as H, O, O, C, H3, C, with each single O at 15.999 / 60,052 = 26,6419.
        QTest::newRow("CH3COOH") << "CH3COOH" << "" << "" << false << "60,052" << "" << ""
                                 << "H=1,6784 O=26,6419 O=26,6419 C=20,001 H=5,0351 C=20,001" << QStringList();
        // Twelve terms but only ten rows: counting from the end, the first ten terms are shown,
        // and the leading C and H3 get none.
        QTest::newRow("doce términos, diez filas")
            << "CH3CH2CH2CH2CH2CH3" << "" << "" << false << "86,177" << "" << ""
            << "H=3,5087 C=13,9376 H=2,3391 C=13,9376 H=2,3391 C=13,9376 H=2,3391 C=13,9376 H=2,3391 C=13,9376"
            << QStringList();
        // A leading digit is refused: the mass is 0, no rows appear, and the typed grams stay.
        QTest::newRow("empieza por número") << "2H2O" << "" << "5" << false << "0" << "" << "5" << ""
                                            << QStringList{"La fórmula no puede empezar por un número"};
        // Lower-case "co" is no symbol: the mass is 0, the moles stay, and the grams show 0.
        QTest::newRow("símbolo desconocido") << "co" << "2" << "" << false << "0" << "2" << "0" << ""
                                             << QStringList{"Fórmula incorrecta."};
        QTest::newRow("blanco dentro") << "H2 O" << "" << "" << false << "0" << "" << "" << ""
                                       << QStringList{"Fórmula incorrecta."};
        // A count of 1 followed by 400 zeros is beyond any double, so the formula is rejected.
        QTest::newRow("cuenta fuera de los doubles")
            << "C1" + QString(400, '0') << "" << "" << false << "0" << "" << "" << "" << QStringList{"Fórmula incorrecta."};
        // 10^307 moles × 18,015 is past the double limit of about 1.8 × 10^308: the mass and rows
        // are kept, but the grams stay empty.
        QTest::newRow("producto fuera de los doubles")
            << "H2O" << "1" + QString(307, '0') << "" << false << MasaAgua << "1" + QString(307, '0') << "" << agua
            << QStringList{"Valores no válidos."};
    }

    void calcular()
    {
        QFETCH(QString, formula);
        QFETCH(QString, moles);
        QFETCH(QString, gramos);
        QFETCH(bool, conEspacio);
        QFETCH(QString, masa);
        QFETCH(QString, molesQuedan);
        QFETCH(QString, gramosQuedan);
        QFETCH(QString, filas);
        QFETCH(QStringList, mensajes);
        // The register is created before any typing, so it also catches messages raised by a space
        // typed in the formula box.
        RegistroMensajes registro;
        c.teclear(c.formula(), formula);
        if (!moles.isEmpty())
            c.teclear("BoxMoles", moles);
        if (!gramos.isEmpty())
            c.teclear("BoxGramos", gramos);
        if (conEspacio)
            c.teclear(c.formula(), " ");
        else
            c.clic("cbCalcular");
        QCOMPARE(registro.textos(), mensajes);
        QCOMPARE(this->masa(), masa);
        QCOMPARE(c.caja("BoxMoles")->text(), molesQuedan);
        QCOMPARE(c.caja("BoxGramos")->text(), gramosQuedan);
        QCOMPARE(this->filas(), filas);
        // Whatever the outcome, Calcular ends disabled and the focus is back on the formula box.
        QVERIFY(!calcularHabilitado());
        QCOMPARE(c.foco(), c.formula());
        const bool ambas = !molesQuedan.isEmpty() && !gramosQuedan.isEmpty();
        // An amount box stays enabled when both boxes end up filled, or when the other box was not
        // typed into.
        QCOMPARE(c.caja("BoxMoles")->isEnabled(), ambas || gramos.isEmpty());
        QCOMPARE(c.caja("BoxGramos")->isEnabled(), ambas || moles.isEmpty());
        // The space typed to calculate stays in the formula.
        QCOMPARE(c.formula()->toPlainText(), conEspacio ? formula + ' ' : formula);
    }

    void formulaVacia()
    {
        // Calculating an empty formula shows nothing, and Calcular still ends disabled.
        c.clic("cbCalcular");
        QCOMPARE(masa(), QString());
        QCOMPARE(filas(), QString());
        QCOMPARE(c.foco(), c.formula());
        QVERIFY(!calcularHabilitado());
        // Any typed key, here '+', enables Calcular again.
        c.pulsar('+');
        QVERIFY(calcularHabilitado());
        // Backspace empties the box and the spaces then calculate it, which shows a mass of 0,
        // unlike the blank left by the click.
        c.teclear(c.formula(), QStringLiteral("\b  "));
        QCOMPARE(masa(), QStringLiteral("0"));
        QCOMPARE(filas(), QString());
    }

    void valoresNoValidos_data()
    {
        QTest::addColumn<QString>("caja");
        QTest::addColumn<QString>("texto");
        QTest::newRow("dos comas") << "BoxMoles" << "1,2,3";
        QTest::newRow("solo coma") << "BoxMoles" << ",";
        // 400 nines are beyond the double range.
        QTest::newRow("gramos fuera de los doubles") << "BoxGramos" << QString(400, '9');
    }

    void valoresNoValidos()
    {
        QFETCH(QString, caja);
        QFETCH(QString, texto);
        c.teclear(c.formula(), "H2O");
        c.teclear(caja, texto);
        // The panel opened here must be hidden by the failed calculation.
        c.clic("Información");
        RegistroMensajes registro;
        c.clic("cbCalcular");
        QCOMPARE(registro.textos(), QStringList{"Valores no válidos."});
        QCOMPARE(masa(), QString());
        QCOMPARE(filas(), QString());
        QCOMPARE(c.caja(caja)->text(), texto);
        // Unlike a formula error, invalid values leave Calcular enabled and give it the focus.
        QVERIFY(calcularHabilitado());
        QVERIFY(panel()->isHidden());
        QCOMPARE(c.foco(), c.control("cbCalcular"));
    }

    void blancoTrasUnaConversion()
    {
        c.teclear(c.formula(), "H2O");
        c.teclear("BoxMoles", "2");
        c.clic("cbCalcular");
        RegistroMensajes registro;
        // A space after a conversion recalculates with both boxes filled, which is refused; the
        // earlier results stay.
        c.pulsar(' ');
        QCOMPARE(registro.textos(), QStringList{"Valores no válidos."});
        QVERIFY(calcularHabilitado());
        QCOMPARE(c.formula()->toPlainText(), QStringLiteral("H2O "));
        QCOMPARE(masa(), MasaAgua);
        QCOMPARE(c.caja("BoxGramos")->text(), QStringLiteral("36,03"));
        QCOMPARE(filas(), QStringLiteral("O=88,8093 H=11,1896"));
    }

    void tamanosDeLetra()
    {
        // Letters, ñ and + are set at 14 points and digits at 8; in the pattern, E stands for 14
        // and 8 for 8.
        c.teclear(c.formula(), u"C12H22O11ñ+"_qs);
        const QString tamanos = "E88E88E88EE";
        for (int i = 0; i < tamanos.size(); ++i)
            QCOMPARE(TamanoEn(c.formula(), i), tamanos.at(i) == 'E' ? 14.0 : 8.0);
        c.pulsar('2');
        c.pulsar('+');
        // Position 12 is the second +, typed right after a digit, and it comes out at 8 points,
        // unlike the first.
        QCOMPARE(TamanoEn(c.formula(), tamanos.size() + 1), 8.0);
    }

    // A real box for a wrong formula, closed by Enter; then the keys that the formula box
    // and the moles box send reach them.
    void formulaIncorrectaConMensajeReal()
    {
        ContestadorMensajes contestador;
        c.teclear(c.formula(), "Xq");
        // The space starts the calculation that brings up the real error box.
        c.pulsar(u' ');
        QCOMPARE(contestador.mensajes(),
                 (QList<RegistroMensajes::Mensaje>{{TipoMensaje::Error, QStringLiteral("Fórmula incorrecta.")}}));
        QCOMPARE(masa(), QStringLiteral("0"));
        QCOMPARE(c.foco(), c.formula());
        // Enter clears the formula once the box has gone, which shows the keys reach the window
        // again.
        c.pulsar(TeclaIntro);
        QCOMPARE(c.formula()->toPlainText(), QString());
        c.teclear("BoxMoles", "2.5x");
        // In the moles box a point becomes a comma and letters are dropped.
        QCOMPARE(c.caja("BoxMoles")->text(), QStringLiteral("2,5"));
        // No second box came up.
        QCOMPARE(contestador.textos().size(), 1);
    }

    void intro()
    {
        c.teclear(c.formula(), "H2O");
        c.teclear("BoxMoles", "2");
        c.clic("cbCalcular");
        // Enter clears the formula, the results and both amount boxes, and leaves a single empty
        // block rather than adding a line.
        c.pulsar(TeclaIntro);
        QCOMPARE(c.formula()->toPlainText(), QString());
        QCOMPARE(c.formula()->document()->blockCount(), 1);
        QCOMPARE(masa(), QString());
        QCOMPARE(c.caja("BoxMoles")->text(), QString());
        QCOMPARE(c.caja("BoxGramos")->text(), QString());
        QCOMPARE(filas(), QString());
        QVERIFY(calcularHabilitado());
    }

    void cajasDeCantidad_data()
    {
        QTest::addColumn<QString>("caja");
        QTest::addColumn<QString>("otra");
        QTest::addColumn<QString>("tecleado");
        QTest::addColumn<QString>("queda");
        QTest::newRow("punto es coma") << "BoxMoles" << "BoxGramos" << "0.5" << "0,5";
        // Letters, '-' and 'e' are dropped, so "1a-2e" leaves 12.
        QTest::newRow("letras deshechas") << "BoxGramos" << "BoxMoles" << "1a-2e" << "12";
        QTest::newRow("intro no hace nada") << "BoxMoles" << "BoxGramos" << "3\r" << "3";
        QTest::newRow("retroceso") << "BoxGramos" << "BoxMoles" << "4\b" << "";
    }

    void cajasDeCantidad()
    {
        QFETCH(QString, caja);
        QFETCH(QString, otra);
        QFETCH(QString, tecleado);
        QFETCH(QString, queda);
        // After converting 7 typed in the other box, both boxes are filled, so the box under test
        // is enabled; Ctrl+A then selects its text so the keys replace it.
        c.teclear(c.formula(), "H");
        c.teclear(otra, "7");
        c.clic("cbCalcular");
        QVERIFY(c.caja(caja)->isEnabled());
        c.clic(c.control(caja));
        c.tecla(Qt::Key_A, Qt::ControlModifier);
        for (QChar letra : tecleado)
            c.pulsar(letra);
        QCOMPARE(c.caja(caja)->text(), queda);
        QCOMPARE(c.caja(otra)->text(), QString());
        QVERIFY(!c.caja(otra)->isEnabled());
        QVERIFY(calcularHabilitado());
        // H alone gives 1,008, from 1.0079 rounded.
        QCOMPARE(masa(), QStringLiteral("1,008"));
    }

    // Delete is no typed key: the results stay, and rows beyond the new terms keep theirs.
    void filasAnterioresTrasSuprimir()
    {
        c.teclear(c.formula(), "H2O ");
        c.tecla(Qt::Key_Left);
        c.tecla(Qt::Key_Left);
        c.tecla(Qt::Key_Delete);
        QCOMPARE(c.formula()->toPlainText(), QStringLiteral("H2 "));
        QCOMPARE(masa(), MasaAgua);
        c.tecla(Qt::Key_End);
        c.pulsar(' ');
        // Only the next typed space recalculates: H2 gives 2,016 and one row, while row 2 keeps
        // water's H=11,1896.
        QCOMPARE(masa(), QStringLiteral("2,016"));
        QCOMPARE(filas(), QStringLiteral("H=99,9901 H=11,1896"));
    }

    void borrarFrenteABorrarResultados()
    {
        // Fills the per-element half: C at 40 % puts 1 in row 1's index box.
        c.teclear("Elemento1", "C");
        c.teclear("Porcent1", "40");
        c.clic("CalcInd");
        c.teclear(c.formula(), "H2O");
        c.teclear("BoxMoles", "2");
        c.clic("cbCalcular");
        c.clic("Información");
        QVERIFY(!panel()->isHidden());

        // Typing in the formula box clears the molar mass half only.
        c.clic(c.formula());
        c.pulsar('2');
        QCOMPARE(masa(), QString());
        QCOMPARE(c.caja("BoxMoles")->text(), QString());
        QCOMPARE(c.caja("BoxGramos")->text(), QString());
        QCOMPARE(filas(), QString());
        // Row 1 keeps its symbol O but loses its percentage.
        QCOMPARE(c.etiqueta("Atomo1")->text(), QStringLiteral("O"));
        QCOMPARE(c.etiqueta("Porcentaje1")->text(), QString());
        QCOMPARE(c.formula()->toPlainText(), QStringLiteral("H2O2"));
        QCOMPARE(c.caja("Elemento1")->text(), QStringLiteral("C"));
        QCOMPARE(c.caja("Indice1")->text(), QStringLiteral("1"));
        QVERIFY(!panel()->isHidden());

        c.pulsar(' ');
        c.teclear("BoxGramos", "5");
        c.clic("Información");
        // Borrar clears both halves, the element rows included, and hides the panel.
        c.clic("cbBorrar");
        QCOMPARE(c.formula()->toPlainText(), QString());
        QCOMPARE(masa(), QString());
        QCOMPARE(filas(), QString());
        QVERIFY(c.caja("BoxMoles")->isEnabled());
        QCOMPARE(c.caja("BoxGramos")->text(), QString());
        for (const char *columna : {"Elemento", "Porcent", "Indice"})
            QCOMPARE(c.caja(columna, 1)->text(), QString());
        QVERIFY(panel()->isHidden());
        QVERIFY(calcularHabilitado());
        QCOMPARE(c.foco(), c.formula());
    }

    void masaMolecular_data()
    {
        QTest::addColumn<QString>("formula");
        QTest::addColumn<double>("masa");
        QTest::addColumn<QStringList>("mensajes");
        // The expected values are unrounded: 18.0148, not the label's 18,015.
        QTest::newRow("H2O") << "H2O" << 15.999 + 2 * 1.0079 << QStringList();
        QTest::newRow("Co") << "Co" << 58.933 << QStringList();
        QTest::newRow("empieza por número") << "2H2O" << 0.0 << QStringList{"La fórmula no puede empezar por un número"};
        // Parentheses are refused.
        QTest::newRow("Mg(OH)2") << "Mg(OH)2" << 0.0 << QStringList{"Fórmula incorrecta."};
        QTest::newRow("vacía") << "" << 0.0 << QStringList();
    }

    // The parser reads the box, not its argument, and takes the focus only after a message.
    void masaMolecular()
    {
        QFETCH(QString, formula);
        QFETCH(double, masa);
        QFETCH(QStringList, mensajes);
        c.teclear(c.formula(), formula);
        c.clic("BoxMoles");
        RegistroMensajes registro;
        QString argumento = QStringLiteral("NaCl");
        // The argument is overwritten with the box's text, so "NaCl" comes back as the typed
        // formula.
        QCOMPARE(c.f->MasaMolecular(argumento), masa);
        QCOMPARE(argumento, formula);
        QCOMPARE(registro.textos(), mensajes);
        // Without a message the focus stays on BoxMoles.
        QCOMPARE(c.foco(), mensajes.isEmpty() ? c.control("BoxMoles") : c.formula());
    }

    void masaMolecularVaciaLaMasa()
    {
        c.teclear(c.formula(), "H2O ");
        c.tecla(Qt::Key_A, Qt::ControlModifier);
        // Ctrl+A and Delete empty the box without recalculating, so the label still shows water's
        // mass until MasaMolecular runs on the empty box.
        c.tecla(Qt::Key_Delete);
        QCOMPARE(masa(), MasaAgua);
        QString formula;
        QCOMPARE(c.f->MasaMolecular(formula), 0.0);
        QCOMPARE(masa(), QString());
    }

    void porcentualConFormulaCambiada_data()
    {
        QTest::addColumn<int>("tecla");
        QTest::addColumn<QString>("mensaje");
        QTest::addColumn<QString>("filas");
        // Delete at Home removes the H and leaves "2O ".
        QTest::newRow("cifra delante") << int(Qt::Key_Delete) << "La fórmula no puede empezar por un número."
                                       << "O=88,8093 H=11,1896";
        // + typed at Home gives "+H2O ".
        QTest::newRow("signo delante") << int(Qt::Key_Plus) << "Fórmula incorrecta." << "O=88,8093 H=11,1896";
    }

    // Porcentual on its own: the formula changed behind the caption's back.
    void porcentualConFormulaCambiada()
    {
        QFETCH(int, tecla);
        QFETCH(QString, mensaje);
        QFETCH(QString, filas);
        c.teclear(c.formula(), "H2O");
        c.pulsar(' ');
        c.tecla(Qt::Key_Home);
        if (tecla == Qt::Key_Plus)
            c.pulsar('+');
        else
            c.tecla(Qt::Key(tecla));
        c.clic("BoxMoles");
        RegistroMensajes registro;
        QString formula;
        QCOMPARE(c.f->Porcentual(formula), 0.0);
        QCOMPARE(registro.textos(), QStringList{mensaje});
        QCOMPARE(c.foco(), c.formula());
        // The refusal leaves water's rows as they were.
        QCOMPARE(this->filas(), filas);
    }

    void panelDeInformacion()
    {
        c.clic("Información");
        QVERIFY(!panel()->isHidden());
        // Over row 5's percentage box the panel is on top: the widget found there is a child of
        // the panel.
        QCOMPARE(c.f->area()->childAt(c.caja("Porcent", 5)->mapTo(c.f->area(), QPoint(5, 5)))->parentWidget(),
                 panel());
        // The moles box is not covered by the panel.
        QVERIFY(c.f->area()->childAt(c.caja("BoxMoles")->geometry().center()) == c.caja("BoxMoles"));
        c.clic("Información");
        QVERIFY(panel()->isHidden());
        c.clic("Información");
        // Typing a formula and the space that calculates it hides the panel again.
        c.teclear(c.formula(), "H ");
        QVERIFY(panel()->isHidden());
    }
};

QTEST_MAIN(TestCalculadoraMolar)
#include "test_calculadoramolar.moc"

/*
 * Drives RichTextBox through Qt Test: loading RTF files and strings, reading back plain text, the
 * scroll bar and frame settings, the font size of each character, and keyboard behaviour in
 * one-line and multi-line modes. Most typing tests build a Ventana, which shows a real window so
 * that key clicks, pastes and focus changes go through the normal widget event path. TamanoEn
 * reads sizes from the document through its own cursor, so the checks never move the box's caret.
 * The line-break test takes its key combinations from the matching _data slot, one row each.
 */
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QLineEdit>
#include <QTest>
#include <QTextBlock>
#include <QVBoxLayout>

#include "platform/RichTextBox.h"

namespace {

// Returns the point size of the character at index posicion. A cursor's char format describes the
// character before its position, so the cursor goes one past it: in "H2O", posicion 1 puts the
// cursor at 2 and reads the size of "2".
qreal TamanoEn(const RichTextBox &caja, int posicion)
{
    QTextCursor cursor(caja.document());
    cursor.setPosition(posicion + 1);
    return cursor.charFormat().fontPointSize();
}

// A window holding the box and a line edit after it in the tab order.
struct Ventana {
    QWidget ventana;
    // Both child widgets are created without a parent; adding them to the layout in the
    // constructor reparents them to ventana, which then deletes them.
    RichTextBox *caja = new RichTextBox;
    QLineEdit *siguiente = new QLineEdit;

    explicit Ventana(bool variasLineas)
    {
        auto *disposicion = new QVBoxLayout(&ventana);
        disposicion->addWidget(caja);
        disposicion->addWidget(siguiente);
        // The mode is set before the window is shown and focused, so each test types in the mode
        // it asked for from the first key.
        caja->ponerMultilinea(variasLineas);
        ventana.show();
        // Activating the window and focusing the box let QTest key clicks reach the box; the tests
        // that check focus also wait for activation themselves.
        ventana.activateWindow();
        caja->setFocus();
    }
};

} // namespace

class TestRichTextBox : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void muestraUnDocumento()
    {
        RichTextBox caja;
        QVERIFY(caja.cargarArchivo(QFINDTESTDATA("rtf/ficha_hierro.rtf")));
        QVERIFY(caja.texto().contains(u" Estructura cristalina"_qs));
        QVERIFY(caja.texto().contains(u"1536 ºC,  1809 K"_qs));
        // After a load the caret is expected at the start of the document.
        QCOMPARE(caja.textCursor().position(), 0);
        // Loading the same file again must give the same block count, so a second load replaces
        // the content instead of appending to it.
        const int bloques = caja.document()->blockCount();
        QVERIFY(caja.cargarArchivo(QFINDTESTDATA("rtf/ficha_hierro.rtf")));
        QCOMPARE(caja.document()->blockCount(), bloques);
    }

    void documentoIlegibleDejaLaCajaVacia()
    {
        RichTextBox caja;
        caja.ponerTexto("algo");
        // A failed load returns false and must also clear the text that was there before, not keep
        // it.
        QVERIFY(!caja.cargarArchivo(":/Textos/NoExiste.rtf"));
        QCOMPARE(caja.texto(), QString());
    }

    void documentosGuardados()
    {
        // Lists the RTF files compiled into the :/Textos resource; with none, the test is skipped
        // instead of passing empty.
        const QStringList nombres = QDir(":/Textos").entryList({"*.rtf"});
        if (nombres.isEmpty())
            QSKIP("no stored documents compiled in");
        for (const QString &nombre : nombres) {
            RichTextBox caja;
            QVERIFY(caja.cargarArchivo(":/Textos/" + nombre));
            const QString texto = caja.texto();
            QVERIFY2(!texto.trimmed().isEmpty(), qPrintable(nombre));
            // A backslash or brace in the plain text would mean an RTF control word or group
            // leaked through as text.
            QVERIFY2(!texto.contains('\\') && !texto.contains('{'), qPrintable(nombre));
        }
    }

    void textoPlano()
    {
        RichTextBox caja;
        // The color table, color change and superscript control words must add no characters; only
        // the paragraph mark becomes a newline between NaCl2 and b.
        caja.ponerRtf(R"({\rtf1{\colortbl;\red0\green0\blue255;}Na\cf1 Cl\super 2\par b})");
        QCOMPARE(caja.texto(), u"NaCl2\nb"_qs);
        caja.ponerTexto("H2O");
        QCOMPARE(caja.texto(), u"H2O"_qs);
    }

    void ajustesDeLaCaja()
    {
        RichTextBox caja;
        // A new box has no scroll bars, a frame and is editable; ponerBarras(true) turns the
        // vertical bar to as-needed and ponerBorde(false) removes the frame.
        QCOMPARE(caja.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(caja.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        caja.ponerBarras(true);
        QCOMPARE(caja.verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
        QVERIFY(caja.frameShape() != QFrame::NoFrame);
        caja.ponerBorde(false);
        QCOMPARE(caja.frameShape(), QFrame::NoFrame);
        QVERIFY(!caja.isReadOnly());
    }

    void tamanoDeLaSeleccion()
    {
        Ventana v(false);
        // With no selection the size applies to the next typed character, so H, 2 and O each take
        // the size set just before them: 14, 8 and 14.
        v.caja->ponerTamanoSeleccion(14);
        QTest::keyClicks(v.caja, "H");
        v.caja->ponerTamanoSeleccion(8);
        QTest::keyClicks(v.caja, "2");
        v.caja->ponerTamanoSeleccion(14);
        QTest::keyClicks(v.caja, "O");
        QCOMPARE(v.caja->texto(), u"H2O"_qs);
        QCOMPARE(TamanoEn(*v.caja, 0), 14.0);
        QCOMPARE(TamanoEn(*v.caja, 1), 8.0);
        QCOMPARE(TamanoEn(*v.caja, 2), 14.0);

        // With all text selected the new size is applied to every existing character, overriding
        // the mixed 14, 8, 14.
        v.caja->selectAll();
        v.caja->ponerTamanoSeleccion(20);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(TamanoEn(*v.caja, i), 20.0);
    }

    // A key handler sets the size before the box types the key, as a calculator's does.
    void tamanoFijadoAntesDeCadaTecla()
    {
        // Runs on each key press before the box handles it, choosing 8 for a digit and 14 for
        // anything else; returning false lets the box still type the key with that size.
        struct Manejador : QObject {
            bool eventFilter(QObject *caja, QEvent *evento) override
            {
                if (evento->type() == QEvent::KeyPress) {
                    const QString texto = static_cast<QKeyEvent *>(evento)->text();
                    const bool digito = !texto.isEmpty() && texto.at(0).isDigit();
                    static_cast<RichTextBox *>(caja)->ponerTamanoSeleccion(digito ? 8 : 14);
                }
                return false;
            }
        } manejador;
        Ventana v(false);
        v.caja->installEventFilter(&manejador);
        QTest::keyClicks(v.caja, "C12H22O11");
        QCOMPARE(v.caja->texto(), u"C12H22O11"_qs);
        // E marks a letter at 14 points and 8 a digit at 8 points: C,1,2,H,2,2,O,1,1 gives
        // E88E88E88.
        const QString tamanos = "E88E88E88";
        for (int i = 0; i < tamanos.size(); ++i)
            QCOMPARE(TamanoEn(*v.caja, i), tamanos.at(i) == 'E' ? 14.0 : 8.0);
    }

    void tamanoEnCajaVaciada()
    {
        Ventana v(false);
        QTest::keyClicks(v.caja, "Fe");
        // Emptying the box must not leave an old format behind: a size set afterwards still
        // reaches the first typed character.
        v.caja->ponerTexto("");
        v.caja->ponerTamanoSeleccion(8);
        QTest::keyClicks(v.caja, "3");
        QCOMPARE(v.caja->texto(), u"3"_qs);
        QCOMPARE(TamanoEn(*v.caja, 0), 8.0);
    }

    void unaLineaNoRompeLineas_data()
    {
        // Each row is a key and modifier combination that would break a line in an ordinary text
        // edit; they are stored as int and cast back in the test.
        QTest::addColumn<int>("tecla");
        QTest::addColumn<int>("modificadores");
        QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
        QTest::newRow("Shift+Return") << int(Qt::Key_Return) << int(Qt::ShiftModifier);
        QTest::newRow("Ctrl+Return") << int(Qt::Key_Return) << int(Qt::ControlModifier);
    }

    void unaLineaNoRompeLineas()
    {
        QFETCH(int, tecla);
        QFETCH(int, modificadores);
        Ventana v(false);
        QTest::keyClicks(v.caja, "Na");
        QTest::keyClick(v.caja, Qt::Key(tecla), Qt::KeyboardModifiers(modificadores));
        QTest::keyClicks(v.caja, "Cl");
        QCOMPARE(v.caja->texto(), u"NaCl"_qs);
        // A single block proves no paragraph separator was inserted, even an invisible one.
        QCOMPARE(v.caja->document()->blockCount(), 1);
    }

    void unaLineaPegaSinSaltos()
    {
        Ventana v(false);
        QTest::keyClicks(v.caja, "C");
        v.caja->ponerTamanoSeleccion(8);
        // The clipboard mixes CRLF, LF and a Unicode paragraph separator; all must vanish on paste
        // in one-line mode, and the pasted H takes the 8 points set just before.
        QApplication::clipboard()->setText("H3\r\nCO\nOH\u2029");
        QTest::keyClick(v.caja, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(v.caja->texto(), u"CH3COOH"_qs);
        QCOMPARE(v.caja->document()->blockCount(), 1);
        QCOMPARE(TamanoEn(*v.caja, 1), 8.0);
    }

    void unaLineaTabuladorMueveElFoco()
    {
        Ventana v(false);
        // hasFocus is true only in an active window, so the test waits for activation and sets
        // focus again before checking it.
        QVERIFY(QTest::qWaitForWindowActive(&v.ventana));
        v.caja->setFocus();
        QVERIFY(v.caja->hasFocus());
        QTest::keyClicks(v.caja, "H");
        // In one-line mode Tab moves focus on to siguiente and types nothing into the box.
        QTest::keyClick(v.caja, Qt::Key_Tab);
        QVERIFY(v.siguiente->hasFocus());
        QCOMPARE(v.caja->texto(), u"H"_qs);
    }

    void variasLineasEscribeSaltosYTabuladores()
    {
        Ventana v(true);
        QVERIFY(QTest::qWaitForWindowActive(&v.ventana));
        v.caja->setFocus();
        QTest::keyClicks(v.caja, "a");
        // In multi-line mode Return adds a line and Tab inserts a tab character, while focus stays
        // in the box.
        QTest::keyClick(v.caja, Qt::Key_Return);
        QTest::keyClick(v.caja, Qt::Key_Tab);
        QTest::keyClicks(v.caja, "b");
        QCOMPARE(v.caja->texto(), u"a\n\tb"_qs);
        QVERIFY(v.caja->hasFocus());
    }

    void hojaEditableYBloqueada()
    {
        Ventana v(true);
        v.caja->ponerRtf(R"({\rtf1 Hierro})");
        QTest::keyClick(v.caja, Qt::Key_End);
        QTest::keyClicks(v.caja, "!");
        QCOMPARE(v.caja->texto(), u"Hierro!"_qs);
        // A locked box ignores typing but still lets the user select text by keyboard.
        v.caja->ponerBloqueado(true);
        QTest::keyClicks(v.caja, "?");
        QCOMPARE(v.caja->texto(), u"Hierro!"_qs);
        QVERIFY(v.caja->textInteractionFlags() & Qt::TextSelectableByKeyboard);
    }
};

// QTEST_MAIN builds a QApplication, which the widgets and the clipboard need.
QTEST_MAIN(TestRichTextBox)
#include "test_richtextbox.moc"

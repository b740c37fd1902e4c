/*
 * Drives the empirical-formula half of the molar calculator window through the Calculadora helper,
 * with a fresh window for each test row: init opens it and must succeed, and cleanup closes it.
 * rellenar types rows as "symbol percentage" pairs, and indices() reads the results back from the
 * ten Indice boxes. RegistroMensajes collects the texts of messages raised while it lives, and
 * vaciar drops those gathered so far. ContestadorMensajes answers real message boxes with a given
 * key. The tests pin down when a box refuses its text, which keys each row filters, what CalcInd
 * computes or reports, and which clicks a refusal voids.
 */
#include "calculadoramolar_prueba.h"
#include "mensajes_prueba.h"

namespace {

// Exact text expected when an Elemento box is left holding something that is not a symbol;
// simboloAlSalir and rechazoAnulaElClic both compare against it.
const QString SimboloNoValido = QStringLiteral("Debe teclear el símbolo de un elemento químico.");

} // namespace

class TestCalculadoraMolarEmpirica : public QObject
{
    Q_OBJECT

    Calculadora c;

    // Rows typed from row 1 down as "symbol percentage" pairs; "-" leaves a box empty.
    void rellenar(const QStringList &filas)
    {
        // Entry i fills row i + 1, so the list's first entry lands in Elemento1 and Porcent1.
        for (int i = 0; i < filas.size(); ++i) {
            // Splits on a single space; a percentage written with a comma has no space, so it
            // stays whole.
            const QStringList partes = filas[i].split(' ');
            if (partes[0] != QLatin1String("-"))
                c.teclear(c.caja("Elemento", i + 1), partes[0]);
            // value(1, "-") lets a one-word row such as "C" leave its percentage box untouched
            // instead of reading past the end of partes.
            if (partes.value(1, QStringLiteral("-")) != QLatin1String("-"))
                c.teclear(c.caja("Porcent", i + 1), partes[1]);
        }
    }

    QString indices() const
    {
        // Reads all ten rows, then drops only trailing empty boxes, so a gap inside stays as an
        // empty field: indices 1, empty, 1 join to "1,,1", and a window with no indices gives an
        // empty string.
        QStringList textos;
        for (int i = 1; i <= 10; ++i)
            textos << c.caja("Indice", i)->text();
        while (!textos.isEmpty() && textos.last().isEmpty())
            textos.removeLast();
        return textos.join(',');
    }

    // A single element at 40 % is its own smallest ratio, so its index reads "1".
    void escribirIndices() { c.teclear(c.caja("Elemento", 1), "C"), c.teclear(c.caja("Porcent", 1), "40"), c.clic("CalcInd"); }

private Q_SLOTS:
    void initTestCase() { PrepararPruebas(); }
    // Runs before every test row; QVERIFY fails the row at once if the window does not open.
    void init() { QVERIFY(c.abrir()); }
    void cleanup() { Calculadora::cerrar(); }

    // Only well-formed symbols pass. Case is checked, so "CO" and "co" fail, a trailing blank
    // fails, and an empty box passes.
    void simboloAlSalir_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("aceptado");
        QTest::newRow("Co") << "Co" << true;
        QTest::newRow("C") << "C" << true;
        QTest::newRow("Cl") << "Cl" << true;
        QTest::newRow("Mt") << "Mt" << true;
        QTest::newRow("vacío") << "" << true;
        QTest::newRow("CO") << "CO" << false;
        QTest::newRow("co") << "co" << false;
        QTest::newRow("C y blanco") << "C " << false;
        QTest::newRow("Xx") << "Xx" << false;
        QTest::newRow("12") << "12" << false;
    }

    void simboloAlSalir()
    {
        QFETCH(QString, texto);
        QFETCH(bool, aceptado);
        // Row 2 is used so that Tab has a Porcent box in the same row to move to.
        QLineEdit *elemento = c.caja("Elemento", 2);
        c.teclear(elemento, texto);
        RegistroMensajes registro;
        c.tecla(Qt::Key_Tab);
        // A refused symbol raises exactly one message, empties the box and keeps the focus there;
        // an accepted one moves the focus to Porcent2 silently.
        QCOMPARE(registro.textos(), aceptado ? QStringList() : QStringList{SimboloNoValido});
        QCOMPARE(elemento->text(), aceptado ? texto : QString());
        QCOMPARE(c.foco(), aceptado ? c.caja("Porcent", 2) : elemento);
        // The second Tab leaves a box that is either accepted or now empty, so no further message
        // may appear.
        registro.vaciar();
        c.tecla(Qt::Key_Tab);
        QCOMPARE(registro.textos(), QStringList());
    }

    void ceroNoSeDeja_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("rechazado");
        // Only the exact text "0" is refused on leaving; "0,0", "00" and "0," pass here, and the
        // "cero escrito 0,0" row below shows CalcInd rejecting "0,0" later.
        QTest::newRow("0") << "0" << true;
        QTest::newRow("0,0") << "0,0" << false;
        QTest::newRow("00") << "00" << false;
        QTest::newRow("0,") << "0," << false;
        QTest::newRow("vacío") << "" << false;
    }

    void ceroNoSeDeja()
    {
        QFETCH(QString, texto);
        QFETCH(bool, rechazado);
        QLineEdit *porcent = c.caja("Porcent", 4);
        c.teclear(porcent, texto);
        RegistroMensajes registro;
        c.tecla(Qt::Key_Tab);
        // Tab and then the click are two separate ways out of the refused box, each raising its
        // own "Error.", which is why two are expected and the focus stays on Porcent4.
        c.clic(c.caja("Elemento", 1));
        const QStringList error{"Error.", "Error."};
        QCOMPARE(registro.textos(), rechazado ? error : QStringList());
        QCOMPARE(c.foco(), rechazado ? porcent : c.caja("Elemento", 1));
        // The refused text is kept, unlike a refused symbol, which is erased.
        QCOMPARE(porcent->text(), texto);
    }

    void filtrosDePorcentaje_data()
    {
        QTest::addColumn<int>("fila");
        QTest::addColumn<QString>("tecleado");
        QTest::addColumn<QString>("queda");
        QTest::addColumn<QStringList>("mensajes");
        // Row 3 and row 10 filter differently. Row 3 turns '.' into ',' and silently drops other
        // refused keys, while row 10 keeps every key and raises one message per refused key. Enter
        // adds nothing in either row.
        QTest::newRow("punto es coma") << 3 << "12.5" << "12,5" << QStringList();
        QTest::newRow("letra deshecha") << 3 << "4a-" << "4" << QStringList();
        QTest::newRow("intro no hace nada") << 3 << "7\r" << "7" << QStringList();
        QTest::newRow("fila 10: punto") << 10 << "2." << "2." << QStringList{"Utilice la coma para separar los decimales."};
        QTest::newRow("fila 10: letra") << 10 << "x,5" << "x,5" << QStringList{"Carácter no válido."};
        QTest::newRow("fila 10: intro") << 10 << "1\r" << "1" << QStringList();
    }

    void filtrosDePorcentaje()
    {
        QFETCH(int, fila);
        QFETCH(QString, tecleado);
        QFETCH(QString, queda);
        QFETCH(QStringList, mensajes);
        RegistroMensajes registro;
        c.teclear(c.caja("Porcent", fila), tecleado);
        QCOMPARE(c.caja("Porcent", fila)->text(), queda);
        QCOMPARE(registro.textos(), mensajes);
        // Typing alone never fills the indices.
        QCOMPARE(indices(), QString());
    }

    // The message variant of Porcent10 with real boxes closed by Esc: one message per
    // refused key, the key stays, the focus too.
    void porcentajeDiezConMensajesReales()
    {
        ContestadorMensajes contestador(Qt::Key_Escape);
        // '.' and 'x' are the two refused keys, and the message list keeps their order.
        c.teclear(c.caja("Porcent", 10), "2.x5");
        QCOMPARE(contestador.mensajes(),
                 (QList<RegistroMensajes::Mensaje>{
                     {TipoMensaje::Error, QStringLiteral("Utilice la coma para separar los decimales.")},
                     {TipoMensaje::Error, QStringLiteral("Carácter no válido.")}}));
        QCOMPARE(c.caja("Porcent", 10)->text(), QStringLiteral("2.x5"));
        QCOMPARE(c.foco(), c.caja("Porcent", 10));
    }

    // The "0" trap with real boxes closed by Space: a message for each way out, the focus
    // back in the box, and the keys its filter sends then reach it.
    void ceroConMensajesReales()
    {
        ContestadorMensajes contestador(Qt::Key_Space);
        QLineEdit *porcent = c.caja("Porcent", 4);
        c.teclear(porcent, "0");
        c.tecla(Qt::Key_Tab);
        // The Space answer closes each box; the text and the focus are checked after each way out.
        QCOMPARE(contestador.textos(), QStringList{"Error."});
        QCOMPARE(c.foco(), porcent);
        c.clic(c.caja("Elemento", 1));
        QCOMPARE(contestador.textos(), (QStringList{"Error.", "Error."}));
        QCOMPARE(c.foco(), porcent);
        // The keys typed after the two refusals reach the box: '.' becomes ',' and 'a' is dropped,
        // so "0" grows to "0,5", which may be left; Tab reaches Elemento5 and the message count
        // stays at two.
        for (QChar tecla : QStringLiteral(".5a"))
            c.pulsar(tecla);
        QCOMPARE(porcent->text(), QStringLiteral("0,5"));
        c.tecla(Qt::Key_Tab);
        QCOMPARE(c.foco(), c.caja("Elemento", 5));
        QCOMPARE(contestador.textos().size(), 2);
    }

    void teclaSueltaBorraSubindices_data()
    {
        QTest::addColumn<QString>("caja");
        QTest::addColumn<int>("tecla");
        QTest::newRow("flecha en Elemento7") << "Elemento7" << int(Qt::Key_Left);
        QTest::newRow("Supr en Elemento1") << "Elemento1" << int(Qt::Key_Delete);
        QTest::newRow("Mayús en Porcent10") << "Porcent10" << int(Qt::Key_Shift);
        QTest::newRow("intro en Porcent2") << "Porcent2" << int(Qt::Key_Return);
    }

    void teclaSueltaBorraSubindices()
    {
        QFETCH(QString, caja);
        QFETCH(int, tecla);
        rellenar({"C 40", "H 6,7", "O 53,3"});
        c.clic("CalcInd");
        QCOMPARE(indices(), QStringLiteral("1,2,1"));
        // A click into a box keeps the indices; only the lone key that follows clears them, even
        // Shift or an arrow, while the percentages are untouched.
        c.clic(c.caja(caja));
        QCOMPARE(indices(), QStringLiteral("1,2,1"));
        c.tecla(Qt::Key(tecla));
        QCOMPARE(indices(), QString());
        QCOMPARE(c.caja("Porcent", 3)->text(), QStringLiteral("53,3"));
    }

    void calcular_data()
    {
        QTest::addColumn<QStringList>("filas");
        QTest::addColumn<QString>("indices");
        // Worked example for CH2O: 40/12.011 ≈ 3.33, 6.7/1.008 ≈ 6.65 and 53.3/15.999 ≈ 3.33,
        // which divided by the smallest give 1 : 2 : 1. For Fe2O3, 1.2535 and 1.875 give 1 :
        // 1.496, which doubles to 2,3.
        QTest::newRow("CH2O") << QStringList{"C 40", "H 6,7", "O 53,3"} << "1,2,1";
        QTest::newRow("Fe2O3") << QStringList{"Fe 70", "O 30"} << "2,3";
        QTest::newRow("Fe3O4") << QStringList{"Fe 72,4", "O 27,6"} << "3,4";
        // The ratios 1 : 1.485 : 1.332 need a factor of 6 to come near whole numbers, giving
        // 6,9,8.
        QTest::newRow("factores que se acumulan") << QStringList{"C 34,5", "H 4,3", "O 61,2"} << "6,9,8";
        // Indices follow the rows as typed, so reordering the CH2O rows reorders the result.
        QTest::newRow("otro orden") << QStringList{"O 53,3", "C 40", "H 6,7"} << "1,1,2";
        QTest::newRow("solo la fila 1") << QStringList{"Cl 3"} << "1";
        // A row with no symbol, with or without a percentage, yields an empty index in its place.
        QTest::newRow("hueco en la fila 2") << QStringList{"C 40", "- -", "O 53,3"} << "1,,1";
        // Percentages need not add up to 100: 20/12.011 ≈ 1.665 and 10/1.008 ≈ 9.92 give 1 : 5.96,
        // which reads as 1,6.
        QTest::newRow("suma 30") << QStringList{"C 20", "H 10"} << "1,6";
        QTest::newRow("porcentaje sin símbolo") << QStringList{"C 40", "- 6,7", "O 53,3"} << "1,,1";
    }

    void calcular()
    {
        QFETCH(QStringList, filas);
        QFETCH(QString, indices);
        rellenar(filas);
        RegistroMensajes registro;
        // A successful click raises no message and leaves the focus on the CalcInd button; the
        // second click must give the same indices.
        c.clic("CalcInd");
        QCOMPARE(registro.textos(), QStringList());
        QCOMPARE(this->indices(), indices);
        QCOMPARE(c.foco(), c.control("CalcInd"));
        c.clic("CalcInd");
        QCOMPARE(this->indices(), indices);
    }

    void comprobaciones_data()
    {
        QTest::addColumn<QStringList>("filas");
        QTest::addColumn<QString>("mensaje");
        QTest::addColumn<QString>("foco");
        QTest::addColumn<QString>("queda");
        // Each row gives the expected message, the box that takes the focus, the text that box
        // keeps ("" where it is emptied) and one other box that must keep its text.
        QTest::addColumn<QString>("otra"); // a box that keeps its text, as "name=text"
        QTest::newRow("sin primer símbolo")
            << QStringList{"- 1,2,3", "H 6,7"}
            << "Debe cumplimentar los datos empezando por el primer elemento de la primera fila."
            << "Elemento1" << "" << "Porcent1=1,2,3";
        QTest::newRow("sin primer porcentaje") << QStringList{"C", "H 6,7"} << "Introduzca el porcentaje correspondiente"
                                               << "Porcent1" << "" << "Elemento2=H";
        QTest::newRow("primer porcentaje ilegible")
            << QStringList{"C 1,2,3", "H 6,7"} << "Carácter no válido." << "Porcent1" << "" << "Elemento1=C";
        // Only the first unreadable percentage from row 2 down is reported (row 4), and row 7's
        // "3,," stays as typed.
        QTest::newRow("el primer ilegible de los demás")
            << QStringList{"C 40", "H 6,7", "O 53,3", "N 1,,2", "-", "-", "S 3,,"} << "Carácter no válido."
            << "Porcent4" << "" << "Porcent7=3,,";
        QTest::newRow("ilegible sin símbolo")
            << QStringList{"C 40", "- 1,,"} << "Carácter no válido." << "Porcent2" << "" << "Porcent1=40";
        // The "Error." rows keep the typed text in the reported box, while the others empty it.
        QTest::newRow("cero escrito 0,0")
            << QStringList{"C 40", "H 0,0"} << "Error." << "Porcent2" << "0,0" << "Elemento2=H";
        QTest::newRow("cociente que se anula")
            << QStringList{"C 40", "-", "-", "-", "-", "-", "-", "-", "-", "U 5E-324"} << "Error." << "Porcent10"
            << "5E-324" << "Elemento10=U";
        // Row 1 holds a 1 followed by 300 zeros and row 10 holds 1E-300, so their ratio is near
        // 1E600, past the double range; the error lands on Porcent10.
        QTest::newRow("valor reducido fuera de los doubles")
            << QStringList{"C 1" + QString(300, '0'), "-", "-", "-", "-", "-", "-", "-", "-", "H 1E-300"} << "Error."
            << "Porcent10" << "1E-300" << "Elemento1=C";
    }

    void comprobaciones()
    {
        QFETCH(QStringList, filas);
        QFETCH(QString, mensaje);
        QFETCH(QString, foco);
        QFETCH(QString, queda);
        QFETCH(QString, otra);
        RegistroMensajes registro;
        rellenar(filas);
        // Drops any message raised while typing, so only the click's reply is compared.
        registro.vaciar();
        c.clic("CalcInd");
        QCOMPARE(registro.textos(), QStringList{mensaje});
        QCOMPARE(c.foco(), c.control(foco));
        QCOMPARE(c.caja(foco)->text(), queda);
        // otra is split at '=' into the box name and its expected text.
        QCOMPARE(c.caja(otra.section('=', 0, 0))->text(), otra.section('=', 1));
        QCOMPARE(indices(), QString());
    }

    // Step one runs before any check: symbols without a percentage go, row 1's stays.
    void simbolosSinPorcentajeSeBorran()
    {
        // Rows 2 and 4 have symbols but no percentage, and row 3 is skipped. The click clears
        // Elemento2 and Elemento4, keeps row 1's symbol and reports a missing percentage.
        rellenar({"C", "H", "-", "O"});
        RegistroMensajes registro;
        c.clic("CalcInd");
        QCOMPARE(registro.textos(), QStringList{"Introduzca el porcentaje correspondiente"});
        QCOMPARE(c.caja("Elemento", 1)->text(), QStringLiteral("C"));
        QCOMPARE(c.caja("Elemento", 2)->text(), QString());
        QCOMPARE(c.caja("Elemento", 4)->text(), QString());
    }

    // A refusal that takes the focus back voids the click that moved it away.
    void rechazoAnulaElClic_data()
    {
        QTest::addColumn<QString>("caja");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("arreglo");
        QTest::addColumn<QString>("boton");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("símbolo, Calcular") << "Elemento2" << "Xx" << "H" << "CalcInd" << SimboloNoValido;
        QTest::newRow("cero, Calcular") << "Porcent2" << "0" << "5" << "CalcInd" << "Error.";
        QTest::newRow("cero, Borrar") << "Porcent2" << "0" << "5" << "cbBorrar" << "Error.";
        QTest::newRow("símbolo, Calcular de arriba") << "Elemento2" << "co" << "H" << "cbCalcular" << SimboloNoValido;
    }

    void rechazoAnulaElClic()
    {
        QFETCH(QString, caja);
        QFETCH(QString, texto);
        QFETCH(QString, arreglo);
        QFETCH(QString, boton);
        QFETCH(QString, mensaje);
        // The formula is typed first so that a cbCalcular click that ran would fill the molar
        // mass, which makes a voided click visible.
        c.teclear(c.formula(), "H2O");
        rellenar({"C 40"});
        c.teclear(caja, texto);
        RegistroMensajes registro;
        // The click leaves the refused box. The refusal raises its message, the focus returns to
        // that box, and the button's action does not run: no indices, row 1's symbol is still
        // there and there is no molar mass.
        c.clic(boton);
        QCOMPARE(registro.textos(), QStringList{mensaje});
        QCOMPARE(c.foco(), c.control(caja));
        QCOMPARE(indices(), QString());
        QCOMPARE(c.caja("Elemento", 1)->text(), QStringLiteral("C"));
        QCOMPARE(c.masa(), QString());

        // Once mended, the next click counts.
        c.tecla(Qt::Key_A, Qt::ControlModifier);
        // Ctrl+A has selected the refused text, so this single key replaces it with an accepted
        // value.
        c.pulsar(arreglo.at(0));
        registro.vaciar();
        c.clic(boton);
        QCOMPARE(registro.textos(), QStringList());
        // Each button's own effect shows that the click ran: one element gives index 1, Borrar
        // empties row 1, and the upper Calcular gives 18,015 for H2O.
        if (boton == QLatin1String("CalcInd"))
            QCOMPARE(indices(), QStringLiteral("1"));
        else if (boton == QLatin1String("cbBorrar"))
            QCOMPARE(c.caja("Elemento", 1)->text(), QString());
        else
            QCOMPARE(c.masa(), QStringLiteral("18,015"));
    }

    // Leaving by Tab voids no later click.
    void rechazoConTabuladorNoAnulaNada()
    {
        // Porcent1 holds "0", so Tab is refused with one "Error." and the focus stays.
        rellenar({"C 0"});
        RegistroMensajes registro;
        c.tecla(Qt::Key_Tab);
        QCOMPARE(registro.textos(), QStringList{"Error."});
        // Backspace and '4' turn the refused "0" into "4".
        c.pulsar('\b');
        c.pulsar('4');
        // Lets queued events run before the click, which must then compute normally.
        QCoreApplication::processEvents();
        c.clic("CalcInd");
        QCOMPARE(indices(), QStringLiteral("1"));
    }

    void borrarVaciaLasFilas()
    {
        rellenar({"C 40", "H 6,7", "O 53,3"});
        c.clic("CalcInd");
        // Borrar empties the symbols, percentages and indices of the filled rows and moves the
        // focus to the formula box.
        c.clic("cbBorrar");
        for (int i = 1; i <= 3; ++i) {
            for (const char *columna : {"Elemento", "Porcent", "Indice"})
                QCOMPARE(c.caja(columna, i)->text(), QString());
        }
        QCOMPARE(c.foco(), c.formula());
    }

    // The empirical half leaves the molar mass half alone.
    void mitadesSeparadas()
    {
        c.teclear(c.formula(), "H2O ");
        // Computing indices for row 1 after a molar mass has been shown must leave that mass and
        // the LP2 label as they were.
        escribirIndices();
        QCOMPARE(indices(), QStringLiteral("1"));
        QCOMPARE(c.masa(), QStringLiteral("18,015"));
        QVERIFY(!c.etiqueta("LP2")->isHidden());
    }
};

// QTEST_MAIN builds the application object the widgets need, unlike the decay tests, which run
// without one.
QTEST_MAIN(TestCalculadoraMolarEmpirica)
#include "test_calculadoramolar_empirica.moc"

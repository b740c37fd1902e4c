// The element data-sheet windows, opened as the periodic table's cells open them.

#include "platform/Fuentes.h"
#include "platform/RichTextBox.h"
#include "platform/Twips.h"
#include "shell/FichasElementos.h"
#include "shell/fichas/VentanasFichas.h"

#include <QApplication>
#include <QFile>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

namespace {

// One row of the windows' CSV, the sizes in twips.
struct Fila
{
    // Symbol, window class name and caption, as read from the first three CSV columns.
    QString simbolo, clase, titulo;
    // The layout size, then the box's place and size, then the size the sheet needs. Where the
    // needed size is larger, the tests expect the window and box to grow to it.
    int ancho, alto, cajaIzquierda, cajaArriba, cajaAncho, cajaAlto, anchoNecesario, altoNecesario;
};

// Splits a file into rows of fields, skipping the header line and empty lines. A comma inside
// double quotes stays in the field. Each quote character only toggles that state and is dropped. A
// file that cannot be opened gives no rows.
QList<QStringList> Csv(const QString &ruta)
{
    QFile archivo(ruta);
    if (!archivo.open(QIODevice::ReadOnly))
        return {};
    QList<QStringList> filas;
    const QList<QByteArray> lineas = archivo.readAll().split('\n');
    for (const QByteArray &linea : lineas.mid(1)) {
        if (linea.isEmpty())
            continue;
        QStringList campos;
        QString campo;
        bool entreComillas = false;
        // Each line is decoded on its own, so a quoted field cannot span lines.
        for (const QChar c : QString::fromUtf8(linea)) {
            if (c == u'"')
                entreComillas = !entreComillas;
            else if (c == u',' && !entreComillas)
                campos << std::exchange(campo, QString());
            else
                campo += c;
        }
        // The field after the last comma is added here, so a line with n commas gives n + 1
        // fields.
        filas << (campos << campo);
    }
    return filas;
}

// Builds one Fila per CSV row from columns 0 to 10. toInt yields 0 for a field that is not a
// number.
QList<Fila> Ventanas()
{
    QList<Fila> filas;
    for (const QStringList &c : Csv(QFINDTESTDATA("../Textos/generar/ventanas.csv")))
        filas.append({c[0], c[1], c[2], c[3].toInt(), c[4].toInt(), c[5].toInt(), c[6].toInt(),
                      c[7].toInt(), c[8].toInt(), c[9].toInt(), c[10].toInt()});
    return filas;
}

// The electron configuration of each element, as the element data give it ("[Ar] 3d6 4s2").
QHash<QString, QString> Configuraciones()
{
    // Keyed by column 1 with column 2 as the value. A repeated key keeps its last row.
    QHash<QString, QString> configuraciones;
    for (const QStringList &c : Csv(QFINDTESTDATA("../Textos/generar/elementos.csv")))
        configuraciones.insert(c[1], c[2]);
    return configuraciones;
}

// Lets the configuration row be compared with the data however the sheet pads it with spaces or
// tabs.
QString SinBlancos(QString texto)
{
    return texto.remove(u' ').remove(u'\t');
}

// The open data-sheet window of an element, found among the top-level windows.
Ventana *Ficha(const QString &simbolo)
{
    Ventana *hallada = nullptr;
    // Only visible windows count, so a closed sheet still waiting for deletion is not found.
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QLatin1String("Form") + simbolo && w->isVisible()) {
            if (hallada)
                return nullptr; // two windows of one element
            // qobject_cast gives null when the matching window is not a Ventana.
            hallada = qobject_cast<Ventana *>(w);
        }
    }
    return hallada;
}

// Recursive search by object name, null when the window has no such box.
RichTextBox *Caja(Ventana *ventana)
{
    return ventana->findChild<RichTextBox *>(QStringLiteral("RichTextBox1"));
}

void CerrarTodas()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        w->close();
    // Windows deleted later are destroyed here, so the next test starts with no leftover sheet and
    // Instancia() of a closed one is already null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The text format at a position of a block.
QTextCharFormat FormatoEn(const QTextBlock &bloque, int posicion)
{
    // QTextCursor::charFormat returns the format of the character before the cursor, hence the +1
    // to read the character at posicion itself.
    QTextCursor cursor(bloque);
    cursor.setPosition(bloque.position() + posicion + 1);
    return cursor.charFormat();
}

bool EsAzul(const QTextCharFormat &formato)
{
    // Only pure blue (0, 0, 255) counts as a value colour.
    return formato.foreground().color() == QColor(0, 0, 255);
}

bool EsNegro(const QTextCharFormat &formato)
{
    // A character with no foreground brush of its own is drawn in the default colour, and it is
    // taken as black here.
    return !formato.hasProperty(QTextFormat::ForegroundBrush)
        || formato.foreground().color() == QColor(Qt::black);
}

} // namespace

class TestFichas : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Closing every sheet in cleanup must not end the application before the remaining tests
        // run.
        QApplication::setQuitOnLastWindowClosed(false);
        SustituirFuentes();
        // The data-driven tests below take one row per CSV row, so the count is checked once up
        // front.
        QCOMPARE(Ventanas().size(), 109);
    }

    void cleanup() { CerrarTodas(); }

    void cadaFicha_data()
    {
        QTest::addColumn<QString>("simbolo");
        // Each row is named by its symbol, so a failure names the element.
        for (const Fila &fila : Ventanas())
            QTest::newRow(qPrintable(fila.simbolo)) << fila.simbolo;
    }

    // Class, caption, fixed size (the needed one where the layout is too small), the close
    // box only, centred, and the element's own sheet in a box without scroll bars.
    void cadaFicha()
    {
        QFETCH(QString, simbolo);
        const QList<Fila> filas = Ventanas();
        // The symbol always comes from the same CSV, so find_if finds a row and the dereference is
        // valid.
        const Fila fila = *std::find_if(filas.cbegin(), filas.cend(),
                                        [&](const Fila &f) { return f.simbolo == simbolo; });
        MostrarFichaElemento(simbolo);
        Ventana *ventana = Ficha(simbolo);
        QVERIFY(ventana);
        QCOMPARE(ventana->metaObject()->className(), fila.clase.toLatin1());
        QCOMPARE(ventana->objectName(), fila.clase);
        QCOMPARE(ventana->windowTitle(), fila.titulo);

        // Each dimension is taken on its own: the larger of the layout size and the needed size.
        const int ancho = qMax(fila.ancho, fila.anchoNecesario);
        const int alto = qMax(fila.alto, fila.altoNecesario);
        QCOMPARE(ventana->area()->size(), QSize(Pixeles(ancho), Pixeles(alto)));
        // A minimum equal to the maximum means the window cannot be resized.
        QCOMPARE(ventana->minimumSize(), ventana->maximumSize());
        const Qt::WindowFlags banderas = ventana->windowFlags();
        QVERIFY(banderas & Qt::WindowCloseButtonHint);
        QVERIFY(!(banderas & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        const QPoint centro = ventana->screen()->availableGeometry().center();
        // The frame's centre may be up to 2 pixels, summed over x and y, from the centre of the
        // available screen area.
        QVERIFY((ventana->frameGeometry().center() - centro).manhattanLength() <= 2);

        RichTextBox *caja = Caja(ventana);
        QVERIFY(caja);
        // The box grows by exactly as much as the window. For example, a needed width 300 twips
        // over the layout width makes the box 300 twips wider, at the same place.
        const Sitio sitio{fila.cajaIzquierda, fila.cajaArriba, fila.cajaAncho + ancho - fila.ancho,
                          fila.cajaAlto + alto - fila.alto};
        QCOMPARE(caja->geometry(), sitio.enPixeles());
        // The box lies over the whole client area, so no window background shows around the sheet.
        QVERIFY(caja->geometry().contains(ventana->area()->rect()));
        QCOMPARE(caja->frameWidth(), 0);
        QCOMPARE(caja->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(caja->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        // The box is editable; unaVentanaPorElemento types into it.
        QVERIFY(!caja->isReadOnly());

        // Block 0 is skipped. The configuration is block 1, the same block whose tab stop
        // fichaEntera reads.
        const QTextBlock primeraFila = caja->document()->firstBlock().next();
        QVERIFY(primeraFila.text().startsWith(u" Configuración electrónica"));
        QCOMPARE(SinBlancos(primeraFila.text()),
                 u"Configuraciónelectrónica"_qs + SinBlancos(Configuraciones().value(simbolo)));
    }

    void fichaEntera_data() { cadaFicha_data(); }

    // Every paragraph on one line inside the client area; the value of every row, and an isotope
    // continuation indented as far, starts at the one tab stop of the sheet, to the pixel.
    void fichaEntera()
    {
        QFETCH(QString, simbolo);
        MostrarFichaElemento(simbolo);
        Ventana *ventana = Ficha(simbolo);
        QVERIFY(ventana);
        // Layout positions are read only once the window is on screen.
        QVERIFY(QTest::qWaitForWindowExposed(ventana));
        RichTextBox *caja = Caja(ventana);
        const QRect cliente = ventana->area()->rect();
        // Layout positions are relative to the viewport, so this offset moves them into
        // client-area coordinates.
        const QPoint origen = caja->viewport()->mapTo(ventana->area(), QPoint(0, 0));

        const QTextDocument *documento = caja->document();
        // The tab stop of the configuration row is taken as the sheet's only value column.
        const QList<QTextOption::Tab> topes = documento->findBlockByNumber(1).blockFormat().tabPositions();
        QCOMPARE(topes.size(), 1);
        const qreal columna = topes.first().position;
        // The value column in client pixels is the viewport offset plus the document margin plus
        // the tab position.
        const qreal xColumna = origen.x() + documento->documentMargin() + columna;
        int valores = 0;
        for (QTextBlock bloque = documento->begin(); bloque.isValid(); bloque = bloque.next()) {
            const QTextLayout *disposicion = bloque.layout();
            // Exactly one line per block means no paragraph wraps, even in the blank ones.
            QCOMPARE(disposicion->lineCount(), 1);
            if (bloque.text().trimmed().isEmpty())
                continue;
            const QTextLine linea = disposicion->lineAt(0);
            const QPointF esquina = disposicion->position() + origen;
            // The line's bottom and the right end of its text must both stay inside the client
            // area.
            QVERIFY2(esquina.y() + linea.y() + linea.height() <= cliente.height(),
                     qPrintable(bloque.text()));
            QVERIFY2(esquina.x() + linea.x() + linea.naturalTextWidth() <= cliente.width(),
                     qPrintable(bloque.text()));
            // A block whose first character is blue has no label. Only when it is indented to the
            // tab column must it start exactly on it.
            if (EsAzul(FormatoEn(bloque, 0))) {
                // The isotope list's second line has no label.
                const QTextBlockFormat formato = bloque.blockFormat();
                if (formato.leftMargin() + formato.textIndent() == columna)
                    QCOMPARE(esquina.x() + linea.cursorToX(0), xColumna);
                continue;
            }
            // Each labelled row has exactly one tab, never at the start, between label and value.
            const int tab = int(bloque.text().indexOf(u'\t'));
            QVERIFY2(tab > 0 && bloque.text().count(u'\t') == 1, qPrintable(bloque.text()));
            // length() counts the block separator, so the tab is the last character when tab + 1
            // == length - 1. For "Radio\t", length is 7 and tab is 5, giving 6 == 6.
            if (tab + 1 == bloque.length() - 1)
                continue; // no value
            QVERIFY(EsAzul(FormatoEn(bloque, tab + 1)));
            // The value's first character must sit exactly on the column; the comparison of the
            // two reals allows no tolerance.
            QCOMPARE(esquina.x() + linea.cursorToX(tab + 1), xColumna);
            ++valores;
        }
        // Each sheet must have at least one labelled row with a value.
        QVERIFY(valores >= 1);
    }

    void titulos_data()
    {
        QTest::addColumn<QString>("simbolo");
        QTest::addColumn<QString>("titulo");
        // The leading spaces are part of the expected caption, one to three of them depending on
        // the element.
        QTest::newRow("H") << "H" << "  Hidrógeno";
        QTest::newRow("Fe") << "Fe" << "  Hierro";
        QTest::newRow("Mt") << "Mt" << "  Meitnerio";
        QTest::newRow("B") << "B" << "   Boro";
        QTest::newRow("Na") << "Na" << "  Sódio";
        QTest::newRow("Ti") << "Ti" << "   Titanio";
        QTest::newRow("Y") << "Y" << "  Ytrio";
        QTest::newRow("Te") << "Te" << "  Teluro";
        QTest::newRow("I") << "I" << "  Iodo";
        QTest::newRow("Tm") << "Tm" << " Tulio";
        QTest::newRow("Fm") << "Fm" << "  Fermino";
    }

    void titulos()
    {
        QFETCH(QString, simbolo);
        QFETCH(QString, titulo);
        MostrarFichaElemento(simbolo);
        QVERIFY(Ficha(simbolo));
        // Ficha is looked up again because the first check only proved that it was found.
        QCOMPARE(Ficha(simbolo)->windowTitle(), titulo);
    }

    void tamanosDeDiseno_data()
    {
        QTest::addColumn<QString>("simbolo");
        QTest::addColumn<QSize>("cliente");
        QTest::addColumn<QRect>("caja");
        // Client sizes and box rectangles in twips, turned into pixels by Pixeles and
        // Sitio::enPixeles. The negative box origins put the box's edges outside the client area.
        QTest::newRow("H") << "H" << QSize(4860, 6015) << QRect(-60, -30, 4965, 6135);
        QTest::newRow("He") << "He" << QSize(5355, 6105) << QRect(-30, -150, 5505, 6435);
        // Too small in our fonts: the needed size, the box grown by as much.
        QTest::newRow("Fe") << "Fe" << QSize(5670, 6585) << QRect(-60, -120, 5865, 6990);
        QTest::newRow("U") << "U" << QSize(4995, 6525) << QRect(-60, -180, 5385, 6900);
        QTest::newRow("Sn") << "Sn" << QSize(7410, 6735) << QRect(-30, -150, 7575, 7035);
        QTest::newRow("Pd") << "Pd" << QSize(5850, 6915) << QRect(-60, -150, 5940, 7245);
        QTest::newRow("Md") << "Md" << QSize(4395, 6285) << QRect(-60, -210, 4560, 6525);
        QTest::newRow("Mt") << "Mt" << QSize(4350, 6375) << QRect(-30, -150, 4380, 6525);
    }

    void tamanosDeDiseno()
    {
        QFETCH(QString, simbolo);
        QFETCH(QSize, cliente);
        QFETCH(QRect, caja);
        MostrarFichaElemento(simbolo);
        Ventana *ventana = Ficha(simbolo);
        QVERIFY(ventana);
        QCOMPARE(ventana->area()->size(), QSize(Pixeles(cliente.width()), Pixeles(cliente.height())));
        const Sitio sitio{caja.x(), caja.y(), caja.width(), caja.height()};
        QCOMPARE(Caja(ventana)->geometry(), sitio.enPixeles());
    }

    // Labels black, values blue; electron counts and unit exponents 12-point superscripts,
    // ion charges 10-point ones.
    void coloresYSuperindices()
    {
        // Opens the iron sheet through its own class rather than through MostrarFichaElemento.
        FormFe::Mostrar();
        const QTextDocument *documento = Caja(FormFe::Instancia())->document();
        const QTextBlock configuracion = documento->findBlockByNumber(1);
        // The value starts at "[Ar]": every character before it must be black, and every one from
        // it to the end of the block blue.
        const int valor = int(configuracion.text().indexOf(u"[Ar]"));
        for (int i = 0; i < valor; ++i)
            QVERIFY(EsNegro(FormatoEn(configuracion, i)));
        for (int i = valor; i < configuracion.length() - 1; ++i)
            QVERIFY(EsAzul(FormatoEn(configuracion, i)));
        const auto indice = [&](const QTextBlock &b, QStringView t) { return int(b.text().indexOf(t)); };
        // In "[Ar] 3d6 4s2" the first "6" is the electron count of 3d, a 12-point superscript,
        // while "3d" itself stays on the baseline.
        const QTextCharFormat seis = FormatoEn(configuracion, indice(configuracion, u"6"));
        QCOMPARE(seis.verticalAlignment(), QTextCharFormat::AlignSuperScript);
        QCOMPARE(seis.fontPointSize(), 12.0);
        QCOMPARE(FormatoEn(configuracion, indice(configuracion, u"3d")).verticalAlignment(),
                 QTextCharFormat::AlignNormal);

        // Block 9's "(+2)" is an ion charge: a 10-point superscript, still blue like the rest of
        // the value.
        const QTextBlock radio = documento->findBlockByNumber(9);
        const QTextCharFormat carga = FormatoEn(radio, indice(radio, u"(+2)"));
        QCOMPARE(carga.verticalAlignment(), QTextCharFormat::AlignSuperScript);
        QCOMPARE(carga.fontPointSize(), 10.0);
        QVERIFY(EsAzul(carga));
        const QTextBlock especifico = documento->findBlockByNumber(16);
        // The "-1" of block 16 is a unit exponent, and that row is set in Times New Roman.
        QCOMPARE(FormatoEn(especifico, indice(especifico, u"-1")).verticalAlignment(),
                 QTextCharFormat::AlignSuperScript);
        QCOMPARE(FormatoEn(especifico, 0).fontFamilies().toStringList().value(0),
                 u"Times New Roman"_qs);
    }

    void caracteresEspeciales_data()
    {
        QTest::addColumn<QString>("simbolo");
        QTest::addColumn<QString>("texto");
        QTest::newRow("ºC") << "Fe" << u"1536 \u00baC,  1809 K"_qs;
        QTest::newRow("Å") << "Fe" << u"1,26 \u00c5"_qs;
        QTest::newRow("ª") << "Fe" << u" 2\u00aa Energía de ionización"_qs;
        QTest::newRow("±") << "C" << u"\u00b14"_qs;
        // The isotope list keeps decimal points, while other values such as "1,26 Å" use commas.
        QTest::newRow("decimal point") << "Fe" << u"54 (5.8), 56 (91.7), 57 (2.1),"_qs;
    }

    void caracteresEspeciales()
    {
        QFETCH(QString, simbolo);
        QFETCH(QString, texto);
        MostrarFichaElemento(simbolo);
        QVERIFY(Caja(Ficha(simbolo))->texto().contains(texto));
    }

    // Rf to Mt: the 21 labels, only the configuration with a value.
    void soloConfiguracion()
    {
        // For each of these six sheets, the configuration row is the only one with a blue value.
        for (const QString &simbolo : QStringList{"Rf", "Db", "Sg", "Bh", "Hs", "Mt"}) {
            MostrarFichaElemento(simbolo);
            const QTextDocument *documento = Caja(Ficha(simbolo))->document();
            QTextBlock bloque = documento->firstBlock().next();
            QVERIFY(bloque.text().contains(u"[Rn] 5f"));
            // The count starts at 1 for the configuration row and stops at the first blank block
            // or at the end.
            int filas = 1;
            for (bloque = bloque.next(); bloque.isValid() && !bloque.text().trimmed().isEmpty();
                 bloque = bloque.next(), ++filas) {
                for (int i = 0; i < bloque.length() - 1; ++i)
                    QVERIFY2(!EsAzul(FormatoEn(bloque, i)) || bloque.text().at(i) == u' ',
                             qPrintable(bloque.text()));
            }
            // 21 labelled rows, the configuration among them.
            QCOMPARE(filas, 21);
            QVERIFY(documento->toPlainText().contains(u" Isótopos"));
        }
    }

    // While open, a second showing brings the same window forward as the user left it;
    // once closed, the stored sheet shows again.
    void unaVentanaPorElemento()
    {
        MostrarFichaElemento(u"Cl"_qs);
        Ventana *cloro = Ficha(u"Cl"_qs);
        // The sheet must be active for the key clicks to reach its window.
        QVERIFY(QTest::qWaitForWindowActive(cloro));
        RichTextBox *caja = Caja(cloro);
        const QString guardado = caja->texto();
        QVERIFY(caja->hasFocus());
        // End first, so "abc" is appended after the stored text.
        QTest::keyClick(cloro->windowHandle(), Qt::Key_End);
        for (const char tecla : {'a', 'b', 'c'})
            QTest::keyClick(cloro->windowHandle(), tecla);
        QVERIFY(caja->texto() != guardado);
        const QString escrito = caja->texto();

        // Opening sodium takes activation away, so the next showing of chlorine has to bring the
        // existing window back.
        MostrarFichaElemento(u"Na"_qs);
        QVERIFY(QTest::qWaitForWindowActive(Ficha(u"Na"_qs)));
        MostrarFichaElemento(u"Cl"_qs);
        QVERIFY(QTest::qWaitForWindowActive(cloro));
        // The same pointer is found both among the windows and through FormCl::Instancia(), so no
        // second window was made and the typed text survives.
        QCOMPARE(Ficha(u"Cl"_qs), cloro);
        QCOMPARE(FormCl::Instancia(), cloro);
        QCOMPARE(caja->texto(), escrito);

        cloro->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // After deferred deletion no instance is left, and showing chlorine again builds a new
        // window with the stored sheet, not the typed one.
        QVERIFY(!FormCl::Instancia());
        QVERIFY(Ficha(u"Na"_qs));
        MostrarFichaElemento(u"Cl"_qs);
        QVERIFY(Ficha(u"Cl"_qs));
        QCOMPARE(Caja(Ficha(u"Cl"_qs))->texto(), guardado);
    }

    void simboloDesconocido()
    {
        // An empty symbol, a lowercase one, one that is not an element and a string shaped like an
        // object name all open nothing.
        for (const QString &simbolo : QStringList{"", "h", "CO", "Xx", "FormH"})
            MostrarFichaElemento(simbolo);
        // This relies on cleanup having closed the windows of earlier tests.
        for (QWidget *w : QApplication::topLevelWidgets())
            QVERIFY(!w->isVisible());
    }
};

QTEST_MAIN(TestFichas)
#include "test_fichas.moc"

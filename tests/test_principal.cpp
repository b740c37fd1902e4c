// The main window: layout, cells, element card, help panel and menu, driven by real events.

#include "platform/Colores.h"
#include "platform/Fuentes.h"
#include "platform/Programa.h"
#include "shell/FormAcercaDe.h"
#include "shell/FormPrincipal.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>

#include <map>

// This registration lets Qt::MouseButton be a data column in pulsarYSoltar_data.
Q_DECLARE_METATYPE(Qt::MouseButton)

namespace {

// Counts the close events that reach any widget.
class ContadorCierres : public QObject
{
public:
    int cierres = 0;

protected:
    // The filter returns false, so every event still reaches its target; it only counts the Close
    // events.
    bool eventFilter(QObject *, QEvent *evento) override
    {
        if (evento->type() == QEvent::Close)
            ++cierres;
        return false;
    }
};

// The program's open windows, but the main one.
QList<Ventana *> OtrasVentanas()
{
    QList<Ventana *> ventanas;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        auto *ventana = qobject_cast<Ventana *>(w);
        // Windows for which descargada() is true, and the main window, are left out. This way the
        // counts only show windows that are still open.
        if (ventana && !ventana->descargada() && ventana != FormPrincipal::Instancia())
            ventanas.append(ventana);
    }
    return ventanas;
}

// The tests expect exactly 1, which shows that a second request raised the existing window instead
// of building a copy.
int VentanasLlamadas(const QString &nombre)
{
    int n = 0;
    for (Ventana *ventana : OtrasVentanas())
        n += ventana->objectName() == nombre && ventana->isVisible();
    return n;
}

} // namespace

class TestPrincipal : public QObject
{
    Q_OBJECT

    FormPrincipal *f = nullptr;
    // QTest mouse events go to this QWindow. Points are given in f's coordinates because f is its
    // top-level widget.
    QWindow *w = nullptr;

    Etiqueta *etiqueta(const QString &nombre) const
    {
        auto *e = f->findChild<Etiqueta *>(nombre);
        // The warning names the missing label, and callers then fail on QVERIFY of the null
        // result.
        if (!e)
            qWarning("no label %s", qPrintable(nombre));
        return e;
    }
    // mapTo(f) turns the control's centre into f coordinates, ready to pass to the QTest calls on
    // w.
    QPoint centroDe(QWidget *control) const { return control->mapTo(f, control->rect().center()); }
    // A point of the bare background, left of the lanthanide caption.
    QPoint enElFondo() const { return f->area()->mapTo(f, QPoint(15, 305)); }
    // These are the element card's four labels in the order symbol, name, number and mass, as
    // diseno's row for H shows.
    QStringList textosFicha() const
    {
        return {f->Label1->text(), f->Label2->text(), f->Label3->text(), f->Label4->text()};
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Without this, unloading every window in cleanup could quit the application before the
        // next test shows the main window again.
        QApplication::setQuitOnLastWindowClosed(false);
        SustituirFuentes();
    }

    void init()
    {
        // Waiting until the window is exposed and active makes the simulated mouse events reach
        // it. w is refreshed because each test gets a new instance.
        f = FormPrincipal::Mostrar();
        QVERIFY(QTest::qWaitForWindowExposed(f));
        f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f));
        w = f->windowHandle();
    }

    void cleanup()
    {
        // The other windows are unloaded first, then the main window. Flushing deferred deletions
        // lets the check below see that no instance is left.
        for (Ventana *ventana : OtrasVentanas())
            ventana->descargar();
        FormPrincipal::Descargar();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!FormPrincipal::Instancia());
    }

    void diseno()
    {
        QCOMPARE(f->objectName(), QStringLiteral("FormPrincipal"));
        QCOMPARE(f->windowTitle(), QStringLiteral(" Borvanta"));
        QVERIFY(!f->windowIcon().isNull());
        QCOMPARE(f->area()->size(), QSize(786, 444));
        QVERIFY(f->windowFlags() & Qt::WindowMinMaxButtonsHint);
        // Geometries are written as Sitio values and converted with enPixeles, so the expectations
        // follow the same conversion as the form.
        QCOMPARE(f->Picture1->geometry(), (Sitio{9390, 4500, 1935, 1575}.enPixeles()));
        QCOMPARE(f->Picture1->palette().color(QPalette::Window), QColor(255, 255, 128));
        QCOMPARE(textosFicha(), (QStringList{"H", "Hidrógeno", "1", "1,0079"}));
        QCOMPARE(f->Label3->toolTip(), QStringLiteral("Número atómico"));
        QCOMPARE(f->Label4->toolTip(), QStringLiteral("Masa atómica"));
        QCOMPARE(f->Label1->font().pointSizeF(), 24.0);
        QCOMPARE(f->Label4->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
        QCOMPARE(f->Label2->palette().color(QPalette::WindowText), QColor(0, 0, 192));

        RichTextBox *panel = f->RichTextBox1;
        QVERIFY(panel->isHidden());
        QCOMPARE(panel->geometry(), (Sitio{2040, 30, 5355, 1665}.enPixeles()));
        QCOMPARE(panel->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(panel->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QVERIFY(!panel->isReadOnly());
        QCOMPARE(panel->palette().color(QPalette::Base), QColor(255, 255, 192));
    }

    void textoDeAyuda()
    {
        // Each line break separates one paragraph, so the help text holds five paragraphs: the
        // legend and four notes.
        const QStringList parrafos = f->RichTextBox1->texto().split(QLatin1Char('\n'));
        QCOMPARE(parrafos.size(), 5);
        QCOMPARE(parrafos[0], QStringLiteral("Gaseoso      líquido      sólido      sintético"));
        QVERIFY(parrafos[1].contains(QStringLiteral("densidad")));
        QVERIFY(parrafos[4].contains(QStringLiteral("radio atómico")));

        // Each legend word in its colour, bold 10 pt; the notes 8 pt, black.
        const std::map<QString, QColor> colores = {
            {QStringLiteral("Gaseoso"), QColor(255, 0, 0)},
            {QStringLiteral("líquido"), QColor(0, 0, 255)},
            {QStringLiteral("sólido"), QColor(0, 0, 0)},
            {QStringLiteral("sintético"), QColor(128, 128, 128)},
        };
        QTextDocument *documento = f->RichTextBox1->document();
        for (const auto &[palabra, color] : colores) {
            // find returns the first match, which is the legend word in the first paragraph.
            QTextCursor cursor = documento->find(palabra);
            QVERIFY2(!cursor.isNull(), qPrintable(palabra));
            QCOMPARE(cursor.charFormat().foreground().color(), color);
            QCOMPARE(cursor.charFormat().fontWeight(), int(QFont::Bold));
            QCOMPARE(cursor.charFormat().fontPointSize(), 10.0);
        }
        // The note is checked at one of its phrases; the test expects it to be small, regular and
        // black.
        const QTextCursor nota = documento->find(QStringLiteral("coordinación 12"));
        QCOMPARE(nota.charFormat().fontPointSize(), 8.0);
        QVERIFY(nota.charFormat().fontWeight() != int(QFont::Bold));
        QCOMPARE(nota.charFormat().foreground().color(), QColor(0, 0, 0));
    }

    void celdas_data()
    {
        QTest::addColumn<QString>("celda");
        QTest::addColumn<QString>("simbolo");
        QTest::addColumn<int>("izquierda");
        QTest::addColumn<int>("arriba");
        QTest::addColumn<QColor>("fondo");
        QTest::addColumn<QColor>("texto");
        // Positions advance 600 units per column and 480 per period. For example, Br in column 17
        // sits at 495 + 16 × 600 = 10095 and Mg at 930 + 2 × 480 = 1890. Rows named with a T
        // prefix show the symbol without the prefix.
        QTest::newRow("H") << "H" << "H" << 495 << 930 << QColor(128, 255, 255) << QColor(192, 0, 0);
        QTest::newRow("He") << "He" << "He" << 10695 << 930 << QColor(0, 255, 255) << QColor(192, 0, 0);
        QTest::newRow("Mg") << "Mg" << "Mg" << 1095 << 1890 << QColor(255, 128, 128) << QColor(0, 0, 0);
        QTest::newRow("Mn") << "Mn" << "Mn" << 4095 << 2370 << QColor(255, 255, 192) << QColor(0, 0, 0);
        QTest::newRow("TAs") << "TAs" << "As" << 8895 << 2370 << QColor(192, 255, 255) << QColor(0, 0, 0);
        QTest::newRow("Br") << "Br" << "Br" << 10095 << 2370 << QColor(192, 192, 255) << QColor(0, 0, 255);
        QTest::newRow("TY") << "TY" << "Y" << 1695 << 2850 << QColor(255, 255, 192) << QColor(0, 0, 0);
        QTest::newRow("Tc") << "Tc" << "Tc" << 4095 << 2850 << QColor(255, 255, 192) << QColor(128, 128, 128);
        QTest::newRow("Cs") << "Cs" << "Cs" << 495 << 3330 << QColor(255, 192, 192) << QColor(0, 0, 255);
        QTest::newRow("La") << "La" << "La" << 1695 << 3330 << QColor(255, 224, 192) << QColor(0, 0, 0);
        QTest::newRow("TTl") << "TTl" << "Tl" << 7695 << 3330 << QColor(192, 255, 192) << QColor(0, 0, 0);
        QTest::newRow("Ac") << "Ac" << "Ac" << 1695 << 3810 << QColor(255, 192, 128) << QColor(0, 0, 0);
        QTest::newRow("Mt") << "Mt" << "Mt" << 5295 << 3810 << QColor(255, 255, 192) << QColor(128, 128, 128);
        QTest::newRow("Ce") << "Ce" << "Ce" << 495 << 4770 << QColor(255, 224, 192) << QColor(0, 0, 0);
        QTest::newRow("TTb") << "TTb" << "Tb" << 4695 << 4770 << QColor(255, 224, 192) << QColor(0, 0, 0);
        QTest::newRow("TTh") << "TTh" << "Th" << 495 << 5610 << QColor(255, 192, 128) << QColor(0, 0, 0);
        QTest::newRow("Lr") << "Lr" << "Lr" << 8295 << 5610 << QColor(255, 192, 128) << QColor(128, 128, 128);
    }

    void celdas()
    {
        QFETCH(QString, celda);
        QFETCH(QString, simbolo);
        QFETCH(int, izquierda);
        QFETCH(int, arriba);
        QFETCH(QColor, fondo);
        QFETCH(QColor, texto);
        Etiqueta *e = etiqueta(celda);
        QVERIFY(e);
        QCOMPARE(e->text(), simbolo);
        // Every cell is 615 × 465 on that 600 × 480 pitch.
        QCOMPARE(e->geometry(), (Sitio{izquierda, arriba, 615, 465}.enPixeles()));
        QCOMPARE(e->palette().color(QPalette::Window), fondo);
        QCOMPARE(e->palette().color(QPalette::WindowText), texto);
        // 1 is the resting border. pulsarYSoltar expects 0 while a cell is pressed.
        QCOMPARE(e->borde(), 1);
        QCOMPARE(e->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        QCOMPARE(e->font().family(), QStringLiteral("MS Sans Serif"));
        QCOMPARE(e->font().pointSizeF(), 13.5);
    }

    // The table is walked in order, and celdas is indexed by atomic number minus one.
    void recuentos()
    {
        const QList<Etiqueta *> todas = f->findChildren<Etiqueta *>();
        std::map<QRgb, int> porFondo;
        std::map<QRgb, int> porTexto;
        std::map<int, int> porFila;
        QSet<QString> nombres;
        int numero = 0;
        for (const Elemento &elemento : TablaElementos()) {
            // Numbers must run 1, 2, 3… with no gap or repeat, which the index into celdas relies
            // on.
            QCOMPARE(elemento.numero, ++numero);
            // A sheet window is named "Form" plus the plain symbol, so TIn opens FormIn in
            // pulsarYSoltar.
            QCOMPARE(elemento.ventanaFicha(), QStringLiteral("Form") + elemento.textoSimbolo());
            Etiqueta *celda = f->celdas[numero - 1];
            QVERIFY(todas.contains(celda));
            QCOMPARE(celda->objectName(), elemento.textoCelda());
            QCOMPARE(celda->text(), elemento.textoSimbolo());
            nombres.insert(celda->objectName());
            ++porFondo[celda->palette().color(QPalette::Window).rgb()];
            ++porTexto[celda->palette().color(QPalette::WindowText).rgb()];
            ++porFila[celda->y()];
        }
        // Each cell inserts one name, so 109 distinct names means no two cells share a name. The
        // colour totals, 7+6+6+35+15+15+7+7+5+6 = 109, confirm that there are exactly 109 cells.
        QCOMPARE(nombres.size(), 109);
        const std::map<QRgb, int> familias = {
            {qRgb(128, 255, 255), 7}, {qRgb(255, 192, 192), 6}, {qRgb(255, 128, 128), 6},
            {qRgb(255, 255, 192), 35}, {qRgb(255, 224, 192), 15}, {qRgb(255, 192, 128), 15},
            {qRgb(192, 255, 255), 7}, {qRgb(192, 255, 192), 7}, {qRgb(192, 192, 255), 5},
            {qRgb(0, 255, 255), 6},
        };
        QCOMPARE(porFondo, familias);
        const std::map<QRgb, int> estados = {
            {qRgb(192, 0, 0), 11}, {qRgb(0, 0, 255), 5}, {qRgb(128, 128, 128), 19}, {qRgb(0, 0, 0), 74},
        };
        QCOMPARE(porTexto, estados);
        std::vector<int> filas;
        for (const auto &[y, n] : porFila)
            filas.push_back(n);
        // The std::map keeps y positions ascending, so the counts run top to bottom: the seven
        // periods, with period 7 holding 9 cells, then two rows of 14.
        QCOMPARE(filas, (std::vector<int>{2, 8, 8, 18, 18, 18, 9, 14, 14}));

        // Every actinide under the lanthanide of its column; the empty places stay empty.
        for (int k = 0; k < 14; ++k)
            QCOMPARE(f->celdas[89 + k]->x(), f->celdas[57 + k]->x());
        // The empty block spans columns 3 to 12 over the first three periods. Shrinking it 2 px on
        // each side means cells that only reach its edge after rounding are not counted.
        const QRect hueco = Sitio{495 + 600 * 2, 930, 600 * 10, 480 * 3}.enPixeles();
        // This is the empty part of period 7, to the right of column 9.
        const QRect finPeriodo7 = Sitio{495 + 600 * 9, 3810, 600 * 9, 465}.enPixeles();
        for (Etiqueta *celda : f->celdas) {
            QVERIFY(!celda->geometry().intersects(hueco.adjusted(2, 0, -2, 0)));
            QVERIFY(!celda->geometry().intersects(finPeriodo7.adjusted(2, 0, 0, 0)));
        }
    }

    // Headings: above their column, in white, wrapped so that the number stands above
    // the older name, and nothing cut off.
    void encabezados_data()
    {
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("columna");
        QTest::addColumn<int>("lineas");
        const struct
        {
            const char *nombre;
            const char *texto;
            int columna;
            int lineas;
        } filas[] = {
            {"Label5", "1  IA", 1, 2}, {"Label6", "2 IIA", 2, 2}, {"Label7", "3 IIIB", 3, 2},
            {"Label8", "4 IVB", 4, 2}, {"Label9", "5 VB", 5, 2}, {"Label10", "6 VIB", 6, 2},
            {"Label11", "7 VIIB", 7, 2}, {"Label21", "8", 8, 1}, {"Label23", "9", 9, 1},
            {"Label22", "10", 10, 1}, {"Label12", "[____VIIIB____]", 9, 1}, {"Label13", "11 IB", 11, 2},
            {"Label14", "12 IIB", 12, 2}, {"Label15", "13 IIIA", 13, 2}, {"Label16", "14 IVA", 14, 2},
            {"Label17", "15 VA", 15, 2}, {"Label18", "16 VIA", 16, 2}, {"Label19", "17 VIIA", 17, 2},
            {"Label20", "18 VIIIA", 18, 2},
        };
        // The row tag is the label's object name, so failures name the heading.
        for (const auto &fila : filas)
            QTest::newRow(fila.nombre) << fila.nombre << fila.texto << fila.columna << fila.lineas;
    }

    void encabezados()
    {
        QFETCH(QString, nombre);
        QFETCH(QString, texto);
        QFETCH(int, columna);
        QFETCH(int, lineas);
        Etiqueta *e = etiqueta(nombre);
        QVERIFY(e);
        QCOMPARE(e->text(), texto);
        QCOMPARE(e->palette().color(QPalette::WindowText), QColor(255, 255, 255));
        QVERIFY(!e->autoFillBackground());
        QCOMPARE(e->font().family(), QStringLiteral("Times New Roman"));

        // The value starts above any cell's top, and qMin lowers it to the highest cell of the
        // column.
        int arribaColumna = 100000;
        QRect columnaCeldas;
        for (const Elemento &elemento : TablaElementos()) {
            // Only cells with fila up to 7 count toward the column.
            if (elemento.columna == columna && elemento.fila <= 7) {
                const QRect celda = f->celdas[elemento.numero - 1]->geometry();
                arribaColumna = qMin(arribaColumna, celda.top());
                // Only the left and right edges of the last match are used; these are the same for
                // every cell of the column.
                columnaCeldas = celda;
            }
        }
        QVERIFY(e->geometry().bottom() < arribaColumna);
        QVERIFY(columnaCeldas.left() <= e->geometry().center().x());
        QVERIFY(e->geometry().center().x() <= columnaCeldas.right());

        const QFontMetrics medidas(e->font());
        const QRect ocupado = medidas.boundingRect(e->contentsRect(), Qt::TextWordWrap | Qt::AlignHCenter, texto);
        // The wrapped height divided by the line spacing, then rounded, gives the line count. "1
        // IA" must take 2 lines, which puts the number above the name.
        QCOMPARE(qRound(double(ocupado.height()) / medidas.lineSpacing()), lineas);
        // The last line's ascent must fit in the height, so no line is cut off at the bottom.
        QVERIFY((lineas - 1) * medidas.lineSpacing() + medidas.ascent() <= e->height());
        // Every word must fit the width, so wrapping never has to split a word.
        for (const QString &palabra : texto.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            QVERIFY2(medidas.horizontalAdvance(palabra) <= e->width(), qPrintable(palabra));
    }

    void textosQueCabenEnLaFicha()
    {
        // Every element's four texts are checked against the card labels in their own fonts.
        for (const Elemento &elemento : TablaElementos()) {
            const QString textos[] = {elemento.textoSimbolo(), elemento.textoNombre(), elemento.textoNumero(),
                                      elemento.textoMasa()};
            const Etiqueta *labels[] = {f->Label1, f->Label2, f->Label3, f->Label4};
            for (int k = 0; k < 4; ++k) {
                const QFontMetrics medidas(labels[k]->font());
                QVERIFY2(medidas.horizontalAdvance(textos[k]) <= labels[k]->width(), qPrintable(textos[k]));
                QVERIFY(medidas.height() <= labels[k]->height());
            }
        }
    }

    void fichaAlMover_data()
    {
        QTest::addColumn<QString>("celda");
        QTest::addColumn<QStringList>("ficha");
        QTest::newRow("Fe") << "Fe" << QStringList{"Fe", "Hierro", "26", "55,847"};
        QTest::newRow("TY") << "TY" << QStringList{"Y", "Itrio", "39", "88,905"};
        QTest::newRow("Pm") << "Pm" << QStringList{"Pm", "Prometio", "61", "(147)"};
        QTest::newRow("Cs") << "Cs" << QStringList{"Cs", "Cesio", "55", "132,90"};
        QTest::newRow("Mg") << "Mg" << QStringList{"Mg", "Magnesio", "12", "24,305"};
        QTest::newRow("Tc") << "Tc" << QStringList{"Tc", "Tecnecio", "43", "99"};
        QTest::newRow("Mt") << "Mt" << QStringList{"Mt", "Meitnerio", "109", "268"};
    }

    void fichaAlMover()
    {
        QFETCH(QString, celda);
        QFETCH(QStringList, ficha);
        // Starting on the background makes the next move an entry into the cell.
        QTest::mouseMove(w, enElFondo());
        QTest::mouseMove(w, centroDe(etiqueta(celda)));
        QCOMPARE(textosFicha(), ficha);
        QTest::mouseMove(w, enElFondo());
        // Leaving for the background keeps the last element on the card, and hovering never
        // presses the cell.
        QCOMPARE(textosFicha(), ficha);
        QCOMPARE(etiqueta(celda)->borde(), 1);
    }

    // Press, a move inside the cell, release: the pressed look and the sheet opened.
    void pulsarYSoltar_data()
    {
        QTest::addColumn<QString>("celda");
        QTest::addColumn<Qt::MouseButton>("boton");
        QTest::addColumn<int>("bordeTrasMover");
        QTest::addColumn<QString>("ventana");
        QTest::newRow("Cu") << "Cu" << Qt::LeftButton << 0 << "FormCu";
        QTest::newRow("B") << "B" << Qt::LeftButton << 1 << "FormB";
        QTest::newRow("Rh") << "Rh" << Qt::LeftButton << 1 << "FormRh";
        QTest::newRow("Ac") << "Ac" << Qt::LeftButton << 1 << "FormAc";
        QTest::newRow("Mt") << "Mt" << Qt::LeftButton << 1 << "FormMt";
        // The right and middle buttons open the sheet just like the left one.
        QTest::newRow("Na derecho") << "Na" << Qt::RightButton << 0 << "FormNa";
        QTest::newRow("Na central") << "Na" << Qt::MiddleButton << 0 << "FormNa";
        QTest::newRow("TIn") << "TIn" << Qt::LeftButton << 0 << "FormIn";
        QTest::newRow("I") << "I" << Qt::LeftButton << 0 << "FormI";
    }

    // The press gives the pressed look, which is border 0. After a small move inside the cell,
    // some cells keep 0 and others return to 1, as the data row says. No window opens until the
    // release, which opens exactly one: the cell's sheet.
    void pulsarYSoltar()
    {
        QFETCH(QString, celda);
        QFETCH(Qt::MouseButton, boton);
        QFETCH(int, bordeTrasMover);
        QFETCH(QString, ventana);
        Etiqueta *e = etiqueta(celda);
        const QPoint centro = centroDe(e);
        QTest::mouseMove(w, centro);
        QTest::mousePress(w, boton, {}, centro);
        QCOMPARE(e->borde(), 0);
        QTest::mouseMove(w, centro + QPoint(3, 2));
        QCOMPARE(e->borde(), bordeTrasMover);
        QVERIFY(OtrasVentanas().isEmpty());
        QTest::mouseRelease(w, boton, {}, centro + QPoint(3, 2));
        QCOMPARE(e->borde(), 1);
        QCOMPARE(OtrasVentanas().size(), 1);
        QCOMPARE(VentanasLlamadas(ventana), 1);
    }

    void soltarSobreOtraCelda()
    {
        Etiqueta *au = etiqueta(QStringLiteral("Au"));
        Etiqueta *ag = etiqueta(QStringLiteral("Ag"));
        QTest::mouseMove(w, centroDe(au));
        QTest::mousePress(w, Qt::LeftButton, {}, centroDe(au));
        // While the button is held, moving over Ag neither updates the card nor presses Ag.
        QTest::mouseMove(w, centroDe(ag));
        const QStringList oro = {"Au", "Oro", "79", "196,96"};
        QCOMPARE(textosFicha(), oro);
        QCOMPARE(ag->borde(), 1);
        // Releasing over Ag opens the sheet of Au, the cell where the press began.
        QTest::mouseRelease(w, Qt::LeftButton, {}, centroDe(ag));
        QCOMPARE(textosFicha(), oro);
        QCOMPARE(au->borde(), 1);
        QCOMPARE(ag->borde(), 1);
        QCOMPARE(OtrasVentanas().size(), 1);
        QCOMPARE(VentanasLlamadas(QStringLiteral("FormAu")), 1);

        // A second release brings the same window forward.
        QTest::mouseClick(w, Qt::LeftButton, {}, centroDe(au));
        // A second click on Au leaves a single sheet, without building another one.
        QCOMPARE(OtrasVentanas().size(), 1);
        QVERIFY(f->isVisible());
    }

    void panelConSueltasSobreElFondo()
    {
        // A click on the bare background toggles the panel with any button: visible, hidden,
        // visible.
        QTest::mouseClick(w, Qt::LeftButton, {}, enElFondo());
        QVERIFY(f->RichTextBox1->isVisible());
        QTest::mouseClick(w, Qt::RightButton, {}, enElFondo());
        QVERIFY(f->RichTextBox1->isHidden());
        QTest::mouseClick(w, Qt::MiddleButton, {}, enElFondo());
        QVERIFY(f->RichTextBox1->isVisible());
        // The double click leaves the panel visible, so its events toggle it an even number of
        // times.
        QTest::mouseDClick(w, Qt::LeftButton, {}, enElFondo());
        QVERIFY(f->RichTextBox1->isVisible());

        // A press on the background released over a cell toggles and opens nothing.
        QTest::mousePress(w, Qt::LeftButton, {}, enElFondo());
        QTest::mouseMove(w, centroDe(f->celdas[0]));
        QTest::mouseRelease(w, Qt::LeftButton, {}, centroDe(f->celdas[0]));
        QVERIFY(f->RichTextBox1->isHidden());
        QVERIFY(OtrasVentanas().isEmpty());
        QCOMPARE(f->celdas[0]->borde(), 1);
    }

    void pulsacionesQueNoTocanElPanel_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<bool>("panelVisible");
        QTest::newRow("celda") << "Fe" << false;
        QTest::newRow("encabezado") << "Label5" << false;
        QTest::newRow("VIIIB") << "Label12" << true;
        QTest::newRow("fila f") << "Lantánidos" << false;
        QTest::newRow("ficha") << "Picture1" << false;
        QTest::newRow("nombre en la ficha") << "Label2" << true;
        QTest::newRow("panel visible") << "RichTextBox1" << true;
    }

    void pulsacionesQueNoTocanElPanel()
    {
        QFETCH(QString, control);
        QFETCH(bool, panelVisible);
        // The panel is set to the row's state first; the "panel visible" row presses on the panel
        // itself, which must be shown for that.
        f->RichTextBox1->setVisible(panelVisible);
        QWidget *c = f->findChild<QWidget *>(control);
        QVERIFY(c);
        // Picture1 is pressed near its lower-left corner instead of at its centre.
        const QPoint sitio = control == QLatin1String("Picture1") ? c->mapTo(f, QPoint(3, c->height() - 4))
                                                                  : centroDe(c);
        QTest::mousePress(w, Qt::LeftButton, {}, sitio);
        QTest::mouseMove(w, enElFondo());
        QTest::mouseRelease(w, Qt::LeftButton, {}, enElFondo());
        // A press on any of these controls, released on the background, leaves the panel as it
        // was.
        QCOMPARE(f->RichTextBox1->isVisible(), panelVisible);
    }

    // The gradient of the first load: 80 bands over the client area, black to RGB(0, 0, 79).
    void degradado()
    {
        FormPrincipal::Descargar();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Estado() is shared state that outlives each instance; assigning {} makes the next
        // Mostrar a first load.
        FormPrincipal::Estado() = {};
        f = FormPrincipal::Mostrar();
        QCOMPARE(FormPrincipal::Estado().X, 256.0);
        QCOMPARE(FormPrincipal::Estado().Y, 512.0);
        QImage imagen = f->area()->grab().toImage();
        // 80 bands over 444 px is about 5,55 px each, so row 225 falls in band 225 / 5,55 ≈ 40 and
        // reads blue 40, and row 442 reads band 79.
        QCOMPARE(imagen.pixelColor(5, 1), QColor(0, 0, 0));
        QCOMPARE(imagen.pixelColor(5, 225), QColor(0, 0, 40));
        QCOMPARE(imagen.pixelColor(780, 442), QColor(0, 0, 79));

        // Resizing redraws nothing and moves no control.
        f->resize(f->width() + 100, f->height() + 100);
        imagen = f->area()->grab().toImage();
        QCOMPARE(imagen.pixelColor(5, 442), QColor(0, 0, 79));
        // Row 502 reads blue 90 (502 / 5,55 ≈ 90), continuing the same steps below the old bottom,
        // so the first drawing is not rescaled to the new size.
        QCOMPARE(imagen.pixelColor(5, 502), QColor(0, 0, 90));
        QCOMPARE(f->celdas[0]->geometry(), (Sitio{495, 930, 615, 465}.enPixeles()));

        // Y is not reset at load: a second load draws its bands below the client area.
        FormPrincipal::Descargar();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        f = FormPrincipal::Mostrar();
        // Y doubles from 512 to 1024 on the second load.
        QCOMPARE(FormPrincipal::Estado().Y, 1024.0);
        QCOMPARE(f->area()->grab().toImage().pixelColor(5, 1), QColor(0, 64, 64));
    }

    void menu()
    {
        const QStringList barra = {"CalculadoraMolar", "Disoluciones", "Rendimientos", "ConversionUnidades",
                                   "Decay", "EcuacionCuadratica", "Puzle", "Acercade", "Cerrar"};
        const QStringList titulos = {"Calculadora molar", "Disoluciones", "Rendimientos", "Unidades",
                                     "Decaimiento radiactivo", "Ecuación cuadrática", "Jugar", "Acerca de ...",
                                     "Cerrar"};
        QStringList nombres, textos;
        // Each entry must be enabled, visible, not checkable, not a separator and without a
        // shortcut, in the listed order and wording.
        for (QAction *accion : f->menuBar()->actions()) {
            nombres.append(accion->objectName());
            textos.append(accion->text());
            QVERIFY(accion->isEnabled() && accion->isVisible() && !accion->isCheckable() && !accion->isSeparator());
            QVERIFY(accion->shortcut().isEmpty());
        }
        QCOMPARE(nombres, barra);
        QCOMPARE(textos, titulos);

        // The lambda finds an entry by object name and lists its submenu as "name=text" pairs.
        const auto submenu = [this](const char *nombre) {
            QStringList filas;
            for (QAction *accion : f->findChild<QAction *>(QString::fromLatin1(nombre))->menu()->actions())
                filas.append(accion->objectName() + QLatin1Char('=') + accion->text());
            return filas;
        };
        QCOMPARE(submenu("ConversionUnidades"),
                 (QStringList{"Temperatura=Temperatura", "Energia=Energía", "Presión=Presión"}));
        QCOMPARE(submenu("Puzle"), (QStringList{"Puzle75=Puzle 75 elementos", "Puzle109=Puzle 109 elementos"}));

        // The whole bar fits the window's width.
        QAction *ultima = f->menuBar()->actions().last();
        // The geometry of the last entry gives the bar's right end.
        QVERIFY(f->menuBar()->actionGeometry(ultima).right() < f->width());
    }

    void entradaAbreSuVentana_data()
    {
        QTest::addColumn<QString>("entrada");
        QTest::addColumn<QString>("ventana");
        QTest::newRow("Calculadora molar") << "CalculadoraMolar" << "FormCalculadoraMolar";
        QTest::newRow("Disoluciones") << "Disoluciones" << "FormDisoluciones";
        // Some window names differ from the entry names; for example, Rendimientos opens
        // FormRendimiento.
        QTest::newRow("Rendimientos") << "Rendimientos" << "FormRendimiento";
        QTest::newRow("Temperatura") << "Temperatura" << "FormTemperatura";
        QTest::newRow("Energía") << "Energia" << "FormEnergia";
        QTest::newRow("Presión") << "Presión" << "FormPresion";
        QTest::newRow("Decaimiento") << "Decay" << "FormDecay";
        QTest::newRow("Ecuación") << "EcuacionCuadratica" << "FormEcCuadratica";
        QTest::newRow("Puzle 75") << "Puzle75" << "FormPuzle2";
        QTest::newRow("Puzle 109") << "Puzle109" << "FormPuzle";
    }

    void entradaAbreSuVentana()
    {
        QFETCH(QString, entrada);
        QFETCH(QString, ventana);
        QAction *accion = f->findChild<QAction *>(entrada);
        QVERIFY(accion);
        // A second trigger must raise the same non-modal window, with the main window still shown.
        accion->trigger();
        QCOMPARE(VentanasLlamadas(ventana), 1);
        QWidget *primera = OtrasVentanas().first();
        accion->trigger();
        QCOMPARE(OtrasVentanas(), QList<Ventana *>{qobject_cast<Ventana *>(primera)});
        QVERIFY(!primera->isModal());
        QVERIFY(f->isVisible());

        // Closed, the next choice builds it again.
        qobject_cast<Ventana *>(primera)->descargar();
        // The deferred deletion is flushed so the unloaded window is really gone before the entry
        // builds a new one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(OtrasVentanas().isEmpty());
        accion->trigger();
        QCOMPARE(VentanasLlamadas(ventana), 1);
    }

    void acercaDeEsModal()
    {
        bool modal = false;
        // While the dialog is modal, trigger blocks, so the zero timer fires inside the dialog's
        // event loop. It records whether the dialog is the active application-modal widget, then
        // unloads it so trigger can return.
        QTimer::singleShot(0, this, [&] {
            FormAcercaDe *acerca = FormAcercaDe::Instancia();
            modal = acerca && QApplication::activeModalWidget() == acerca
                    && acerca->windowModality() == Qt::ApplicationModal;
            FormAcercaDe::Descargar();
        });
        f->findChild<QAction *>(QStringLiteral("Acercade"))->trigger();
        QVERIFY(modal);
        QVERIFY(!FormAcercaDe::Instancia());
        QVERIFY(!QApplication::activeModalWidget());
    }

    void cerrarTerminaSinCerrarVentanas()
    {
        f->findChild<QAction *>(QStringLiteral("CalculadoraMolar"))->trigger();
        int salidas = 0;
        // The exit hook is replaced by a counter, so the test process keeps running, and it is
        // reset to empty afterwards.
        PonerSalidaPrograma([&salidas] { ++salidas; });
        ContadorCierres contador;
        // Filtering on qApp sees the events of every object, so any Close event sent during Cerrar
        // is counted.
        qApp->installEventFilter(&contador);
        f->findChild<QAction *>(QStringLiteral("Cerrar"))->trigger();
        qApp->removeEventFilter(&contador);
        PonerSalidaPrograma({});
        QCOMPARE(salidas, 1);
        // Cerrar must call the exit hook exactly once without sending a Close event to any window,
        // including the open molar calculator.
        QCOMPARE(contador.cierres, 0);
    }
};

QTEST_MAIN(TestPrincipal)
#include "test_principal.moc"

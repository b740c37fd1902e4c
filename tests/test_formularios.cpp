/*
 * Exercises the form layer end to end by driving a shown FormPrueba through QTest mouse and key
 * events sent to its native window, then checking the handler names and values it appends to its
 * registro log. init shows and activates a fresh instance before each test, and cleanup unloads it
 * and flushes deferred deletes so that no test sees the previous one's window. Message boxes block
 * inside their own modal loop, so tests either poll for them with a timer or answer them through
 * ContestadorMensajes or RegistroMensajes before they appear. Keys that handlers send are queued,
 * and EntregarTeclas delivers them, so tests call it wherever the order of sent and real keys
 * matters.
 */
#include "test_formularios.h"
#include "mensajes_prueba.h"
#include "ventanas_prueba.h"

#include "platform/Mensajes.h"
#include "platform/Programa.h"
#include "platform/RichTextBox.h"
#include "platform/Teclado.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

// Registers Filtro with the meta-type system, which QTest::addColumn<Filtro> and QFETCH need to
// carry it in a data row.
Q_DECLARE_METATYPE(Filtro)

namespace {

// Closes the message box once it is up, after running a check on it.
void CerrarMensajeAlAparecer(std::function<void(QMessageBox *)> revisar)
{
    // Parented to qApp rather than to anything in the test, so it outlives the calling function
    // and keeps polling inside the modal loop that the next message call starts.
    auto *sondeo = new QTimer(qApp);
    QObject::connect(sondeo, &QTimer::timeout, sondeo, [sondeo, revisar] {
        // A blocking message call runs the box's own event loop, so this timer still fires while
        // the box is up; any other modal widget is ignored and polling goes on.
        if (auto *caja = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            // Deletion is deferred, so the timer may fire again, but by then the box is closed and
            // the cast finds nothing.
            sondeo->deleteLater();
            revisar(caja);
            caja->button(QMessageBox::Ok)->click();
        }
    });
    sondeo->start(10);
}

// The strip of the screen above a window, where the window manager draws its title bar,
// once it stays the same for 300 ms and differs from antes; a null image when it
// never does.
QImage BarraDeTitulo(const QWidget *ventana, const QImage &antes = {})
{
    // The strip starts 40 px above the client area and reaches 8 px past each side, then is
    // clipped to the screen so that a window near an edge still grabs a valid rectangle.
    const auto mirar = [ventana] {
        const QRect cliente = ventana->geometry();
        const QRect franja = QRect(cliente.left() - 8, cliente.top() - 40, cliente.width() + 16, 40)
                                 .intersected(ventana->screen()->geometry());
        return ventana->screen()->grabWindow(0, franja.x(), franja.y(), franja.width(), franja.height()).toImage();
    };
    QImage barra = mirar();
    QElapsedTimer igual;
    igual.start();
    const bool quieta = QTest::qWaitFor([&] {
        const QImage ahora = mirar();
        // std::exchange stores the new grab and returns the old one, so one comparison both
        // detects change and advances; a grab equal to antes also restarts the clock, which makes
        // the caller wait for a repaint after retitling.
        if (ahora != std::exchange(barra, ahora) || ahora == antes)
            igual.start();
        // Succeeds once 300 ms pass with no change; qWaitFor gives up after 2000 ms and the null
        // result tells the caller.
        return igual.elapsed() >= 300;
    }, 2000);
    return quieta ? barra : QImage();
}

// The pixels of the title bar that its title takes: those that change when the title goes.
int PixelesDelTitulo(QWidget *ventana)
{
    const QImage con = BarraDeTitulo(ventana);
    const QString titulo = ventana->windowTitle();
    // A single space blanks the title while still setting one; the pixels that differ between the
    // two grabs are those the text covered.
    ventana->setWindowTitle(QStringLiteral(" "));
    // Passing the titled grab makes the wait reject an unchanged strip, so the blank grab is taken
    // after the window manager redraws.
    const QImage sin = BarraDeTitulo(ventana, con);
    ventana->setWindowTitle(titulo);
    // Either grab timing out makes the count 0, which the callers' checks then reject.
    if (con.isNull() || sin.isNull())
        return 0;
    int pixeles = 0;
    for (int y = 0; y < con.height(); ++y)
        for (int x = 0; x < con.width(); ++x)
            pixeles += con.pixel(x, y) != sin.pixel(x, y);
    return pixeles;
}

// A window of its own, to show that timers of every window tick during a modal showing.
class FormModal : public VentanaUnica<FormModal>
{
    Q_OBJECT
public:
    // Per-class state that Estado() returns; the test reads ticks after the window is gone, so it
    // outlives the instance.
    struct Variables
    {
        int ticks = 0;
    };

    FormModal()
    {
        ponerTamanoCliente(3000, 1500);
        ponerBorde(Borde::FijoSimple);
        Timer2 = new Temporizador(this, QStringLiteral("Timer2"));
        // Unloads itself on the third tick, which is what lets MostrarModal return in the timer
        // test.
        connect(Timer2, &Temporizador::Timer, this, [this] {
            if (++Estado().ticks == 3)
                descargar();
        });
    }

    Temporizador *Timer2;

private:
    // The timer starts only when the form loads, at 20 ms; before that it does not tick.
    void Form_Load() override { Timer2->ponerIntervalo(20); }
};

} // namespace

class TestFormularios : public QObject
{
    Q_OBJECT

    FormPrueba *f = nullptr;
    // The native window that QTest events go to; coordinates given to it are in the form's own
    // frame, which is why points are mapped to f.
    QWindow *w = nullptr;

    // A point of the bare client area.
    QPoint enElFondo() const { return f->area()->mapTo(f, QPoint(250, 10)); }

    // Maps the centre into f's coordinates, since events are sent to w and not to the control.
    QPoint centroDe(QWidget *control) const { return control->mapTo(f, control->rect().center()); }

    void teclear(QWidget *caja, const QString &texto)
    {
        caja->setFocus(Qt::OtherFocusReason);
        for (QChar c : texto) {
            // The backspace marker becomes a real Backspace key; every other character is sent
            // through toLatin1, so only Latin-1 text types correctly.
            if (c == TeclaRetroceso)
                QTest::keyClick(w, Qt::Key_Backspace);
            else
                QTest::keyClick(w, c.toLatin1());
            // Delivering sent keys after each character keeps a filter's replacement in place
            // before the next typed key.
            EntregarTeclas();
        }
    }

private Q_SLOTS:
    void initTestCase()
    {
        PrepararPruebas();
    }

    void init()
    {
        // Waiting for exposure, activation and placement ensures key and mouse events reach a
        // mapped, focused window at its final position.
        f = FormPrueba::Mostrar();
        QVERIFY(QTest::qWaitForWindowExposed(f));
        f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f));
        QVERIFY(EsperarColocada(f));
        w = f->windowHandle();
        // Cleared so that events raised while showing and activating do not count in any test.
        f->registro.clear();
    }

    void cleanup()
    {
        FormPrueba::Descargar();
        // Flushes the deferred deletion so the instance is really destroyed before the next init
        // shows a new one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!FormPrueba::Instancia());
    }

    void disenoEnTwips()
    {
        // The three expectations fit 15 design units per pixel rounded to the nearest: 615/15 =
        // 41, 7/15 ≈ 0.47 gives 0 and 8/15 ≈ 0.53 gives 1.
        QCOMPARE(Pixeles(615), 41);
        QCOMPARE(Pixeles(7), 0);
        QCOMPARE(Pixeles(8), 1);
        QCOMPARE(f->area()->size(), QSize(500, 300));
        QCOMPARE(f->v.altoAlCargar, 300);
        QVERIFY(f->v.activaciones > 0);
        QVERIFY(f->menuBar()->height() > 0);
        QCOMPARE(f->Celda2->geometry(), QRect(73, 62, 41, 31));
        // Inside a picture box, places count from within its border.
        QCOMPARE(f->Label1->pos(), QPoint(8, 32) + f->Picture1->contentsRect().topLeft());
        QCOMPARE(f->findChild<Boton *>(QStringLiteral("Información")), f->Informacion);
        QCOMPARE(f->objectName(), QStringLiteral("FormPrueba"));
        // The two colour checks show the low byte as red and the third byte as blue: 0xC0 in the
        // low byte gives (192, 0, 0), and 0x00FFFF80 gives (128, 255, 255).
        QCOMPARE(ColorDiseno(0x000000C0), QColor(192, 0, 0));
        QCOMPARE(ColorDiseno(0x00FFFF80), QColor(128, 255, 255));
        QCOMPARE(ColorDiseno(0x80000005), QApplication::palette().color(QPalette::Base));
        // CentradaEnPantalla is checked last, after the size checks, so a form of the expected
        // size is what is centred.
        QVERIFY(CentradaEnPantalla(f));
    }

    void controlesEnSuSitioAlRedimensionar()
    {
        f->resize(900, 700);
        // Controls keep their absolute design place; resizing the window moves nothing.
        QCOMPARE(f->Celda2->geometry(), QRect(73, 62, 41, 31));
    }

    void unaInstanciaQueSeReconstruye()
    {
        const int cargas = f->v.cargas;
        // A second Mostrar returns the live instance without loading it again, so cargas is
        // unchanged.
        QCOMPARE(FormPrueba::Mostrar(), f);
        QCOMPARE(f->v.cargas, cargas);
        f->Aviso->setText(QStringLiteral("5"));
        f->descargar();
        QVERIFY(!FormPrueba::Instancia());
        FormPrueba *otra = FormPrueba::Mostrar();
        QCOMPARE(otra->v.cargas, cargas + 1);
        // The reloaded form starts from its design values, so the 5 set before unloading is gone.
        QCOMPARE(otra->Aviso->text(), QStringLiteral("0"));
        // Both instances share one v, which is why cargas keeps counting across reloads.
        QCOMPARE(&otra->v, &f->v);
        // Hands the live instance to cleanup, which would otherwise try to unload the old one.
        f = otra;
    }

    void modalConTemporizadores()
    {
        f->Timer1->ponerIntervalo(10);
        const int ticks = f->v.ticks;
        // Blocks until FormModal unloads itself after three ticks; Timer1 of the form beneath must
        // keep ticking meanwhile.
        FormModal::MostrarModal();
        QVERIFY(!FormModal::Instancia());
        QCOMPARE(FormModal::Estado().ticks, 3);
        QVERIFY(f->v.ticks > ticks);
        f->Timer1->ponerIntervalo(0);
        QCOMPARE(f->Timer1->intervalo(), 0);
        const int parado = f->v.ticks;
        // Invokes the handler by name through the meta-object, showing it can still be called once
        // the timer is stopped at interval 0.
        QVERIFY(QMetaObject::invokeMethod(f, "Timer1_Timer"));
        QCOMPARE(f->v.ticks, parado + 1);
    }

    void etiquetaCapturaElRaton()
    {
        // Moving there first and then clearing keeps the hover move out of the expected log.
        QTest::mouseMove(w, centroDe(f->Celda1));
        f->registro.clear();
        QTest::mousePress(w, Qt::LeftButton, {}, centroDe(f->Celda1));
        QTest::mouseMove(w, centroDe(f->Celda2));
        QTest::mouseRelease(w, Qt::LeftButton, {}, centroDe(f->Celda2));
        // Press, move and release all go to the label first pressed, though the release happens
        // over Celda2.
        QCOMPARE(f->registro, (QStringList{"Au_MouseDown", "Au_MouseMove", "Au_MouseUp"}));
        f->registro.clear();
        QTest::mousePress(w, Qt::LeftButton, {}, centroDe(f->Celda2));
        // A point outside the window: the capture still holds, so the move and release reach the
        // pressed label.
        QTest::mouseMove(w, QPoint(-20, 900));
        QTest::mouseRelease(w, Qt::LeftButton, {}, QPoint(-20, 900));
        QCOMPARE(f->registro, (QStringList{"Ag_MouseDown", "Ag_MouseMove", "Ag_MouseUp"}));
        QTest::mouseClick(w, Qt::LeftButton, {}, centroDe(f->Celda2));
        QCOMPARE(f->registro.last(), QStringLiteral("Ag_Click"));
    }

    void pulsacionSobreElFondoDeLaVentana()
    {
        QTest::mousePress(w, Qt::RightButton, {}, enElFondo());
        QTest::mouseRelease(w, Qt::RightButton, {}, centroDe(f->Celda1));
        // The press on the bare form takes the capture, so releasing over Celda1 logs only the
        // form's MouseUp.
        QCOMPARE(f->registro, QStringList{"Form_MouseUp"});
    }

    void ningunControlDejaPasarLaPulsacion_data()
    {
        QTest::addColumn<QString>("control");
        QTest::newRow("etiqueta transparente en caja") << "Label1";
        QTest::newRow("caja de imagen") << "Picture1";
        QTest::newRow("marco") << "Frame1";
        QTest::newRow("cubierta") << "LabelFe";
    }

    void ningunControlDejaPasarLaPulsacion()
    {
        QFETCH(QString, control);
        auto *c = f->findChild<QWidget *>(control);
        QVERIFY(c);
        QPoint sitio = centroDe(c);
        if (control == QLatin1String("Picture1"))
            sitio = c->mapTo(f, QPoint(3, 3));
        QTest::mousePress(w, Qt::LeftButton, {}, sitio);
        QTest::mouseRelease(w, Qt::LeftButton, {}, enElFondo());
        // Each control must consume its press, so the release on the background never reaches the
        // form.
        QVERIFY(!f->registro.contains(QStringLiteral("Form_MouseUp")));
    }

    void clickALaEtiquetaDeArriba()
    {
        QTest::mouseClick(w, Qt::LeftButton, {}, centroDe(f->Cubierta));
        // The covering label swallows the click and logs nothing; hidden, it lets the same click
        // reach the label beneath.
        QCOMPARE(f->registro, QStringList());
        f->Cubierta->hide();
        QTest::mouseClick(w, Qt::LeftButton, {}, centroDe(f->Cubierta));
        QCOMPARE(f->registro, (QStringList{"Fe_MouseDown", "Fe_MouseUp", "Fe_Click"}));
    }

    void cambioDeEtiqueta()
    {
        f->Aviso->setText(QStringLiteral("<b>"));
        // Markup is shown as written, not interpreted.
        QCOMPARE(f->Aviso->textFormat(), Qt::PlainText);
        f->registro.clear();
        f->Aviso->setText(QStringLiteral("1"));
        f->Aviso->setText(QStringLiteral("1"));
        f->Aviso->setText(QString());
        // Change fires only when the text really changes: the repeated "1" logs nothing, and
        // clearing logs the event with an empty value.
        QCOMPARE(f->registro, (QStringList{"Aviso_Change 1", "Aviso_Change "}));
    }

    void ordenDeLosEventosDeTeclado()
    {
        f->TextK->setFocus(Qt::OtherFocusReason);
        f->registro.clear();
        QTest::keyClick(w, '7');
        QTest::keyClick(w, '.');
        // The keys the filter sends come once the handler has returned and "." is typed;
        // here, as with a real keyboard, before the "." is released.
        QCOMPARE(f->registro, (QStringList{"TextK_KeyPress 7", "TextK_Change", "TextK_KeyUp 7",
                                            "TextK_KeyPress .", "TextK_Change",
                                            "TextK_KeyPress BS", "TextK_Change", "TextK_KeyUp Backspace",
                                            "TextK_KeyPress ,", "TextK_Change", "TextK_KeyUp ,",
                                            "TextK_KeyUp ."}));
        // The filter turned "." into ",", leaving "7,".
        QCOMPARE(f->TextK->text(), QStringLiteral("7,"));
    }

    void teclasSinCaracter_data()
    {
        QTest::addColumn<int>("tecla");
        QTest::addColumn<int>("modificadores");
        QTest::newRow("Supr") << int(Qt::Key_Delete) << 0;
        QTest::newRow("izquierda") << int(Qt::Key_Left) << 0;
        QTest::newRow("Esc") << int(Qt::Key_Escape) << 0;
        QTest::newRow("Mayús") << int(Qt::Key_Shift) << 0;
        QTest::newRow("Ctrl+A") << int(Qt::Key_A) << int(Qt::ControlModifier);
        QTest::newRow("Ctrl+Z") << int(Qt::Key_Z) << int(Qt::ControlModifier);
    }

    void teclasSinCaracter()
    {
        QFETCH(int, tecla);
        QFETCH(int, modificadores);
        f->TextK->setText(QStringLiteral("12"));
        f->TextK->setFocus(Qt::OtherFocusReason);
        f->registro.clear();
        QTest::keyClick(w, Qt::Key(tecla), Qt::KeyboardModifiers(modificadores));
        EntregarTeclas();
        // Keys without a character raise no KeyPress at all, only a KeyUp named by QKeySequence,
        // and leave the text and the form in place, so Esc does not close it.
        QCOMPARE(f->registro.filter(QStringLiteral("KeyPress")), QStringList());
        QVERIFY(f->registro.contains(QStringLiteral("TextK_KeyUp ") + QKeySequence(tecla).toString()));
        QCOMPARE(f->TextK->text(), QStringLiteral("12"));
        QVERIFY(FormPrueba::Instancia());
    }

    void letraConAltSeDeshace()
    {
        f->TextK->setText(QStringLiteral("12"));
        f->TextK->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(w, Qt::Key_F, Qt::AltModifier);
        EntregarTeclas();
        // Alt+F must leave no letter behind in the box.
        QCOMPARE(f->TextK->text(), QStringLiteral("12"));
    }

    void tabuladorYFoco()
    {
        f->TextK->setFocus(Qt::OtherFocusReason);
        f->registro.clear();
        QTest::keyClick(w, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), f->TextC);
        // The Tab release is reported by the box that gained the focus, after the focus pair.
        QCOMPARE(f->registro, (QStringList{"TextK_LostFocus", "TextC_GotFocus", "TextC_KeyUp Tab"}));
    }

    void mensajeNoQuitaElFoco()
    {
        f->TextK->setFocus(Qt::OtherFocusReason);
        f->registro.clear();
        QString titulo;
        QMessageBox::Icon icono = QMessageBox::NoIcon;
        // Set up before the call, because MensajeError blocks until the box closes.
        CerrarMensajeAlAparecer([&](QMessageBox *caja) {
            titulo = caja->windowTitle();
            icono = caja->icon();
        });
        MensajeError(QStringLiteral("Error."));
        // QTRY_COMPARE, because the focus comes back to the box through the event loop after the
        // message closes.
        QTRY_COMPARE(QApplication::focusWidget(), f->TextK);
        QCOMPARE(titulo, QStringLiteral("Error"));
        QCOMPARE(icono, QMessageBox::Critical);
        CerrarMensajeAlAparecer([&](QMessageBox *caja) {
            titulo = caja->windowTitle();
            icono = caja->icon();
        });
        MensajeSimple(QStringLiteral("Valores no válidos."));
        // A simple message carries the program's title and no icon, while an error carries "Error"
        // and the critical icon.
        QCOMPARE(titulo, QStringLiteral("Borvanta"));
        QCOMPARE(icono, QMessageBox::NoIcon);
        QTRY_COMPARE(QApplication::focusWidget(), f->TextK);
        // Showing and closing the boxes raised no LostFocus or GotFocus on the box.
        QCOMPARE(f->registro, QStringList());
    }

    // Over the shortest text of its kind, a box shows its whole title beside the window
    // manager's icon and buttons: as many pixels of it as a wide window with that title shows.
    void tituloEntero_data()
    {
        QTest::addColumn<bool>("error");
        QTest::addColumn<QString>("texto");
        QTest::newRow("Error") << true << QStringLiteral("Error.");
        QTest::newRow("Borvanta") << false << QStringLiteral("Datos no válidos");
    }
    void tituloEntero()
    {
        QFETCH(bool, error);
        QFETCH(QString, texto);
        // The offscreen platform has no window manager, so there is no title bar to grab.
        if (QGuiApplication::platformName() == QLatin1String("offscreen"))
            QSKIP("No window manager draws title bars here.");
        ContestadorMensajes contestador;
        QString titulo;
        int enLaCaja = 0;
        contestador.alContestar = [&](QMessageBox *caja) {
            titulo = caja->windowTitle();
            // Measured while the box is still up, before the answerer closes it.
            enLaCaja = PixelesDelTitulo(caja);
        };
        error ? MensajeError(texto) : MensajeSimple(texto);
        QCOMPARE(contestador.textos(), QStringList{texto});

        // A 600 px wide window with the same title serves as the reference: its bar is wide enough
        // to show the whole title.
        QWidget ancha;
        ancha.setWindowTitle(titulo);
        ancha.resize(600, 40);
        ancha.show();
        ancha.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&ancha));
        QVERIFY(EsperarColocada(&ancha));
        const int entero = PixelesDelTitulo(&ancha);
        QVERIFY(entero > 0);
        // Allows a tenth of the reference by integer division; with entero 1000 the box must show
        // between 900 and 1100 pixels of title.
        QVERIFY2(qAbs(enLaCaja - entero) <= entero / 10,
                 qPrintable(QStringLiteral("%1 pixels of %2").arg(enLaCaja).arg(entero)));
    }

    void cajaQueNoSeDejaConCero()
    {
        f->TextK->setText(QStringLiteral("0"));
        f->TextK->setFocus(Qt::OtherFocusReason);
        f->registro.clear();
        QString texto;
        CerrarMensajeAlAparecer([&](QMessageBox *caja) { texto = caja->text(); });
        // Leaving the box with "0" raises "Error." and sends the focus back.
        QTest::keyClick(w, Qt::Key_Tab);
        QCOMPARE(texto, QStringLiteral("Error."));
        QTRY_COMPARE(QApplication::focusWidget(), f->TextK);
        // The box loses the focus and gets it back, and its text is left as it was.
        QCOMPARE(f->registro.filter(QStringLiteral("Focus")), (QStringList{"TextK_LostFocus", "TextK_GotFocus"}));
        QCOMPARE(f->TextK->text(), QStringLiteral("0"));
    }

    // The Backspace that a KeyUp handler sends after its message reaches the box that had
    // the focus once the real box is answered, delivered by the event loop.
    void teclaTrasElMensaje_data()
    {
        QTest::addColumn<int>("respuesta");
        QTest::newRow("Intro") << int(Qt::Key_Return);
        QTest::newRow("espacio") << int(Qt::Key_Space);
        QTest::newRow("Esc") << int(Qt::Key_Escape);
    }

    void teclaTrasElMensaje()
    {
        QFETCH(int, respuesta);
        ContestadorMensajes contestador{Qt::Key(respuesta)};
        // Fills the box to the limit first, so the next "9" breaks it.
        teclear(f->TextTope, QStringLiteral("999"));
        QTest::keyClick(w, '9');
        // The KeyUp handler's message is answered with the row's key, and its sent Backspace then
        // removes the fourth 9; QTRY waits for the loop to deliver it.
        QTRY_COMPARE(f->TextTope->text(), QStringLiteral("999"));
        QCOMPARE(contestador.mensajes(),
                 (QList<RegistroMensajes::Mensaje>{{TipoMensaje::Error, QStringLiteral("Valor máximo 999.")}}));
        QCOMPARE(QApplication::activeWindow(), f);
        QCOMPARE(QApplication::focusWidget(), f->TextTope);
        // Gives any stray key the time to raise a second message; the count must stay 1.
        QTest::qWait(50);
        QCOMPARE(contestador.textos().size(), 1);
    }

    // Enter closes the box on its press; its release then lands in the box that has the
    // focus again, before or after the sent Backspace, and is no key of it.
    void soltarLaTeclaQueCerroElMensaje_data()
    {
        QTest::addColumn<bool>("antesDelRetroceso");
        QTest::newRow("antes del retroceso") << true;
        QTest::newRow("después del retroceso") << false;
    }

    void soltarLaTeclaQueCerroElMensaje()
    {
        QFETCH(bool, antesDelRetroceso);
        // Answers on the press alone, leaving the Enter release to arrive later like a real key.
        ContestadorMensajes contestador(Qt::Key_Return, ContestadorMensajes::SoloPulsacion);
        teclear(f->TextTope, QStringLiteral("999"));
        f->registro.clear();
        QTest::keyPress(w, '9');
        QTest::keyRelease(w, '9');
        QCOMPARE(contestador.textos().size(), 1);
        // The two rows put the release before or after delivery of the Backspace the handler sent.
        if (!antesDelRetroceso)
            EntregarTeclas();
        QTest::keyRelease(w, Qt::Key_Return);
        EntregarTeclas();
        QCOMPARE(f->TextTope->text(), QStringLiteral("999"));
        // The release of the key that closed the box is not reported as a key of the box.
        QVERIFY(!f->registro.contains(QStringLiteral("TextTope_KeyUp Return")));
        QTest::qWait(50);
        QCOMPARE(contestador.textos().size(), 1);
        // The next Enter is a key of the box again.
        QTest::keyClick(w, Qt::Key_Return);
        // Only the release that closed the box is swallowed; a later Enter is reported again.
        QVERIFY(f->registro.contains(QStringLiteral("TextTope_KeyUp Return")));
        QCOMPARE(contestador.textos().size(), 1);
    }

    // A message in the KeyPress handler, closed by Esc: the key stays, the focus too.
    void mensajeDelFiltro()
    {
        ContestadorMensajes contestador(Qt::Key_Escape);
        f->filtroK = Filtro::ConMensajes;
        f->TextK->clear();
        teclear(f->TextK, QStringLiteral("2.x5"));
        QCOMPARE(contestador.textos(),
                 (QStringList{"Utilice la coma para separar los decimales.", "Carácter no válido."}));
        // With this filter every typed character stays, and the invalid ones are only reported.
        QCOMPARE(f->TextK->text(), QStringLiteral("2.x5"));
        QCOMPARE(QApplication::focusWidget(), f->TextK);
    }

    // After two boxes in a row the window has the keyboard: the filter's keys arrive.
    void dosMensajesSeguidos()
    {
        ContestadorMensajes contestador;
        f->TextK->clear();
        f->TextK->setFocus(Qt::OtherFocusReason);
        MensajeError(QStringLiteral("La fórmula no puede empezar por un número."));
        MensajeSimple(QStringLiteral("Introduzca la fórmula molecular."));
        QCOMPARE(contestador.textos().size(), 2);
        QCOMPARE(QApplication::activeWindow(), f);
        QCOMPARE(QApplication::focusWidget(), f->TextK);
        for (char c : {'1', '.', '5', 'x'})
            QTest::keyClick(w, c);
        // The filter turns "." into "," and drops the letter; QTRY because its sent keys need the
        // event loop.
        QTRY_COMPARE(f->TextK->text(), QStringLiteral("1,5"));
    }

    // Sent keys go to the control that had the focus when they were sent.
    void teclaEnviadaASuControl_data()
    {
        QTest::addColumn<QString>("entretanto");
        QTest::addColumn<QString>("queda");
        QTest::newRow("foco en otra caja") << "foco" << "1";
        QTest::newRow("caja deshabilitada") << "deshabilitar" << "12";
        QTest::newRow("caja oculta") << "ocultar" << "12";
        QTest::newRow("caja destruida") << "destruir" << "";
    }

    void teclaEnviadaASuControl()
    {
        QFETCH(QString, entretanto);
        auto *caja = new CajaTexto(f, QStringLiteral("Text1"), {495, 4000, 1000, 375});
        caja->show();
        caja->setText(QStringLiteral("12"));
        caja->setFocus(Qt::OtherFocusReason);
        f->TextC->setText(QStringLiteral("34"));
        // Queues a Backspace aimed at caja, which has the focus at this moment; nothing is
        // delivered until EntregarTeclas.
        EnviarTecla(TeclaRetroceso);
        if (entretanto == QLatin1String("foco"))
            f->TextC->setFocus(Qt::OtherFocusReason);
        else if (entretanto == QLatin1String("deshabilitar"))
            caja->setEnabled(false);
        else if (entretanto == QLatin1String("ocultar"))
            caja->hide();
        else
            delete caja;
        // The key follows its control: after a focus change it still erases caja's "2", disabled
        // or hidden caja keeps "12", and a destroyed caja leaves the key nowhere.
        EntregarTeclas();
        if (entretanto != QLatin1String("destruir"))
            QTEST(caja->text(), "queda");
        // In every row TextC, which may now have the focus, never receives the key.
        QCOMPARE(f->TextC->text(), QStringLiteral("34"));
    }

    // Closing a window raises no message: not the "0" rule of the box that has the focus,
    // not a key sent to it, not the release of the key that closed it.
    void cerrarSinMensajes_data()
    {
        QTest::addColumn<QString>("caja");
        QTest::addColumn<QString>("texto");
        QTest::newRow("cero que no se deja") << "TextK" << "0";
        QTest::newRow("tope con tecla enviada") << "TextTope" << "9999";
    }

    void cerrarSinMensajes()
    {
        QFETCH(QString, caja);
        QFETCH(QString, texto);
        ContestadorMensajes contestador;
        auto *c = f->findChild<CajaTexto *>(caja);
        c->setText(texto);
        c->setFocus(Qt::OtherFocusReason);
        // Queues a Backspace, then unloads before it is delivered.
        EnviarTecla(TeclaRetroceso);
        f->descargar();
        // Stands for the release of the key that closed the window.
        QTest::keyRelease(c, Qt::Key_F4, Qt::AltModifier);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QTest::qWait(50);
        // Neither the zero rule, the queued key nor the release may raise a message once the
        // window is closing.
        QCOMPARE(contestador.textos(), QStringList());
    }

    void ganchoDeMensajes()
    {
        RegistroMensajes mensajes;
        MensajeError(QStringLiteral("Posición incorrecta."));
        MensajeSimple(QStringLiteral("Valores no válidos."));
        // While the recorder exists, the message calls return at once and are recorded in order
        // with their type.
        QCOMPARE(mensajes.mensajes(),
                 (QList<RegistroMensajes::Mensaje>{{TipoMensaje::Error, QStringLiteral("Posición incorrecta.")},
                                                    {TipoMensaje::Simple, QStringLiteral("Valores no válidos.")}}));
    }

    void filtros_data()
    {
        QTest::addColumn<Filtro>("filtro");
        QTest::addColumn<QString>("tecleado");
        QTest::addColumn<QString>("queda");
        QTest::addColumn<QStringList>("mensajes");
        // Base keeps digits and the comma, turns "." into "," and drops letters, "-" and spaces;
        // Backspace erases as usual.
        QTest::newRow("base: cifras y coma") << Filtro::Base << "12,5" << "12,5" << QStringList();
        QTest::newRow("base: punto es coma") << Filtro::Base << "3.1" << "3,1" << QStringList();
        QTest::newRow("base: letra y menos") << Filtro::Base << "4a-2" << "42" << QStringList();
        QTest::newRow("base: retroceso") << Filtro::Base << "45\b" << "4" << QStringList();
        QTest::newRow("base: espacio") << Filtro::Base << " 8" << "8" << QStringList();
        // ConMenos also keeps "-" anywhere in the text, not only in front.
        QTest::newRow("menos: en cualquier sitio") << Filtro::ConMenos << "-4-.5" << "-4-,5" << QStringList();
        // PuntoBorrado drops the point and the minus instead of converting them.
        QTest::newRow("punto borrado") << Filtro::PuntoBorrado << "1.5-" << "15" << QStringList();
        // ConMensajes keeps each character and reports the point and the letter.
        QTest::newRow("mensajes") << Filtro::ConMensajes << "2.x" << "2.x"
                                  << QStringList{"Utilice la coma para separar los decimales.", "Carácter no válido."};
    }

    void filtros()
    {
        QFETCH(Filtro, filtro);
        QFETCH(QString, tecleado);
        QFETCH(QString, queda);
        QFETCH(QStringList, mensajes);
        RegistroMensajes registro;
        f->filtroK = filtro;
        f->TextK->clear();
        teclear(f->TextK, tecleado);
        QCOMPARE(f->TextK->text(), queda);
        QCOMPARE(registro.textos(), mensajes);
    }

    void filtroEnEditorDeTexto()
    {
        f->RTBFormula->setFocus(Qt::OtherFocusReason);
        for (char c : {'2', '.', '5', 'q'}) {
            QTest::keyClick(w, c);
            EntregarTeclas();
        }
        QCOMPARE(f->RTBFormula->toPlainText(), QStringLiteral("2,5"));
        // The KeyPress handler sees the replaced ",", not the typed "."
        QVERIFY(f->registro.contains(QStringLiteral("RTBFormula_KeyPress ,")));
    }

    void cambioDesdeElCodigo()
    {
        f->TextC->setText(QStringLiteral("-273,15"));
        f->TextC->setText(QStringLiteral("-273,15"));
        // Setting the same text again raises no second Change.
        QCOMPARE(f->registro, QStringList{"TextC_Change"});
    }

    void comboIndiceYClick()
    {
        Combo *c = f->ComboUnidades;
        QCOMPARE(c->listIndex(), -1);
        c->setListIndex(1);
        QCOMPARE(c->listIndex(), 1);
        QCOMPARE(c->text(), QStringLiteral("mCi"));
        // Choosing by index sets the text and fires Change, then Click with the chosen item.
        QCOMPARE(f->registro, (QStringList{"ComboUnidades_Change", "ComboUnidades_Click mCi"}));
        f->registro.clear();
        c->setText(QStringLiteral("Radionúclido"));
        // Text that matches no item resets the index to -1 and fires only Change.
        QCOMPARE(c->listIndex(), -1);
        QCOMPARE(c->text(), QStringLiteral("Radionúclido"));
        QCOMPARE(f->registro, QStringList{"ComboUnidades_Change"});
        c->setListIndex(1);
        c->setFocus(Qt::OtherFocusReason);
        f->registro.clear();
        QTest::keyClick(w, Qt::Key_End);
        QTest::keyClick(w, 'x');
        QCOMPARE(c->text(), QStringLiteral("mCix"));
        QCOMPARE(c->listIndex(), -1);
        QTest::keyClick(w, Qt::Key_Down);
        QCOMPARE(c->listIndex(), 2);
        // Down from an unmatched text selects index 2 and fires one Click.
        QCOMPARE(f->registro.filter(QStringLiteral("Click")), QStringList{"ComboUnidades_Click Bq"});
        c->setText(QStringLiteral("Ci"));
        QTest::keyClick(w, Qt::Key_Return);
        QCOMPARE(c->listIndex(), -1);
        // Enter on a text that matches no item leaves the index at -1, fires no Click and is
        // logged as the carriage-return KeyPress.
        QCOMPARE(f->registro.filter(QStringLiteral("Click")).size(), 1);
        QVERIFY(f->registro.contains(QStringLiteral("ComboUnidades_KeyPress \r")));
    }

    void teclaEnviadaAlComboEditable()
    {
        Combo *c = f->ComboUnidades;
        c->setText(QString());
        c->setFocus(Qt::OtherFocusReason);
        f->registro.clear();
        QTest::keyClick(w, 'k');
        EnviarTecla(TeclaRetroceso);
        EntregarTeclas();
        QCOMPARE(c->text(), QString());
        QCOMPARE(f->registro.filter(QStringLiteral("ComboUnidades_Key")),
                 (QStringList{"ComboUnidades_KeyPress k", "ComboUnidades_KeyUp K",
                              "ComboUnidades_KeyPress BS", "ComboUnidades_KeyUp Backspace"}));
        QCOMPARE(c->listIndex(), -1);
    }

    void comboAgregaSinElegir()
    {
        Combo *c = f->ComboUnidades;
        QSignalSpy clicks(c, &Combo::Click);
        auto *vacio = new Combo(f, QStringLiteral("ComboTiempo"), {4500, 2800, 1500, 315});
        vacio->setText(QStringLiteral("horas"));
        // Adding items to a combo with free text keeps the text and selects nothing.
        vacio->agregarSinElegir({QStringLiteral("segundos"), QStringLiteral("minutos")});
        QCOMPARE(vacio->count(), 2);
        QCOMPARE(vacio->listIndex(), -1);
        QCOMPARE(vacio->text(), QStringLiteral("horas"));
        vacio->setListIndex(1);
        QCOMPARE(vacio->text(), QStringLiteral("minutos"));

        c->setListIndex(2);
        clicks.clear();
        c->agregarSinElegir({QStringLiteral("kBq")});
        QCOMPARE(c->count(), 4);
        QCOMPARE(c->listIndex(), 2);
        QCOMPARE(c->text(), QStringLiteral("Bq"));
        // Adding to a combo with a selection keeps index 2 and its text and fires no Click; the
        // count of 4 shows it held three items before.
        QCOMPARE(clicks.count(), 0);
    }

    void etiquetaConAspecto()
    {
        const QFont negrita = Fuente(QStringLiteral("Arial"), 12, true);
        Etiqueta *rotulo = EtiquetaConAspecto(f, QStringLiteral("Label2"), {300, 3000, 1500, 375},
                                              QStringLiteral("Actividad  ="),
                                              {negrita, Qt::AlignRight, ColorDiseno(0x00800000)});
        QCOMPARE(rotulo->objectName(), QStringLiteral("Label2"));
        // A control created on the form goes into its client area, not onto the window.
        QCOMPARE(rotulo->parentWidget(), f->area());
        // Design units convert at 15 per pixel: 300, 3000, 1500, 375 become 20, 200, 100, 25.
        QCOMPARE(rotulo->geometry(), QRect(20, 200, 100, 25));
        QCOMPARE(rotulo->text(), QStringLiteral("Actividad  ="));
        QCOMPARE(rotulo->font().family(), negrita.family());
        QCOMPARE(rotulo->font().pointSizeF(), 12.0);
        QVERIFY(rotulo->font().bold());
        // A label adds top alignment to the horizontal one it is given.
        QCOMPARE(rotulo->alignment(), Qt::AlignRight | Qt::AlignTop);
        QCOMPARE(rotulo->palette().color(QPalette::WindowText), QColor(0, 0, 128));
        QVERIFY(!rotulo->autoFillBackground());

        // Without a font or a text colour it keeps its container's; a background makes it opaque.
        Etiqueta *celda = EtiquetaConAspecto(f->Picture1, QStringLiteral("He"), {120, 120, 615, 465},
                                             QStringLiteral("He"), {{}, Qt::AlignHCenter, {}, ColorDiseno(0x00FFFF00)});
        QCOMPARE(celda->parentWidget(), f->Picture1);
        // 120 design units are 8 pixels, counted from inside the picture box's border.
        QCOMPARE(celda->pos(), QPoint(8, 8) + f->Picture1->contentsRect().topLeft());
        QVERIFY(!celda->testAttribute(Qt::WA_SetFont));
        QCOMPARE(celda->palette().color(QPalette::WindowText), f->Picture1->palette().color(QPalette::WindowText));
        QVERIFY(celda->autoFillBackground());
        QCOMPARE(celda->palette().color(QPalette::Window), QColor(0, 255, 255));
        QTest::mousePress(w, Qt::LeftButton, {}, centroDe(celda));
        QTest::mouseRelease(w, Qt::LeftButton, {}, enElFondo());
        // A label built this way also consumes its press.
        QVERIFY(!f->registro.contains(QStringLiteral("Form_MouseUp")));
    }

    // A text box takes the look too, and keeps its own background without one.
    void cajaTextoConAspecto()
    {
        const QFont arial = Fuente(QStringLiteral("Arial"), 14.25);
        CajaTexto *caja = CajaTextoConAspecto(f, QStringLiteral("TextK"), {960, 660, 1755, 375},
                                              {arial, Qt::AlignRight, ColorDiseno(0x00800000)});
        QCOMPARE(caja->objectName(), QStringLiteral("TextK"));
        // 960, 660 and 1755 become 64, 44 and 117 at 15 per pixel.
        QCOMPARE(caja->geometry(), QRect(64, 44, 117, 25));
        QCOMPARE(caja->font().pointSizeF(), 14.25);
        // Unlike a label, the box gets no vertical alignment added.
        QCOMPARE(caja->alignment(), Qt::AlignRight);
        QCOMPARE(caja->palette().color(QPalette::Text), QColor(0, 0, 128));
        // Compared against a freshly made box, so the look changes nothing about the background.
        QCOMPARE(caja->palette().color(QPalette::Base), CajaTexto(f, QStringLiteral("Otra"), {}).palette().color(QPalette::Base));
        QTest::mouseClick(caja, Qt::LeftButton);
        QTest::keyClick(caja, '7');
        QCOMPARE(caja->text(), QStringLiteral("7"));
    }

    void cajaDeTextoEnriquecidoEnSuSitio()
    {
        auto *caja = new RichTextBox(f, QStringLiteral("RTBinformacion"), {300, 3000, 3000, 900});
        QCOMPARE(caja->objectName(), QStringLiteral("RTBinformacion"));
        QCOMPARE(caja->parentWidget(), f->area());
        // 300, 3000, 3000 and 900 become 20, 200, 200 and 60 at 15 per pixel.
        QCOMPARE(caja->geometry(), QRect(20, 200, 200, 60));
        QCOMPARE(caja->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        auto *enCaja = new RichTextBox(f->Picture1, QStringLiteral("RichTextBox2"), {120, 120, 1500, 450});
        QCOMPARE(enCaja->pos(), QPoint(8, 8) + f->Picture1->contentsRect().topLeft());
        for (RichTextBox *c : {caja, enCaja}) {
            c->show();
            QTest::mouseClick(w, Qt::LeftButton, {}, centroDe(c));
        }
        QVERIFY(!f->registro.contains(QStringLiteral("Form_MouseUp")));
    }

    void panelDeInformacion()
    {
        QVERIFY(f->RichTextBox1->isHidden());
        QTest::mouseClick(w, Qt::LeftButton, {}, centroDe(f->Informacion));
        QVERIFY(f->RichTextBox1->isVisible());
        // childAt takes area coordinates, so the form point is shifted by the area's position; the
        // widget at Celda1's centre is then inside the shown panel.
        QCOMPARE(f->area()->childAt(centroDe(f->Celda1) - f->area()->pos())->window(), f);
        QVERIFY(f->RichTextBox1->isAncestorOf(f->area()->childAt(centroDe(f->Celda1) - f->area()->pos())));
        QTest::mouseClick(w, Qt::LeftButton, {}, centroDe(f->Informacion));
        QVERIFY(f->RichTextBox1->isHidden());
    }

    void dibujoPersistente()
    {
        Dibujo &d = f->dibujo();
        d.escalaPixeles();
        // With a height of 150 units on the 300 px area each unit is 2 pixels vertically, while x
        // stays in pixels: the box from y 10 to 12 fills rows 20 to 24.
        d.altoEscala(150);
        d.grosorPluma(2);
        d.caja(0, 10, 15000, 12, QColor(0, 0, 7), true);
        d.caja(10, 50, 40, 70, QColor(255, 0, 0), false);
        const QImage &imagen = d.imagen();
        QCOMPARE(imagen.pixelColor(5, 20), QColor(0, 0, 7));
        // x 15000 runs past the 500 px area, so the fill reaches the last column, 499.
        QCOMPARE(imagen.pixelColor(499, 24), QColor(0, 0, 7));
        QCOMPARE(imagen.pixelColor(5, 25), ColorDiseno(0x00404000));
        // The unfilled red box starts at (10, 100); a 2 px pen paints (11, 101) but leaves (12,
        // 102) inside untouched.
        QCOMPARE(imagen.pixelColor(11, 101), QColor(255, 0, 0));
        QCOMPARE(imagen.pixelColor(12, 102), ColorDiseno(0x00404000));
        // The area shows the same drawing, so it persists on the widget and not only in the image.
        QCOMPARE(f->area()->grab().toImage().pixelColor(5, 20), QColor(0, 0, 7));
    }

    void cerrarTerminaElPrograma()
    {
        int salidas = 0;
        PonerSalidaPrograma([&] { ++salidas; });
        TerminarPrograma();
        // The hook captures the local counter by reference, so it is removed before this function
        // returns and the counter goes out of scope.
        PonerSalidaPrograma({});
        QCOMPARE(salidas, 1);
    }
};

QTEST_MAIN(TestFormularios)
#include "test_formularios.moc"

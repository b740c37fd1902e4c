/*
 * Drives the two periodic-table puzzle windows, the 109-cell and the 75-cell board, with real
 * mouse clicks and hand-made timer ticks, and checks their state, labels, messages, clock and the
 * congratulation window that ends a game. The fixture keeps the open window in f and its native
 * handle in w. Data-driven tests get n from their row tag in init, and n picks which board's
 * state, show function, label names and cell layout every helper uses. The puzzle clock is pinned
 * to a fixed time for the whole run so the shuffled order can be rebuilt. Each cleanup unloads
 * both boards and flushes deferred deletions, so every test starts from a newly shown window.
 * CierreFelicitacion polls for the congratulation window and dismisses it, and SonidoCorto swaps
 * the sound file on disk for a short wave.
 */
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTest>
#include <QTimer>

#include "chem/Calculos.h"
#include "platform/Mensajes.h"
#include "platform/Sonido.h"
#include "puzzles/FormFinTabla.h"
#include "puzzles/FormPuzle.h"
#include "puzzles/FormPuzle2.h"
#include "tests/ondas_prueba.h"

namespace {

// Time the puzzle clock returns during the run. 10:30:00 is 37,800,000 ms since midnight, and
// juegoNuevo seeds its own generator with that number to rebuild the expected order.
const QTime HoraFija(10, 30, 0);

// Closes the congratulation window once it shows, noting whether it was modal.
class CierreFelicitacion : public QObject
{
public:
    // When pasos is given, each dismissal appends "ventana" to it, so a test can see where the
    // window falls among the sound steps it records.
    explicit CierreFelicitacion(QStringList *pasos = nullptr)
    {
        // A QTimer fires inside whatever event loop is running, including a nested modal one, so
        // the window is dismissed while the call that showed it is still waiting.
        connect(&sondeo, &QTimer::timeout, this, [this, pasos] {
            FormFinTabla *fin = FormFinTabla::Instancia();
            // Ticks before the window exists or while it is hidden do nothing, so the timer can
            // start long before the game ends.
            if (!fin || !fin->isVisible())
                return;
            // Counts dismissals, so a test can check that the window showed exactly once per
            // finished game or per MostrarModal call.
            ++veces;
            // Read before descargar, after which completar expects FormFinTabla::Instancia() to be
            // null.
            modal = fin->isModal();
            if (pasos)
                pasos->append(QStringLiteral("ventana"));
            fin->descargar();
        });
        // Polls every 5 ms for as long as the object lives. The timer is a member, so polling
        // stops when the object goes out of scope.
        sondeo.start(5);
    }
    int veces = 0;
    bool modal = false;

private:
    QTimer sondeo;
};

// Puts a wave of a hundredth of a second in place of the program's tada.wav while it lives.
class SonidoCorto
{
public:
    explicit SonidoCorto(const QString &sonido) : sonido(sonido), aparte(sonido + QStringLiteral(".aparte"))
    {
        // puesto is true only when the real file was moved aside and the replacement wave was
        // written. felicitacionAlLimite checks it before it relies on the short length.
        puesto = QFile::rename(sonido, aparte) && EscribirOnda(sonido, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 22050, 220);
    }
    ~SonidoCorto()
    {
        // The short wave is removed first because QFile::rename does not overwrite an existing
        // file, so the original could not be moved back while the replacement still exists.
        QFile::remove(sonido);
        QFile::rename(aparte, sonido);
    }
    bool puesto = false;

private:
    QString sonido;
    QString aparte;
};

} // namespace

// The fixture keeps a single window open per test, and every test helper reads and clicks through
// it.
class TestPuzle : public QObject
{
    Q_OBJECT

    Ventana *f = nullptr;
    // Target of all simulated mouse events. Positions are given in f's coordinates, which clicar
    // maps into.
    QWindow *w = nullptr;
    // Board size, either 109 or 75. init sets it from the row tag, and tests that have no data
    // rows set it themselves.
    int n = 0;
    QString sonido;
    // True only when initTestCase copied the sound out of the resources, so cleanupTestCase
    // removes that copy and never an existing file.
    bool sonidoPuesto = false;

    // Both arms of the conditional operator must have one type, so FormPuzle2's state is cast to
    // the shared EstadoPuzle reference.
    EstadoPuzle &estado() const
    {
        return n == 109 ? FormPuzle::Estado() : static_cast<EstadoPuzle &>(FormPuzle2::Estado());
    }

    Ventana *mostrar() const
    {
        // Any n other than 109 opens the 75 board.
        if (n == 109)
            return FormPuzle::Mostrar();
        return FormPuzle2::Mostrar();
    }

    void abrir()
    {
        // Shows the board selected by n, or returns the window that is already open, as reabrir
        // checks.
        f = mostrar();
        QVERIFY(QTest::qWaitForWindowExposed(f));
        // The focus checks need the window active, which a window manager may take a while to make it.
        f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f));
        // The native window handle is fetched only after the window is exposed.
        w = f->windowHandle();
    }

    void cerrar()
    {
        // Both boards are unloaded whatever n is, so no window is left open even when a test
        // switched boards.
        FormPuzle::Descargar();
        FormPuzle2::Descargar();
        // Delivers pending deferred deletions now, so windows scheduled with deleteLater are
        // destroyed before the next test shows its own.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    template <class T = Etiqueta>
    T *control(const QString &nombre) const
    {
        // findChild returns null when no child has that name. Callers that dereference the result
        // expect the name to exist.
        return f->findChild<T *>(nombre);
    }

    QString pregunta() const { return control(QStringLiteral("Label1"))->text(); }
    // The word after the miss counter sits in a differently named label on each board: Label4 on
    // the 109 board and Label18 on the 75 board.
    QString palabra() const { return control(n == 109 ? QStringLiteral("Label4") : QStringLiteral("Label18"))->text(); }
    // Each cover label is named "Label" followed by the NombreSimbolo form of the element symbol
    // it hides.
    Etiqueta *cubiertaDe(const QString &simbolo) const { return control(QStringLiteral("Label") + NombreSimbolo(simbolo)); }

    QList<Etiqueta *> cubiertas() const
    {
        QList<Etiqueta *> lista;
        // Follows the board's cell layout, so the list holds one entry per cell. An entry is null
        // when its label is missing, which juegoNuevo checks.
        for (const CeldaPuzle &c : (n == 109 ? DisenoPuzle109() : DisenoPuzle75()).celdas)
            lista.append(control(QStringLiteral("Label") + c.nombre));
        return lista;
    }

    void clicar(QWidget *control)
    {
        // Clicks the centre of the control, mapped into f's coordinates, because the event goes to
        // the top-level window and not to the control itself.
        QTest::mouseClick(w, Qt::LeftButton, {}, control->mapTo(f, control->rect().center()));
    }

    // A covered cell other than the prompted one.
    Etiqueta *cubiertaIncorrecta() const
    {
        // Hidden covers are already placed and are skipped. The first visible cover that is not
        // the prompt's cover is returned, or null when none is left.
        for (Etiqueta *c : cubiertas())
            if (c->isVisible() && c != cubiertaDe(pregunta()))
                return c;
        return nullptr;
    }

    // Starts the chronometer as the player does; from then on the test alone makes the ticks.
    void arrancarReloj()
    {
        clicar(control<Boton>(QStringLiteral("CommandStart")));
        auto *timer = control<Temporizador>(QStringLiteral("Timer1"));
        // The start button must have set a one-second interval. The timer is then stopped, so wall
        // time never moves the display and only tickear does.
        QCOMPARE(timer->intervalo(), 1000);
        timer->ponerActivo(false);
    }

    void tickear(int veces)
    {
        // Calls the slot by name through the meta-object system. The check fails if the slot
        // cannot be invoked.
        for (int i = 0; i < veces; ++i)
            QVERIFY(QMetaObject::invokeMethod(f, "Timer1_Timer"));
    }

    // Places every element; the last placement shows the congratulation window.
    void completarJuego()
    {
        // Makes n correct clicks. Each one hits the cover of the current prompt, and each correct
        // placement moves the prompt to the next element.
        for (int i = 0; i < n; ++i)
            clicar(cubiertaDe(pregunta()));
    }

    QString reloj() const
    {
        // Minutes and seconds joined by one space: 61 seconds reads "1 1".
        return control(QStringLiteral("LabelMinutos"))->text() + QLatin1Char(' ')
               + control(QStringLiteral("LabelSegundos"))->text();
    }

    void tableros()
    {
        QTest::addColumn<int>("tablero");
        // Row tags are the board sizes, which init turns back into n.
        QTest::newRow("109") << 109;
        QTest::newRow("75") << 75;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Closing the congratulation window, or the last puzzle window, would otherwise quit the
        // application in the middle of the run.
        QApplication::setQuitOnLastWindowClosed(false);
        PonerRelojPuzles([] { return HoraFija; });
        // tada.wav is looked up next to the executable, where the congratulation window plays it.
        // The resource copy is put there only when the file is absent.
        sonido = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("tada.wav"));
        if (!QFile::exists(sonido)) {
            QVERIFY(QFile::copy(QStringLiteral(":/resources/tada.wav"), sonido));
            sonidoPuesto = true;
        }
    }

    void cleanupTestCase()
    {
        // An empty function gives the puzzles back their own clock.
        PonerRelojPuzles({});
        if (sonidoPuesto)
            QFile::remove(sonido);
    }

    void init()
    {
        // Tests without data rows have a null tag and keep the n they set themselves.
        if (QTest::currentDataTag())
            n = QByteArray(QTest::currentDataTag()).toInt();
    }

    void cleanup() { cerrar(); }

    void juegoNuevo_data() { tableros(); }
    void juegoNuevo()
    {
        RegistroMensajes mensajes;
        abrir();
        const EstadoPuzle &e = estado();

        GeneradorUniforme generador;
        generador.sembrar(uint32_t(HoraFija.msecsSinceStartOfDay()));
        // The expected order comes from RepartirOrden fed by a generator seeded with 37,800,000,
        // the same fixed time the board reads from its clock.
        QCOMPARE(e.Orden, RepartirOrden(n, [&] { return generador.siguiente(); }));
        QCOMPARE(e.Posicion, 1);
        QCOMPARE(e.CambiosLabel1, int16_t(2));

        // The first prompt is Orden[1] because Posicion starts at 1. The 75 board turns that entry
        // into an atomic number and then into its own symbol.
        const QString primera = n == 109 ? Calculos::SimboloElemento(e.Orden[1])
                                         : Calculos::SimboloPuzle75(Calculos::NumeroAtomicoPuzle75(e.Orden[1]));
        QCOMPARE(pregunta(), primera);
        if (n == 75)
            QCOMPARE(FormPuzle2::Estado().NumeroAtomicoActual, Calculos::NumeroAtomicoPuzle75(e.Orden[1]));
        for (Etiqueta *c : cubiertas())
            QVERIFY(c && c->isVisible());
        QCOMPARE(control(QStringLiteral("LabelFallos"))->text(), QStringLiteral("0"));
        QCOMPARE(palabra(), QStringLiteral("fallos"));
        QCOMPARE(reloj(), QStringLiteral("0 0"));
        QCOMPARE(control<QListWidget>(QStringLiteral("List1"))->count(), 0);
        QVERIFY(control<Boton>(QStringLiteral("CommandStart"))->isEnabled());
        QCOMPARE(control<Temporizador>(QStringLiteral("Timer1"))->intervalo(), 0);
        // The start button must hold the focus, which needs the window to be active, as abrir
        // ensures.
        QCOMPARE(QApplication::focusWidget(), control<QWidget>(QStringLiteral("CommandStart")));
        QVERIFY(mensajes.mensajes().isEmpty());
    }

    void colocacionCorrecta_data() { tableros(); }
    void colocacionCorrecta()
    {
        RegistroMensajes mensajes;
        abrir();
        const QString primera = pregunta();
        Etiqueta *cubierta = cubiertaDe(primera);
        clicar(cubierta);
        // A correct click hides the cover and shows the element label underneath. The position
        // advances, and the start button is disabled once the game is under way.
        QVERIFY(cubierta->isHidden());
        QVERIFY(control(NombreSimbolo(primera))->isVisible());
        QCOMPARE(estado().Posicion, 2);
        QVERIFY(pregunta() != primera);
        QVERIFY(!pregunta().isEmpty());
        QVERIFY(!control<Boton>(QStringLiteral("CommandStart"))->isEnabled());

        // The placed cell, a heading and the background change nothing.
        const QString segunda = pregunta();
        // Clicks the placed element, a heading label, and a point 5 px inside the bottom-left
        // corner of the client area. None of them may count as a placement or a miss.
        clicar(control(NombreSimbolo(primera)));
        clicar(control(QStringLiteral("Label15")));
        QTest::mouseClick(w, Qt::LeftButton, {}, f->area()->mapTo(f, QPoint(5, f->area()->height() - 5)));
        QCOMPARE(pregunta(), segunda);
        QCOMPARE(estado().Posicion, 2);
        QVERIFY(mensajes.mensajes().isEmpty());
        QCOMPARE(control(QStringLiteral("LabelFallos"))->text(), QStringLiteral("0"));
    }

    void colocacionIncorrecta_data() { tableros(); }
    void colocacionIncorrecta()
    {
        RegistroMensajes mensajes;
        abrir();
        const QString prompt = pregunta();
        // A miss shows one error message, counts one failure with the singular "fallo", and leaves
        // the cover in place.
        Etiqueta *mala = cubiertaIncorrecta();
        clicar(mala);
        QCOMPARE(mensajes.mensajes(),
                 (QList<RegistroMensajes::Mensaje>{{TipoMensaje::Error, QStringLiteral("Posición incorrecta.")}}));
        QCOMPARE(control(QStringLiteral("LabelFallos"))->text(), QStringLiteral("1"));
        QCOMPARE(palabra(), QStringLiteral("fallo"));
        QVERIFY(!control<Boton>(QStringLiteral("CommandStart"))->isEnabled());
        QVERIFY(mala->isVisible());

        // A second miss on the same cover makes the counter "2" with the plural word. The position
        // and prompt do not change, and the list logs the prompt once per miss.
        clicar(mala);
        QCOMPARE(mensajes.textos().size(), 2);
        QCOMPARE(control(QStringLiteral("LabelFallos"))->text(), QStringLiteral("2"));
        QCOMPARE(palabra(), QStringLiteral("fallos"));
        QCOMPARE(estado().Fallos, int16_t(2));
        QCOMPARE(estado().Posicion, 1);
        QCOMPARE(pregunta(), prompt);
        auto *lista = control<QListWidget>(QStringLiteral("List1"));
        QCOMPARE(lista->count(), 2);
        QCOMPARE(lista->item(0)->text(), prompt);
        QCOMPARE(lista->item(1)->text(), prompt);
    }

    void cronometro_data() { tableros(); }
    void cronometro()
    {
        RegistroMensajes mensajes;
        abrir();
        arrancarReloj();
        // 59 ticks give "0 59" and one more gives "1 0". 61 more make 121 seconds in all, which is
        // "2 1".
        QCOMPARE(reloj(), QStringLiteral("0 0"));
        tickear(59);
        QCOMPARE(reloj(), QStringLiteral("0 59"));
        // Placed in the middle of the count, so a message box raised by a miss is shown between
        // two ticks.
        clicar(cubiertaIncorrecta());   // a message meanwhile does not stop the clock
        tickear(1);
        QCOMPARE(reloj(), QStringLiteral("1 0"));
        tickear(61);
        QCOMPARE(reloj(), QStringLiteral("2 1"));
    }

    void relojSinArrancar_data() { tableros(); }
    void relojSinArrancar()
    {
        abrir();
        // The first correct placement alone disables the start button. Clicking it while disabled
        // must leave the timer interval at 0.
        clicar(cubiertaDe(pregunta()));
        auto *start = control<Boton>(QStringLiteral("CommandStart"));
        QVERIFY(!start->isEnabled());
        clicar(start);
        QCOMPARE(control<Temporizador>(QStringLiteral("Timer1"))->intervalo(), 0);
    }

    void completar_data() { tableros(); }
    void completar()
    {
        RegistroMensajes mensajes;
        RegistroSonidos sonidos;
        abrir();
        arrancarReloj();
        QSet<QString> preguntados;
        QString ultima;
        CierreFelicitacion cierre;
        for (int i = 0; i < n; ++i) {
            ultima = pregunta();
            // Every prompt must be new, so the n prompts are n different elements.
            QVERIFY(!preguntados.contains(ultima));
            preguntados.insert(ultima);
            // Checked before each click, so the window may appear only after the last placement.
            QCOMPARE(cierre.veces, 0);
            clicar(cubiertaDe(ultima));
        }
        QCOMPARE(preguntados.size(), n);
        // The window must have shown exactly once, as a modal window, with the sound played once.
        // It must have been unloaded by the end.
        QCOMPARE(cierre.veces, 1);
        QVERIFY(cierre.modal);
        QCOMPARE(sonidos.reproducidos(), QStringList{sonido});
        QVERIFY(!FormFinTabla::Instancia());
        QVERIFY(mensajes.mensajes().isEmpty());

        // After the last placement the position is one past the end and the prompt keeps the last
        // element.
        QCOMPARE(estado().Posicion, n + 1);
        QCOMPARE(pregunta(), ultima);
        for (Etiqueta *c : cubiertas())
            QVERIFY(c->isHidden());
        // Five ticks after the end must leave the clock at "0 0".
        tickear(5);
        QCOMPARE(reloj(), QStringLiteral("0 0"));
    }

    // The puzzle stays painted and cannot be closed while the sound plays; the window
    // shows once the player reports the end.
    void felicitacionTrasElSonido()
    {
        // This test has no data rows, so it sets the board by hand.
        n = 75;
        abrir();
        QStringList pasos;
        Reproduccion sonido;
        // Fake player. It records the wave's file name and returns a playback whose end is
        // signalled one event-loop turn later. The deferred step first records any wrong state:
        // the window shown early, a cover still visible, or the puzzle agreeing to close.
        PonerReproductorSonido([&](std::unique_ptr<Onda> onda) {
            pasos << QFileInfo(onda->archivo()).fileName();
            QTimer::singleShot(0, &sonido, [&] {
                if (FormFinTabla::Instancia()->isVisible())
                    pasos << QStringLiteral("ventana antes del fin");
                for (Etiqueta *c : cubiertas())
                    if (c->isVisible())
                        pasos << QStringLiteral("cubierta");
                if (f->close())
                    pasos << QStringLiteral("puzle cerrado");
                pasos << QStringLiteral("fin");
                Q_EMIT sonido.terminada();
            });
            return &sonido;
        });
        CierreFelicitacion cierre(&pasos);
        completarJuego();
        // An empty function gives the program back its own player.
        PonerReproductorSonido({});
        // Only the file name, the end and then the window may appear. Any extra step means the
        // window came early, a cover stayed visible, or the puzzle closed while the sound played.
        QCOMPARE(pasos, (QStringList{QStringLiteral("tada.wav"), QStringLiteral("fin"), QStringLiteral("ventana")}));
        QCOMPARE(FormPuzle2::Instancia(), f);
        QVERIFY(f->isVisible());
    }

    // A player that never reports the end holds the window until the sound's length and
    // two seconds have passed.
    void felicitacionAlLimite()
    {
        // The short wave keeps the wait down to about two seconds beyond the sound's length.
        SonidoCorto corto(sonido);
        QVERIFY(corto.puesto);
        QStringList pasos;
        Reproduccion mudo;
        // Would record "fin" if the playback ever reported its end. The expected steps leave it
        // out, so the window has to come from the time limit.
        connect(&mudo, &Reproduccion::terminada, this, [&] { pasos << QStringLiteral("fin"); });
        PonerReproductorSonido([&](std::unique_ptr<Onda>) {
            pasos << QStringLiteral("suena");
            return &mudo;
        });
        CierreFelicitacion cierre(&pasos);
        FormFinTabla::MostrarModal();
        PonerReproductorSonido({});
        QCOMPARE(pasos, (QStringList{QStringLiteral("suena"), QStringLiteral("ventana")}));
    }

    void felicitacion()
    {
        RegistroSonidos sonidos;
        CierreFelicitacion cierre;
        FormFinTabla::MostrarModal();
        QCOMPARE(cierre.veces, 1);
        // Each call shows and dismisses the window once and plays the sound once.
        FormFinTabla::MostrarModal();
        QCOMPARE(cierre.veces, 2);
        QCOMPARE(sonidos.reproducidos(), (QStringList{sonido, sonido}));

        const QString aparte = sonido + QStringLiteral(".aparte");
        // With the sound file moved aside, the window must still show, with no message and no
        // sound recorded.
        QVERIFY(QFile::rename(sonido, aparte));
        {
            RegistroMensajes mensajes;
            FormFinTabla::MostrarModal();
            QVERIFY(mensajes.mensajes().isEmpty());
        }
        // Puts the file back before the comparisons, so a failing check does not leave later tests
        // without it.
        QVERIFY(QFile::rename(aparte, sonido));
        QCOMPARE(cierre.veces, 3);
        QCOMPARE(sonidos.reproducidos().size(), 2);
    }

    void disenoFelicitacion()
    {
        RegistroSonidos sonidos;
        // Loaded without being shown, so the size and flags can be read without a modal loop.
        FormFinTabla *fin = FormFinTabla::Cargar();
        QCOMPARE(fin->windowTitle(), QStringLiteral("      ¡Felicidades!"));
        QCOMPARE(fin->area()->size(), QSize(178, 208));
        // Equal minimum and maximum sizes keep the window at one fixed size.
        QCOMPARE(fin->minimumSize(), fin->maximumSize());
        QVERIFY(!(fin->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        auto *imagen = fin->findChild<QLabel *>(QStringLiteral("Image1"));
        QCOMPARE(imagen->pixmap().size(), QSize(177, 209));
        fin->descargar();
    }

    void reabrir_data() { tableros(); }
    void reabrir()
    {
        RegistroMensajes mensajes;
        abrir();
        arrancarReloj();
        tickear(3);
        clicar(cubiertaIncorrecta());
        const QString primera = pregunta();
        clicar(cubiertaDe(primera));
        const std::vector<int16_t> orden = estado().Orden;

        // Showing the board again while it is open returns the same window with its clock,
        // position, miss list and placed cell kept.
        QCOMPARE(mostrar(), f);
        QCOMPARE(reloj(), QStringLiteral("0 3"));
        QCOMPARE(estado().Posicion, 2);
        QCOMPARE(control<QListWidget>(QStringLiteral("List1"))->count(), 1);
        QVERIFY(cubiertaDe(primera)->isHidden());

        cerrar();
        // One second later the seed becomes 37,801,000, so the reopened board must deal a
        // different order.
        PonerRelojPuzles([] { return HoraFija.addSecs(1); });
        abrir();
        // The fixed time is restored at once, so later tests keep the known seed.
        PonerRelojPuzles([] { return HoraFija; });
        QVERIFY(estado().Orden != orden);
        QCOMPARE(estado().Posicion, 1);
        QCOMPARE(estado().Fallos, int16_t(0));
        QCOMPARE(control(QStringLiteral("LabelFallos"))->text(), QStringLiteral("0"));
        QCOMPARE(control<QListWidget>(QStringLiteral("List1"))->count(), 0);
        QCOMPARE(reloj(), QStringLiteral("0 0"));
        QCOMPARE(control<Temporizador>(QStringLiteral("Timer1"))->intervalo(), 0);
        QVERIFY(control<Boton>(QStringLiteral("CommandStart"))->isEnabled());
        for (Etiqueta *c : cubiertas())
            QVERIFY(c->isVisible());
    }

    void ventanas_data()
    {
        QTest::addColumn<int>("tablero");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QSize>("cliente");
        QTest::addColumn<bool>("minMax");
        QTest::addColumn<int>("seleccion");
        // Expected title: the board's name, padded with spaces, then a fixed trailing name. The
        // padding is 34 spaces here and 31 for the 75 board.
        QTest::newRow("109") << 109 << QStringLiteral("Puzle-Tabla periódica 109 elementos") + QString(34, u' ') + "Borvanta"
                             << QSize(826, 464) << true << int(QAbstractItemView::SingleSelection);
        QTest::newRow("75") << 75 << QStringLiteral("Puzle-Tabla periódica 75 elementos") + QString(31, u' ') + "Borvanta"
                            << QSize(825, 464) << false << int(QAbstractItemView::ExtendedSelection);
    }
    void ventanas()
    {
        QFETCH(QString, titulo);
        QFETCH(QSize, cliente);
        QFETCH(bool, minMax);
        QFETCH(int, seleccion);
        abrir();
        QCOMPARE(f->windowTitle(), titulo);
        QCOMPARE(f->area()->size(), cliente);
        QCOMPARE(bool(f->windowFlags() & Qt::WindowMaximizeButtonHint), minMax);
        QCOMPARE(int(control<QListWidget>(QStringLiteral("List1"))->selectionMode()), seleccion);
        QCOMPARE(control<QPushButton>(QStringLiteral("CommandStart"))->toolTip(), QStringLiteral("Activar cronómetro"));
        // Only the 109 board has a child widget named "Lantánidos".
        QCOMPARE(f->findChild<QWidget *>(QStringLiteral("Lantánidos")) != nullptr, n == 109);
    }
};

// Creates the QApplication that the windows need and runs every private slot as a test.
QTEST_MAIN(TestPuzle)
#include "test_puzle.moc"

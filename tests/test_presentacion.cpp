// Start-up: the elliptic splash window, the main window at its timer's tick, and the menu's
// "Cerrar" ending the real event loop.

#include "shell/FormPresentacion.h"
#include "shell/FormPrincipal.h"
#include "shell/Inicio.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMenuBar>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <cstdio>

namespace {

// Makes main run Arranque instead of the tests; the test passes it when it starts this same
// executable as a child process.
const char *const ArgumentoArranque = "--arranque";

// The program as main runs it, watched from inside: when the main window first shows and
// whether the splash is still there then; then "Cerrar" with a second window open, counting
// the close events that follow. Prints what it saw and returns the event loop's result.
int Arranque()
{
    // msPrincipal stays -1 until the main window's first Show, and cierres counts Close events
    // only once cerrando is set.
    QElapsedTimer reloj;
    int msPrincipal = -1;
    bool presentacionAlMostrarse = false;
    bool cerrando = false;
    int cierres = 0;

    // A local filter whose behaviour is a lambda, so the filter can capture the locals above by
    // reference.
    struct Vigia : QObject
    {
        std::function<bool(QObject *, QEvent *)> ver;
        bool eventFilter(QObject *objeto, QEvent *evento) override { return ver(objeto, evento); }
    } vigia;
    vigia.ver = [&](QObject *objeto, QEvent *evento) {
        // Only the main window's first Show is timed, and it records whether the splash instance
        // still existed at that moment.
        if (evento->type() == QEvent::Show && msPrincipal < 0 && objeto == FormPrincipal::Instancia()) {
            msPrincipal = int(reloj.elapsed());
            presentacionAlMostrarse = FormPresentacion::Instancia() != nullptr;
        }
        if (evento->type() == QEvent::Close && cerrando)
            ++cierres;
        // Returns false so every event still reaches its target.
        return false;
    };
    qApp->installEventFilter(&vigia);

    // Polls every 50 ms until the main window is visible and the splash is gone. It then stops
    // itself, opens the molar calculator as a second window and triggers Cerrar with cerrando set.
    QTimer sondeo;
    QObject::connect(&sondeo, &QTimer::timeout, [&] {
        FormPrincipal *principal = FormPrincipal::Instancia();
        if (!principal || !principal->isVisible() || FormPresentacion::Instancia())
            return;
        sondeo.stop();
        principal->findChild<QAction *>(QStringLiteral("CalculadoraMolar"))->trigger();
        cerrando = true;
        principal->findChild<QAction *>(QStringLiteral("Cerrar"))->trigger();
    });
    sondeo.start(50);
    // If Cerrar never ends the loop, this exits with code 3 after 20 s, so the parent's exit-code
    // check fails.
    QTimer::singleShot(20000, [] { QCoreApplication::exit(3); });

    // Starts right before Inicio so msPrincipal measures from start-up to the main window showing.
    reloj.start();
    Inicio();
    const int resultado = QApplication::exec();
    std::printf("principal_ms=%d presentacion=%d cierres=%d\n", msPrincipal, int(presentacionAlMostrarse), cierres);
    return resultado;
}

} // namespace

class TestPresentacion : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Stops the closing of test windows from quitting the application between tests.
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    // Unloads both forms and flushes deferred deletes so each test's Inicio starts with no
    // instance left over.
    void cleanup()
    {
        FormPresentacion::Descargar();
        FormPrincipal::Descargar();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void disenoYElipse()
    {
        Inicio();
        FormPresentacion *p = FormPresentacion::Instancia();
        QVERIFY(p);
        // Kept up for the checks below, however long a loaded machine takes to activate it.
        p->Timer1->ponerActivo(false);
        QVERIFY(QTest::qWaitForWindowActive(p));
        QCOMPARE(p->windowTitle(), QStringLiteral("Borvanta"));
        QVERIFY(p->windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(p->windowFlags() & Qt::WindowType_Mask, Qt::Tool);
        QCOMPARE(p->size(), QSize(423, 317));
        QCOMPARE(p->area()->size(), QSize(423, 317));
        QCOMPARE(p->Label1->text(), QStringLiteral("Borvanta"));
        QCOMPARE(p->Label1->geometry(), (Sitio{1380, 1560, 3735, 1275}.enPixeles()));
        QCOMPARE(p->Label1->font().family(), QStringLiteral("Matisse ITC"));
        QCOMPARE(p->Label1->font().pointSizeF(), 48.0);
        QCOMPARE(p->Label1->palette().color(QPalette::WindowText), QColor(0, 255, 255));
        QVERIFY(p->area()->grab().toImage().pixelColor(20, 300).red() > 50); // the photograph, not the navy ground

        const QRegion elipse(0, 0, 423, 317, QRegion::Ellipse);
        QCOMPARE(p->mask(), elipse);
        QVERIFY(!p->mask().contains(QPoint(1, 1)));
        QVERIFY(p->mask().contains(QPoint(211, 158)));

        // Every activation cuts it again.
        p->clearMask();
        // Activating another window and then the splash again checks that activation restores the
        // mask that was just cleared.
        auto *otra = new QWidget;
        otra->setAttribute(Qt::WA_DeleteOnClose);
        otra->show();
        otra->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(otra));
        p->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(p));
        QCOMPARE(p->mask(), elipse);
        otra->close();
    }

    void principalAlPrimerTic()
    {
        Inicio();
        FormPresentacion *p = FormPresentacion::Instancia();
        QVERIFY(p);
        QCOMPARE(p->Timer1->intervalo(), 1400);
        QVERIFY(p->Timer1->activo());
        QVERIFY(!FormPrincipal::Instancia());
        QPointer<Temporizador> temporizador = p->Timer1;

        // Calls the tick slot directly instead of waiting 1400 ms, and expects the splash to be
        // gone and the main window shown at once.
        QVERIFY(QMetaObject::invokeMethod(p, "Timer1_Timer"));
        QVERIFY(!FormPresentacion::Instancia());
        FormPrincipal *principal = FormPrincipal::Instancia();
        QVERIFY(principal);
        QVERIFY(principal->isVisible());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Once deferred deletes run, the splash's timer is destroyed too, and exactly one main
        // window is among the top-level widgets.
        QVERIFY(temporizador.isNull());
        QCOMPARE(QApplication::topLevelWidgets().count(qobject_cast<QWidget *>(principal)), 1);
    }

    void arranqueYCerrarDelPrograma()
    {
        QProcess programa;
        // Runs start-up in a fresh process so it owns the real event loop; the 30 s wait leaves
        // room beyond the child's own 20 s timeout.
        programa.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(ArgumentoArranque)});
        QVERIFY(programa.waitForFinished(30000));
        const QString salida = QString::fromLatin1(programa.readAllStandardOutput());
        QCOMPARE(programa.exitStatus(), QProcess::NormalExit);
        // Exit code 0 means Cerrar ended the loop, not the timeout, which exits with 3.
        QCOMPARE(programa.exitCode(), 0);
        const QRegularExpressionMatch m =
            QRegularExpression(QStringLiteral("principal_ms=(\\d+) presentacion=(\\d) cierres=(\\d+)")).match(salida);
        QVERIFY2(m.hasMatch(), qPrintable(salida));
        // Never before the splash's 1400 ms, less the 5 % by which a coarse timer may fire early.
        QVERIFY2(m.captured(1).toInt() >= 1330, qPrintable(salida));
        // The splash was still present when the main window first showed, and Cerrar ended the
        // loop with no Close event counted.
        QCOMPARE(m.captured(2), QStringLiteral("1"));
        QCOMPARE(m.captured(3), QStringLiteral("0"));
    }
};

int main(int argc, char *argv[])
{
    QApplication aplicacion(argc, argv);
    // With --arranque as its first argument the process runs the start-up check instead of the
    // test suite.
    if (argc > 1 && qstrcmp(argv[1], ArgumentoArranque) == 0)
        return Arranque();
    TestPresentacion prueba;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&prueba, argc, argv);
}

#include "test_presentacion.moc"

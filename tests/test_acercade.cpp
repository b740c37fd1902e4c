// The about box: layout, the ten-frame animation kept across closes, modal showing.

#include "platform/Fuentes.h"
#include "shell/FormAcercaDe.h"
#include "ventanas_prueba.h"

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QTimer>

// Ticks the frame timer by hand through its slot, so the frame counts do not depend on its 150 ms
// interval.
class TestAcercaDe : public QObject
{
    Q_OBJECT

    // The numbers (1 to 10) of the frames visible now.
    static QList<int> visibles(FormAcercaDe *f)
    {
        QList<int> numeros;
        // Frame k+1 is imagenes[k]; isVisibleTo(f) checks the frame's own visibility under the
        // window, so it also works while the window is hidden.
        for (int k = 0; k < 10; ++k)
            if (f->imagenes[k]->isVisibleTo(f))
                numeros.append(k + 1);
        return numeros;
    }

    // invokeMethod fails when no slot of that name exists, and the test is then marked failed.
    static void tic(FormAcercaDe *f) { QVERIFY(QMetaObject::invokeMethod(f, "Timer2_Timer")); }

private Q_SLOTS:
    void initTestCase()
    {
        // Closing the box must not quit the application between tests.
        QApplication::setQuitOnLastWindowClosed(false);
        SustituirFuentes();
    }

    void cleanup()
    {
        // Flushing DeferredDelete after Descargar destroys the window now, so the next test loads
        // a new one.
        FormAcercaDe::Descargar();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void diseno()
    {
        FormAcercaDe *f = FormAcercaDe::Mostrar();
        QVERIFY(QTest::qWaitForWindowExposed(f));
        QCOMPARE(f->windowTitle(), QStringLiteral(" Acerca de Borvanta"));
        QVERIFY(!f->windowIcon().isNull());
        QCOMPARE(f->area()->size(), QSize(449, 253));
        QCOMPARE(f->minimumSize(), f->maximumSize());
        QVERIFY(!(f->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QTRY_VERIFY(CentradaEnPantalla(f));

        QCOMPARE(f->Label1->text(), QStringLiteral("Borvanta"));
        QVERIFY(f->Label1->font().bold());
        QCOMPARE(f->Label1->palette().color(QPalette::WindowText), QColor(128, 255, 255));
        QCOMPARE(f->Label2->text(), QStringLiteral("versión 2.0"));
        QCOMPARE(f->Label2->font().family(), QStringLiteral("Comic Sans MS"));
        QCOMPARE(f->Label2->palette().color(QPalette::WindowText), QColor(255, 255, 128));
        for (const Etiqueta *label : {f->Label1, f->Label2}) {
            const QFontMetrics medidas(label->font());
            QVERIFY(medidas.horizontalAdvance(label->text()) <= label->width());
        }

        for (int k = 0; k < 10; ++k) {
            QCOMPARE(f->imagenes[k]->objectName(), QStringLiteral("Image%1").arg(k + 1));
            // All ten frames share one place, 2940,1800 and 480 twips square, so they stack and
            // one visible frame is the whole picture.
            QCOMPARE(f->imagenes[k]->geometry(), (Sitio{2940, 1800, 480, 480}.enPixeles()));
            QVERIFY(!f->imagenes[k]->pixmap().isNull());
        }
        // No frame shows before the first tick.
        QVERIFY(visibles(f).isEmpty());
        QCOMPARE(f->Timer2->intervalo(), 150);
        QVERIFY(f->Timer2->activo());
    }

    void fotogramasAlCerrarYReabrir()
    {
        // Fotograma outlives the window; resetting it makes the expected sequence start at frame
        // 1.
        FormAcercaDe::Estado().Fotograma = 0;
        FormAcercaDe *f = FormAcercaDe::Cargar();
        QList<int> vistos;
        for (int n = 0; n < 14; ++n) {
            tic(f);
            QCOMPARE(visibles(f).size(), 1);
            vistos.append(visibles(f).first());
        }
        // Fourteen ticks from 0 show frames 1 to 10, wrap, then show 1 to 4; the counter ends at
        // 4, the last frame shown.
        QCOMPARE(vistos, (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 1, 2, 3, 4}));
        QCOMPARE(FormAcercaDe::Estado().Fotograma, qint16(4));

        QPointer<Temporizador> temporizador = f->Timer2;
        FormAcercaDe::Descargar();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The timer is destroyed with the window; only Fotograma carries over.
        QVERIFY(temporizador.isNull());

        f = FormAcercaDe::Cargar();
        QVERIFY(visibles(f).isEmpty());
        tic(f);
        // Reopened with the counter at 4, the first tick shows frame 5.
        QCOMPARE(visibles(f), QList<int>{5});

        // After frame 10 the next opening starts again at frame 1.
        FormAcercaDe::Estado().Fotograma = 9;
        tic(f);
        // A tick from 9 shows frame 10 and stores 0, not 10.
        QCOMPARE(FormAcercaDe::Estado().Fotograma, qint16(0));
        FormAcercaDe::Descargar();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        f = FormAcercaDe::Cargar();
        tic(f);
        QCOMPARE(visibles(f), QList<int>{1});
    }

    // Shown modal, its own timer keeps the atom turning until the box is closed.
    void modalConAnimacion()
    {
        FormAcercaDe::Estado().Fotograma = 0;
        bool modal = false;
        // The single shot only runs once MostrarModal's own loop turns, so it sees the box while
        // the box is modal.
        QTimer::singleShot(0, this, [&] {
            FormAcercaDe *f = FormAcercaDe::Instancia();
            modal = f && QApplication::activeModalWidget() == f;
        });
        QTimer *cierre = new QTimer(this);
        // Closes the box from inside the modal loop once two frames have passed, which lets
        // MostrarModal return; the timer deletes itself so it stops firing afterwards.
        connect(cierre, &QTimer::timeout, this, [cierre] {
            if (FormAcercaDe::Estado().Fotograma >= 2) {
                cierre->deleteLater();
                FormAcercaDe::Descargar();
            }
        });
        cierre->start(10);
        FormAcercaDe::MostrarModal();
        QVERIFY(modal);
        // After MostrarModal returns, no instance is left.
        QVERIFY(!FormAcercaDe::Instancia());
        QVERIFY(FormAcercaDe::Estado().Fotograma >= 2);
    }
};

QTEST_MAIN(TestAcercaDe)
#include "test_acercade.moc"

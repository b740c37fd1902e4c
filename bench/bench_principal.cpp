#include <QApplication>
#include <QTest>

#include "platform/Fuentes.h"
#include "shell/FormPrincipal.h"

// The main window: building it with its 109 cells and gradient up to its first painting, and
// the card's update as the pointer moves over the cells.
class BenchPrincipal : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QApplication::setQuitOnLastWindowClosed(false);
        SustituirFuentes();
    }

    void construirYPintar()
    {
        QBENCHMARK {
            FormPrincipal::Estado() = {};
            FormPrincipal *f = FormPrincipal::Cargar();
            f->grab();
            FormPrincipal::Descargar();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    // One move over a cell and the card painted again; two cells in turn so that the texts change.
    void fichaAlMover()
    {
        FormPrincipal *f = FormPrincipal::Mostrar();
        QVERIFY(QTest::qWaitForWindowExposed(f));
        QWindow *w = f->windowHandle();
        const QPoint hierro = f->celdas[25]->mapTo(f, f->celdas[25]->rect().center());
        const QPoint oro = f->celdas[78]->mapTo(f, f->celdas[78]->rect().center());
        bool enOro = false;
        QBENCHMARK {
            enOro = !enOro;
            QTest::mouseMove(w, enOro ? oro : hierro);
            f->Picture1->repaint();
        }
        QVERIFY(f->Label1->text() == QLatin1String("Au") || f->Label1->text() == QLatin1String("Fe"));
        FormPrincipal::Descargar();
    }
};

QTEST_MAIN(BenchPrincipal)
#include "bench_principal.moc"

// Opening an element's data sheet: building the window and reading its stored document.

#include "platform/Fuentes.h"
#include "shell/FichasElementos.h"
#include "shell/fichas/VentanasFichas.h"

#include <QApplication>
#include <QTest>

class BenchFichas : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Keeps the application running when a benchmark closes every top-level window.
        QApplication::setQuitOnLastWindowClosed(false);
        SustituirFuentes();
    }

    void abrirFicha_data()
    {
        QTest::addColumn<QString>("simbolo");
        QTest::newRow("Fe") << QStringLiteral("Fe");
        QTest::newRow("Sn") << QStringLiteral("Sn");
    }

    void abrirFicha()
    {
        QFETCH(QString, simbolo);
        // Each iteration closes every top-level window and flushes deferred deletions. The next
        // call therefore builds the sheet again instead of finding one already open.
        QBENCHMARK {
            MostrarFichaElemento(simbolo);
            for (QWidget *ventana : QApplication::topLevelWidgets())
                ventana->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    // Showing an open sheet again only brings it forward.
    void traerAlFrente()
    {
        MostrarFichaElemento(QStringLiteral("Fe"));
        QBENCHMARK {
            MostrarFichaElemento(QStringLiteral("Fe"));
        }
        // Runs once after the loop, so the loop itself times only calls made while the sheet is
        // already open.
        FormFe::Descargar();
    }
};

QTEST_MAIN(BenchFichas)
#include "bench_fichas.moc"

/*
 * Benchmarks LeerRtf on one stored sheet file, read once in initTestCase, first alone and then
 * together with laying out the document at a fixed width.
 */
#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QTest>
#include <QTextDocument>

#include "platform/LectorRtf.h"

// Reading an element's data sheet: 21 label and value rows with colours and superscripts.
class BenchLectorRtf : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QFile archivo(QFINDTESTDATA("../tests/rtf/ficha_hierro.rtf"));
        QVERIFY(archivo.open(QIODevice::ReadOnly));
        // Every benchmark reads these same raw bytes. A failed open stops the test case before any
        // benchmark runs.
        ficha = archivo.readAll();
    }

    void leerFicha()
    {
        QTextDocument documento;
        QBENCHMARK {
            LeerRtf(ficha, documento);
        }
        // Checked once, on the document left by the last iteration.
        QCOMPARE(documento.blockCount(), 25);
    }

    void leerYComponerFicha()
    {
        QTextDocument documento;
        // A fixed text width makes documentSize lay the document out at that width on each
        // iteration.
        documento.setTextWidth(330);
        QBENCHMARK {
            LeerRtf(ficha, documento);
            documento.documentLayout()->documentSize();
        }
    }

private:
    QByteArray ficha;
};

QTEST_MAIN(BenchLectorRtf)
#include "bench_lectorrtf.moc"

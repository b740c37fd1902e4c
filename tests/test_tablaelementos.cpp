// The element table: lookup by symbol.

#include "chem/TablaElementos.h"

#include <QTest>

// Each row gives the text looked up and the atomic number expected, with 0 standing for no element
// found. A match needs the exact case and no spaces around it. "TY" is a cell name, not a symbol.
// "Yodo" is the element's name, not its symbol.
class TestTablaElementos : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Symbols are compared exactly: cell names and other cases are no symbol.
    void elementoDeSimbolo_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("numero");
        QTest::newRow("Co") << "Co" << 27;
        QTest::newRow("I") << "I" << 53;
        QTest::newRow("Mt") << "Mt" << 109;
        QTest::newRow("CO") << "CO" << 0;
        QTest::newRow("co") << "co" << 0;
        QTest::newRow("celda TY") << "TY" << 0;
        QTest::newRow("Yodo") << "Yodo" << 0;
        QTest::newRow("con blanco") << "Fe " << 0;
        QTest::newRow("vacio") << "" << 0;
    }
    void elementoDeSimbolo()
    {
        QFETCH(QString, texto);
        QFETCH(int, numero);
        // A null result counts as number 0, so one column checks both found and not found.
        const Elemento *e = ElementoDeSimbolo(texto);
        QCOMPARE(e ? e->numero : 0, numero);
    }

    void cadaFilaPorSuSimbolo()
    {
        // Every row must come back by its own symbol text at its own address. So the lookup
        // returns the table's row itself, and no earlier row answers to the same symbol.
        for (const Elemento &e : TablaElementos())
            QCOMPARE(ElementoDeSimbolo(e.textoSimbolo()), &e);
    }
};

QTEST_APPLESS_MAIN(TestTablaElementos)
#include "test_tablaelementos.moc"

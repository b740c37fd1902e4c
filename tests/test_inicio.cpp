/*
 * Calling Inicio must leave exactly one top-level widget, counting hidden ones too.
 */
#include <QApplication>
#include <QTest>

#include "shell/Inicio.h"

class TestInicio : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void muestraUnaVentana()
    {
        Inicio();
        QCOMPARE(QApplication::topLevelWidgets().size(), 1);
    }
};

QTEST_MAIN(TestInicio)
#include "test_inicio.moc"

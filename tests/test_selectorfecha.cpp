// The date picker: its value keeps the time of day written by code; the user's date changes
// raise Change, the code's do not.

#include "platform/FechaHora.h"
#include "platform/SelectorFecha.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCalendarWidget>
#include <QSignalSpy>
#include <QTest>

class TestSelectorFecha : public QObject
{
    Q_OBJECT

    QWidget *ventana = nullptr;
    SelectorFecha *selector = nullptr;
    const QDateTime momento{QDate(2024, 2, 28), QTime(10, 15, 30, 250)};

    // Through the window, as the pointer does: the press reaches the child under it.
    void clic(const QPoint &enElSelector)
    {
        QTest::mouseClick(ventana->windowHandle(), Qt::LeftButton, {}, selector->mapTo(ventana, enElSelector));
    }

private Q_SLOTS:
    void init()
    {
        ventana = new QWidget;
        ventana->resize(300, 100);
        selector = new SelectorFecha(ventana, QStringLiteral("DTPicker1"), {1200, 1440, 1455, 375});
        selector->setValue(momento);
        ventana->show();
        ventana->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(ventana));
        selector->setFocus();
    }

    void cleanup()
    {
        delete ventana;
        PonerReloj({});
    }

    void diseno()
    {
        QCOMPARE(selector->objectName(), QStringLiteral("DTPicker1"));
        QCOMPARE(selector->geometry(), QRect(80, 96, 97, 25));
        QCOMPARE(selector->text(), QStringLiteral("28/02/2024"));
        QVERIFY(selector->calendarPopup());
        QCOMPARE(selector->minimumDate(), QDate(1601, 1, 1));
        QCOMPARE(selector->maximumDate(), QDate(9999, 12, 31));
    }

    void valorEscritoSinChange()
    {
        QSignalSpy cambios(selector, &SelectorFecha::Change);
        const QDateTime otro(QDate(2030, 7, 1), QTime(23, 59, 59, 999));
        selector->setValue(otro);
        QCOMPARE(selector->value(), otro);
        QCOMPARE(cambios.count(), 0);
    }

    void relojSustituible()
    {
        PonerReloj([this] { return momento; });
        QCOMPARE(Ahora(), momento);
        PonerReloj({});
        QVERIFY(qAbs(Ahora().secsTo(QDateTime::currentDateTime())) < 5);
    }

    // Each step of the day by the keyboard is one Change; the time of day stays.
    void flechasDelTeclado()
    {
        QSignalSpy cambios(selector, &SelectorFecha::Change);
        QTest::keyClick(selector, Qt::Key_Up);
        QCOMPARE(cambios.count(), 1);
        QCOMPARE(selector->value(), QDateTime(QDate(2024, 2, 29), momento.time()));
        QTest::keyClick(selector, Qt::Key_Down);
        QTest::keyClick(selector, Qt::Key_Down);
        QCOMPARE(cambios.count(), 3);
        QCOMPARE(selector->value(), QDateTime(QDate(2024, 2, 27), momento.time()));
    }

    // A click on the text only places the caret.
    void clicEnElTexto()
    {
        QSignalSpy cambios(selector, &SelectorFecha::Change);
        clic(QPoint(1, 1));
        clic(QPoint(8, selector->height() / 2));
        clic(QPoint(30, selector->height() / 2));
        QCOMPARE(cambios.count(), 0);
        QCOMPARE(selector->value(), momento);
    }

    // A day chosen in the calendar popup is one Change.
    void calendario()
    {
        QSignalSpy cambios(selector, &SelectorFecha::Change);
        QCalendarWidget *calendario = selector->calendarWidget();
        QCOMPARE(calendario->locale().language(), QLocale::Spanish);
        QCOMPARE(calendario->selectedDate(), momento.date());
        calendario->window()->show();
        QTRY_VERIFY(calendario->isVisible());
        auto *tabla = calendario->findChild<QAbstractItemView *>();
        QVERIFY(tabla);
        QTest::keyClick(tabla, Qt::Key_Right);
        QTest::keyClick(tabla, Qt::Key_Return);
        QTRY_VERIFY(!calendario->isVisible());
        QCOMPARE(selector->value(), QDateTime(QDate(2024, 2, 29), momento.time()));
        QCOMPARE(cambios.count(), 1);
    }
};

QTEST_MAIN(TestSelectorFecha)
#include "test_selectorfecha.moc"

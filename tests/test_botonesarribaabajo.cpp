// The up-down buttons: one event per click on each arrow; a click takes the focus, Tab does not.

#include "platform/BotonesArribaAbajo.h"
#include "platform/Ventana.h"

#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

// Each test gets a new window with a box at the left, the up-down buttons, and a second box to the
// right, created in that order.
class TestBotonesArribaAbajo : public QObject
{
    Q_OBJECT

    QWidget *ventana = nullptr;
    QLineEdit *caja = nullptr;
    QLineEdit *otra = nullptr;
    BotonesArribaAbajo *botones = nullptr;

private Q_SLOTS:
    void init()
    {
        ventana = new QWidget;
        ventana->resize(200, 100);
        caja = new QLineEdit(ventana);
        caja->setGeometry(0, 0, 60, 25);
        // The twips rectangle 960,0,240,375 becomes 64,0,16,25 in pixels (960 / 15 = 64), as
        // disenoEnTwips checks.
        botones = new BotonesArribaAbajo(ventana, QStringLiteral("UpDown1"), {960, 0, 240, 375});
        otra = new QLineEdit(ventana);
        otra->setGeometry(100, 0, 60, 25);
        ventana->show();
        ventana->activateWindow();
        // Focus only takes effect in an active window, so the test waits for activation before
        // setting it.
        QVERIFY(QTest::qWaitForWindowActive(ventana));
        caja->setFocus();
    }

    void cleanup()
    {
        // Deleting the window also deletes the boxes and buttons it owns.
        delete ventana;
    }

    void disenoEnTwips()
    {
        QCOMPARE(botones->objectName(), QStringLiteral("UpDown1"));
        QCOMPARE(botones->geometry(), QRect(64, 0, 16, 25));
        QCOMPARE(botones->arriba()->arrowType(), Qt::UpArrow);
        // The two arrows do not overlap, and the down arrow ends on pixel row 24, the last of the
        // 25 rows.
        QVERIFY(botones->arriba()->geometry().bottom() < botones->abajo()->geometry().top());
        QCOMPARE(botones->abajo()->geometry().bottom(), 24);
    }

    void unEventoPorClic_data()
    {
        QTest::addColumn<bool>("arriba");
        QTest::addColumn<int>("clics");
        QTest::newRow("arriba") << true << 1;
        QTest::newRow("abajo") << false << 1;
        QTest::newRow("tres abajo") << false << 3;
    }

    void unEventoPorClic()
    {
        QFETCH(bool, arriba);
        QFETCH(int, clics);
        QSignalSpy subidas(botones, &BotonesArribaAbajo::UpClick);
        QSignalSpy bajadas(botones, &BotonesArribaAbajo::DownClick);
        QToolButton *flecha = arriba ? botones->arriba() : botones->abajo();
        // Clicked at the centre, so the press and the release land on the same arrow.
        for (int i = 0; i < clics; ++i)
            QTest::mouseClick(flecha, Qt::LeftButton, {}, flecha->rect().center());
        // Each click raises exactly one signal from its own arrow and none from the other; three
        // clicks give three.
        QCOMPARE(subidas.count(), arriba ? clics : 0);
        QCOMPARE(bajadas.count(), arriba ? 0 : clics);
    }

    void elClicTomaElFocoYTabNo()
    {
        QTest::mouseClick(botones->abajo(), Qt::LeftButton, {}, botones->abajo()->rect().center());
        QCOMPARE(QApplication::focusWidget(), botones->abajo());
        caja->setFocus();
        // Tab from the first box skips both arrows and lands on the second box, even though the
        // buttons were created between them.
        QTest::keyClick(caja, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), otra);
    }
};

QTEST_MAIN(TestBotonesArribaAbajo)
#include "test_botonesarribaabajo.moc"

/*
 * Checks the font layer after SustituirFuentes has run. Each design family must resolve to an
 * expected installed family, and the application font must be the design default that unstyled
 * widgets inherit. Texts taken from the layouts must fit inside their boxes at their fonts and
 * sizes. The tests are data-driven: each row gives a family, or a text with its font and box.
 */
#include "platform/Fuentes.h"
#include "platform/Twips.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QTest>

class TestFuentes : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // initTestCase runs once before the first test function, so every row sees the substituted
    // families.
    void initTestCase() { SustituirFuentes(); }

    void familiaInstalada_data()
    {
        QTest::addColumn<QString>("diseno");
        QTest::addColumn<QString>("instalada");
        QTest::newRow("MS Sans Serif") << "MS Sans Serif" << "Liberation Sans";
        QTest::newRow("Arial") << "Arial" << "Liberation Sans";
        QTest::newRow("Times New Roman") << "Times New Roman" << "Liberation Serif";
        QTest::newRow("Comic Sans MS") << "Comic Sans MS" << "Comic Neue";
        QTest::newRow("Matisse ITC") << "Matisse ITC" << "Dancing Script";
        QTest::newRow("Symbol") << "Symbol" << "DejaVu Sans";
    }

    void familiaInstalada()
    {
        QFETCH(QString, diseno);
        QFETCH(QString, instalada);
        // QFontInfo reports the family the system actually matched rather than the one requested,
        // which shows whether the substitution took effect.
        QCOMPARE(QFontInfo(Fuente(diseno, 12)).family(), instalada);
    }

    // Message boxes, menus and controls without a font of their own are drawn in the layouts'
    // system font, as the menu bar is.
    void fuenteDelPrograma()
    {
        const QFont programa = Fuente(QStringLiteral("MS Sans Serif"), 8.25);
        // The application font must equal the design default exactly in family and size. The
        // widgets below are built afterwards and inherit it.
        QCOMPARE(QApplication::font(), programa);
        QMessageBox caja(QMessageBox::Critical, QStringLiteral("Error"), QStringLiteral("Fórmula incorrecta."));
        // qt_msgbox_label is the object name Qt gives a message box's text label.
        const QLabel *texto = caja.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
        QVERIFY(texto);
        QCOMPARE(texto->font(), programa);
        QCOMPARE(QFontInfo(texto->font()).family(), QStringLiteral("Liberation Sans"));
        QMenu menu;
        QCOMPARE(menu.font(), programa);
    }

    // Texts of the layouts in their fonts and boxes, the tightest ones.
    void textoCabeEnSuCaja_data()
    {
        QTest::addColumn<QString>("familia");
        QTest::addColumn<double>("puntos");
        QTest::addColumn<bool>("negrita");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("ancho");
        QTest::addColumn<int>("alto");
        // Widths and heights are in the layouts' design units; Pixeles converts them before
        // measuring.
        QTest::newRow("celda") << "MS Sans Serif" << 13.5 << false << "Mt" << 615 << 465;
        QTest::newRow("nombre de la ficha") << "MS Sans Serif" << 13.5 << false << "Praseodimio" << 1575 << 375;
        QTest::newRow("masa de la ficha") << "MS Sans Serif" << 13.5 << false << "(257)" << 975 << 375;
        QTest::newRow("símbolo de la ficha") << "MS Sans Serif" << 24.0 << false << "Mt" << 1575 << 615;
        QTest::newRow("encabezado en dos líneas") << "Times New Roman" << 9.75 << false << "18 VIIIA" << 495 << 495;
        QTest::newRow("encabezado estrecho") << "Times New Roman" << 9.75 << false << "5 VB" << 315 << 495;
        QTest::newRow("grupo VIIIB") << "Times New Roman" << 9.75 << false << "[____VIIIB____]" << 1395 << 255;
        QTest::newRow("fila f") << "Arial" << 9.75 << false << "Lantánidos" << 1095 << 375;
        QTest::newRow("unidad") << "Times New Roman" << 14.25 << true << "°C" << 495 << 375;
        QTest::newRow("símbolo del puzle") << "Times New Roman" << 15.75 << false << "Mt" << 615 << 465;
        QTest::newRow("pregunta del puzle") << "Times New Roman" << 48.0 << false << "Mt" << 1575 << 1305;
        QTest::newRow("versión") << "Comic Sans MS" << 14.25 << false << "versión 2.0" << 1695 << 375;
        QTest::newRow("nombre del producto") << "Times New Roman" << 18.0 << true << "Borvanta" << 1695 << 495;
        QTest::newRow("presentación") << "Matisse ITC" << 48.0 << false << "Borvanta" << 3735 << 1275;
    }

    void textoCabeEnSuCaja()
    {
        QFETCH(QString, familia);
        QFETCH(double, puntos);
        QFETCH(bool, negrita);
        QFETCH(QString, texto);
        QFETCH(int, ancho);
        QFETCH(int, alto);
        // The box starts at the origin, so contains() fails if the text spills past either the
        // right edge or the bottom edge.
        const QRect caja(0, 0, Pixeles(ancho), Pixeles(alto));
        const QRect ocupado = QFontMetrics(Fuente(familia, puntos, negrita))
                                  .boundingRect(caja, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, texto);
        QVERIFY2(caja.contains(ocupado), qPrintable(QStringLiteral("%1 x %2 en %3 x %4")
                                                        .arg(ocupado.width()).arg(ocupado.height())
                                                        .arg(caja.width()).arg(caja.height())));
    }
};

QTEST_MAIN(TestFuentes)
#include "test_fuentes.moc"

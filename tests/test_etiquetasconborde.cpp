// The text of a bordered label starts just inside its border and stays whole within it:
// the main window's cells, the puzzles' cells and their prompts.
#include "tests/ventanas_prueba.h"

#include "chem/Calculos.h"
#include "shell/FormPrincipal.h"
#include "puzzles/FormPuzle.h"
#include "puzzles/FormPuzle2.h"

#include <QApplication>
#include <QFontMetrics>
#include <QTest>

namespace {

// Where the label's text is drawn: the pixels in which its picture differs from the same
// label without text. The text is put back untouched, without a Change.
QRect Tinta(QLabel *etiqueta)
{
    const QString texto = etiqueta->text();
    const QImage con = etiqueta->grab().toImage();
    etiqueta->setText(QString());
    const QImage sin = etiqueta->grab().toImage();
    etiqueta->setText(texto);
    QRect tinta;
    for (int y = 0; y < con.height(); ++y)
        for (int x = 0; x < con.width(); ++x)
            if (con.pixel(x, y) != sin.pixel(x, y))
                tinta |= QRect(x, y, 1, 1);
    return tinta;
}

// Empty when the text of a bordered label, aligned at the top, starts just inside the border
// (within a pixel of antialiasing) and lies whole inside it; else what is wrong.
QString FaltaDelTexto(QLabel *etiqueta)
{
    const QRect tinta = Tinta(etiqueta);
    const QFontMetrics medida(etiqueta->font());
    const QRect glifos = medida.tightBoundingRect(etiqueta->text());
    const int borde = etiqueta->frameWidth();
    const int arriba = borde + medida.ascent() + glifos.top();
    QStringList faltas;
    if (tinta.isEmpty())
        return QStringLiteral("no text drawn");
    if (qAbs(tinta.top() - arriba) > 1)
        faltas.append(QStringLiteral("starts at row %1, not %2").arg(tinta.top()).arg(arriba));
    if (tinta.bottom() >= etiqueta->height() - borde || tinta.top() < borde)
        faltas.append(QStringLiteral("reaches the border (rows %1 to %2 of %3)")
                          .arg(tinta.top()).arg(tinta.bottom()).arg(etiqueta->height()));
    if (tinta.height() < glifos.height() - 1)
        faltas.append(QStringLiteral("cut: %1 rows of %2").arg(tinta.height()).arg(glifos.height()));
    return faltas.join(QStringLiteral("; "));
}

QList<Etiqueta *> ConBordeYTexto(const QWidget *ventana)
{
    QList<Etiqueta *> etiquetas;
    for (Etiqueta *e : ventana->findChildren<Etiqueta *>())
        if (e->borde() == 1 && !e->text().isEmpty())
            etiquetas.append(e);
    return etiquetas;
}

void ComprobarEtiquetas(const QList<Etiqueta *> &etiquetas)
{
    for (Etiqueta *e : etiquetas) {
        const QString falta = FaltaDelTexto(e);
        QVERIFY2(falta.isEmpty(), qPrintable(e->objectName() + QStringLiteral(" \"") + e->text()
                                             + QStringLiteral("\": ") + falta));
    }
}

// Every symbol in turn in the puzzle's prompt.
void ComprobarPregunta(Ventana *puzle, int elementos)
{
    auto *pregunta = Control<Etiqueta>(puzle, QStringLiteral("Label1"));
    const QString antes = pregunta->text();
    for (int32_t z = 1; z <= elementos; ++z) {
        const int32_t numero = elementos == 109 ? z : Calculos::NumeroAtomicoPuzle75(z);
        pregunta->QLabel::setText(Calculos::SimboloElemento(numero));
        const QString falta = FaltaDelTexto(pregunta);
        QVERIFY2(falta.isEmpty(), qPrintable(pregunta->text() + QStringLiteral(": ") + falta));
    }
    pregunta->QLabel::setText(antes);
}

} // namespace

class TestEtiquetasConBorde : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { PrepararPruebas(); }

    void cleanup()
    {
        for (QWidget *ventana : QApplication::topLevelWidgets())
            ventana->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The tails of these symbols reached the prompt's bottom border.
    void preguntaConColas_data()
    {
        QTest::addColumn<QString>("simbolo");
        for (const char *s : {"Dy", "Hg", "Mg", "Ag", "Np"})
            QTest::newRow(s) << QString::fromLatin1(s);
    }
    void preguntaConColas()
    {
        QFETCH(QString, simbolo);
        FormPuzle *puzle = AbrirVentana<FormPuzle>();
        QVERIFY(puzle);
        auto *pregunta = Control<Etiqueta>(puzle, QStringLiteral("Label1"));
        pregunta->setText(simbolo);
        const QString falta = FaltaDelTexto(pregunta);
        QVERIFY2(falta.isEmpty(), qPrintable(falta));
    }

    void celdasDeLaTabla()
    {
        FormPrincipal *principal = AbrirVentana<FormPrincipal>();
        QVERIFY(principal);
        const QList<Etiqueta *> celdas = ConBordeYTexto(principal);
        QCOMPARE(celdas.size(), 109);
        ComprobarEtiquetas(celdas);
    }

    // The symbol of every cell and, in turn, of every element in the prompt.
    void puzles_data()
    {
        QTest::addColumn<int>("elementos");
        QTest::newRow("109 elementos") << 109;
        QTest::newRow("75 elementos") << 75;
    }
    void puzles()
    {
        QFETCH(int, elementos);
        Ventana *puzle = elementos == 109 ? static_cast<Ventana *>(AbrirVentana<FormPuzle>())
                                          : AbrirVentana<FormPuzle2>();
        QVERIFY(puzle);
        const QList<Etiqueta *> etiquetas = ConBordeYTexto(puzle);
        QCOMPARE(etiquetas.size(), elementos + 1);
        ComprobarEtiquetas(etiquetas);
        ComprobarPregunta(puzle, elementos);
    }

    // Pressing a cell takes its border away: the symbol moves up by the border alone.
    void celdaPulsada_data()
    {
        QTest::addColumn<QString>("celda");
        for (const char *c : {"Na", "Hg", "Dy", "TY"})
            QTest::newRow(c) << QString::fromLatin1(c);
    }
    void celdaPulsada()
    {
        QFETCH(QString, celda);
        FormPrincipal *principal = AbrirVentana<FormPrincipal>();
        QVERIFY(principal);
        auto *etiqueta = Control<Etiqueta>(principal, celda);
        const int borde = etiqueta->frameWidth();
        QCOMPARE(borde, 1);
        const QRect enReposo = Tinta(etiqueta);
        const QPoint centro = etiqueta->mapTo(principal, etiqueta->rect().center());
        QTest::mousePress(principal->windowHandle(), Qt::LeftButton, {}, centro);
        QCOMPARE(etiqueta->borde(), 0);
        const QRect pulsada = Tinta(etiqueta);
        QTest::mouseRelease(principal->windowHandle(), Qt::LeftButton, {}, centro);
        QCOMPARE(etiqueta->borde(), 1);
        QVERIFY(!pulsada.isEmpty());
        QCOMPARE(pulsada.height(), enReposo.height());
        QCOMPARE(enReposo.top() - pulsada.top(), borde);
        QVERIFY(qAbs(enReposo.left() - pulsada.left()) <= 1);
    }
};

QTEST_MAIN(TestEtiquetasConBorde)
#include "test_etiquetasconborde.moc"

// Every caption of the program's windows shows whole in the stand-in fonts: labels, buttons,
// option buttons and frames, as each window is built from its layout.

#include "ventanas_prueba.h"

#include "calculators/FormCalculadoraMolar.h"
#include "calculators/FormDisoluciones.h"
#include "calculators/FormRendimiento.h"
#include "puzzles/FormPuzle.h"
#include "puzzles/FormPuzle2.h"
#include "shell/FormAcercaDe.h"
#include "shell/FormPrincipal.h"
#include "tools/FormDecay.h"
#include "tools/FormEcCuadratica.h"
#include "tools/FormEnergia.h"
#include "tools/FormPresion.h"
#include "tools/FormTemperatura.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOption>

#include <map>

namespace {

using Abrir = QWidget *(*)();
using Cerrar = void (*)();

// Pairs the function that opens a window with the one that closes it, as plain function pointers
// so captureless lambdas can be stored.
struct Ventanas
{
    Abrir abrir;
    Cerrar cerrar;
};

// Builds the pair for one form type: Form::Mostrar opens the window and returns it,
// CerrarVentana<Form> closes it. Neither lambda captures, so each decays to the Abrir or Cerrar
// pointer type.
template <class Form>
Ventanas De()
{
    return {[]() -> QWidget * { return Form::Mostrar(); }, [] { CerrarVentana<Form>(); }};
}

// Built once on the first call and shared by the data slot and the test. Each key becomes one test
// row, and rows come in the map's sorted key order, not the order written here.
const std::map<QString, Ventanas> &Todas()
{
    static const std::map<QString, Ventanas> todas{
        {"FormPrincipal", De<FormPrincipal>()},
        {"FormCalculadoraMolar", De<FormCalculadoraMolar>()},
        {"FormDisoluciones", De<FormDisoluciones>()},
        {"FormRendimiento", De<FormRendimiento>()},
        {"FormTemperatura", De<FormTemperatura>()},
        {"FormEnergia", De<FormEnergia>()},
        {"FormPresion", De<FormPresion>()},
        {"FormDecay", De<FormDecay>()},
        {"FormEcCuadratica", De<FormEcCuadratica>()},
        {"FormPuzle2", De<FormPuzle2>()},
        {"FormPuzle", De<FormPuzle>()},
        {"FormAcercaDe", De<FormAcercaDe>()},
    };
    return todas;
}

// What of a caption does not show: empty when it fits.
QString Cortado(const QString &nombre, int necesario, int disponible)
{
    // A caption fits when the width it needs is at most the space it has; otherwise the message
    // names it with both sizes in pixels.
    if (necesario <= disponible)
        return {};
    return QStringLiteral("%1: %2 px en %3").arg(nombre).arg(necesario).arg(disponible);
}

// A label's caption: each word within its width when it wraps, else the whole line, and its
// lines down to the lowest ink of the last within its height.
QString CortadoEtiqueta(const QLabel *etiqueta)
{
    const QFontMetrics medidas(etiqueta->font());
    const QRect caja = etiqueta->contentsRect();
    const QString texto = etiqueta->text();
    const bool parte = etiqueta->wordWrap();
    // With word wrap each word must fit alone, since a word wider than the label cannot be broken;
    // without wrap the whole text must fit on one line. SkipEmptyParts drops the empty pieces left
    // by repeated spaces.
    for (const QString &linea : parte ? texto.split(u' ', Qt::SkipEmptyParts) : QStringList{texto}) {
        const QString nombre = etiqueta->objectName() + QStringLiteral(" \"%1\"").arg(linea);
        if (QString corte = Cortado(nombre, medidas.horizontalAdvance(linea), caja.width()); !corte.isEmpty())
            return corte;
    }
    // The wrapped height is turned into a line count by dividing by the line spacing and rounding.
    const int banderas = Qt::AlignLeft | Qt::AlignTop | (parte ? Qt::TextWordWrap : 0);
    const int alto = medidas.boundingRect(caja, banderas, texto).height();
    const int lineas = qRound(double(alto) / medidas.lineSpacing());
    // tightBoundingRect is relative to the baseline and its bottom is inclusive, so bottom()+1 is
    // the ink below the baseline; qMax keeps it at 0 when nothing descends.
    const int tinta = qMax(0, medidas.tightBoundingRect(texto).bottom() + 1);
    // Every line but the last takes a full line spacing, the last only its ascent and descending
    // ink. Example: 2 lines, spacing 16, ascent 12, ink bottom 3 gives 16 + 12 + 4 = 32 pixels.
    const int necesario = (lineas - 1) * medidas.lineSpacing() + medidas.ascent() + tinta;
    return Cortado(etiqueta->objectName() + QStringLiteral(" (alto)"), necesario, caja.height());
}

// A push or option button's caption within the part of the button the style draws it in.
QString CortadoBoton(const QAbstractButton *boton, QStyle::SubElement contenido)
{
    // The option is filled as the button fills it to paint itself, so the style returns the same
    // content rectangle it draws the text in.
    QStyleOptionButton opcion;
    opcion.initFrom(boton);
    opcion.text = boton->text();
    const int disponible = boton->style()->subElementRect(contenido, &opcion, boton).width();
    return Cortado(boton->objectName(), QFontMetrics(boton->font()).horizontalAdvance(boton->text()), disponible);
}

QString CortadoMarco(const QGroupBox *marco)
{
    QStyleOptionGroupBox opcion;
    opcion.initFrom(marco);
    opcion.text = marco->title();
    // Asking for the label and frame sub-controls lets the style place the title; the label
    // rectangle's left edge is where the title starts.
    opcion.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    const QRect rotulo =
        marco->style()->subControlRect(QStyle::CC_GroupBox, &opcion, QStyle::SC_GroupBoxLabel, marco);
    const int necesario = QFontMetrics(marco->font()).horizontalAdvance(marco->title());
    // The title fits when its start plus its width stays within the group box's own width.
    return Cortado(marco->objectName(), rotulo.left() + necesario, marco->width());
}

} // namespace

class TestRotulos : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { PrepararPruebas(); }

    void rotulosCaben_data()
    {
        QTest::addColumn<QString>("ventana");
        for (const auto &[nombre, ventanas] : Todas())
            QTest::newRow(qPrintable(nombre)) << nombre;
    }

    // Every caption of the window as its layout builds it, measured in the font it is drawn in.
    void rotulosCaben()
    {
        // The row name came from this same map, so at() finds it.
        QFETCH(QString, ventana);
        const Ventanas &v = Todas().at(ventana);
        QWidget *f = v.abrir();
        // Waiting for exposure lets the layouts give every child its final geometry before
        // anything is measured.
        QVERIFY(QTest::qWaitForWindowExposed(f));
        QStringList cortados;
        for (const QLabel *etiqueta : f->findChildren<QLabel *>()) {
            // Empty or hidden labels draw no caption, so they are skipped; buttons and group boxes
            // without text are skipped below in the same way, while every option button is
            // measured.
            if (!etiqueta->text().isEmpty() && !etiqueta->isHidden())
                cortados << CortadoEtiqueta(etiqueta);
        }
        for (const QPushButton *boton : f->findChildren<QPushButton *>()) {
            if (!boton->text().isEmpty())
                cortados << CortadoBoton(boton, QStyle::SE_PushButtonContents);
        }
        for (const QRadioButton *opcion : f->findChildren<QRadioButton *>())
            cortados << CortadoBoton(opcion, QStyle::SE_RadioButtonContents);
        for (const QGroupBox *marco : f->findChildren<QGroupBox *>()) {
            if (!marco->title().isEmpty())
                cortados << CortadoMarco(marco);
        }
        // The window is closed before the verdict, because a failing QVERIFY returns at once and
        // would leave it open for the next row.
        v.cerrar();
        // Captions that fit gave empty strings; removing them leaves only the cut ones, joined
        // into the failure message.
        cortados.removeAll(QString());
        QVERIFY2(cortados.isEmpty(), qPrintable(cortados.join(QStringLiteral("; "))));
    }
};

QTEST_MAIN(TestRotulos)
#include "test_rotulos.moc"

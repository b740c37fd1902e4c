/*
 * Builds the up-down control: it places itself first, then splits its own height between two arrow
 * buttons and relays their clicks as UpClick and DownClick.
 */
#include "platform/BotonesArribaAbajo.h"

#include "platform/Controles.h"

#include <QToolButton>

namespace {

QToolButton *Flecha(QWidget *padre, Qt::ArrowType sentido, const QRect &sitio)
{
    auto *flecha = new QToolButton(padre);
    flecha->setArrowType(sentido);
    // With ClickFocus a click gives the arrow the focus, but Tab never does.
    flecha->setFocusPolicy(Qt::ClickFocus);
    flecha->setGeometry(sitio);
    return flecha;
}

} // namespace

BotonesArribaAbajo::BotonesArribaAbajo(QWidget *contenedor, const QString &nombre, const Sitio &sitio)
    : QWidget(AreaDe(contenedor))
{
    Colocar(this, nombre, sitio);
    // This must follow Colocar, which sets the size. The lower arrow takes the remainder, so a
    // height of 21 pixels gives 10 above and 11 below.
    const int mitad = height() / 2;
    flechaArriba = Flecha(this, Qt::UpArrow, QRect(0, 0, width(), mitad));
    flechaAbajo = Flecha(this, Qt::DownArrow, QRect(0, mitad, width(), height() - mitad));
    connect(flechaArriba, &QToolButton::clicked, this, &BotonesArribaAbajo::UpClick);
    connect(flechaAbajo, &QToolButton::clicked, this, &BotonesArribaAbajo::DownClick);
}

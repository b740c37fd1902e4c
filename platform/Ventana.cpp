/*
 * Each Ventana is a main window whose central Superficie paints the background and the picture, or
 * only the Dibujo's image once one exists. The Superficie also turns pointer events into the
 * window's MouseDown, MouseMove and MouseUp signals. The layout size is kept in pixels and applied
 * again at the first showing and at each border change, with the menu bar's height added. A modal
 * showing runs a local event loop that ends on Ocultada or on destruction.
 */
#include "platform/Ventana.h"

#include "platform/Colores.h"
#include "platform/Twips.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QLayout>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

#include <memory>

class Ventana::Superficie : public QWidget
{
public:
    explicit Superficie(Ventana *ventana) : QWidget(ventana), ventana(ventana)
    {
        setObjectName(QStringLiteral("area"));
        setMouseTracking(true);
    }

    // fondo and imagen are painted only until a Dibujo exists. The Dibujo copies them into its
    // canvas when it is made, so later ponerFondo or ponerImagen calls no longer show.
    QColor fondo = ColorDiseno(ColorCaraBoton);
    QPixmap imagen;
    std::unique_ptr<Dibujo> dibujo;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter pintor(this);
        if (dibujo) {
            // The canvas is at least as large as the widget, so it is drawn from the corner and
            // the widget shows its top-left part.
            pintor.drawImage(0, 0, dibujo->imagen());
            return;
        }
        pintor.fillRect(rect(), fondo);
        pintor.drawPixmap(0, 0, imagen);
    }

    void mousePressEvent(QMouseEvent *e) override { Q_EMIT ventana->MouseDown(RatonDe(e, e->button())); }
    // A double click reports one more MouseDown, so two quick clicks give two presses, not one.
    void mouseDoubleClickEvent(QMouseEvent *e) override { mousePressEvent(e); }
    // A move carries the buttons held, because button() is NoButton for a move.
    void mouseMoveEvent(QMouseEvent *e) override { Q_EMIT ventana->MouseMove(RatonDe(e, e->buttons())); }
    void mouseReleaseEvent(QMouseEvent *e) override { Q_EMIT ventana->MouseUp(RatonDe(e, e->button())); }

private:
    static Raton RatonDe(QMouseEvent *e, Qt::MouseButtons botones)
    {
        // Accepting the event keeps Qt from passing it on to the parent.
        e->accept();
        return {botones, e->modifiers(), e->position().toPoint()};
    }

    Ventana *ventana;
};

Dibujo::Dibujo(QWidget *superficie, const QColor &fondo, const QPixmap &imagen)
    : superficie(superficie)
{
    // The canvas takes the larger of widget and screen in each dimension. For example, a 400×300
    // widget on a 1920×1080 screen gets a 1920×1080 canvas, so enlarging the window up to the
    // screen still leaves canvas under it.
    QSize tamano = superficie->size();
    if (QScreen *pantalla = QGuiApplication::primaryScreen())
        tamano = tamano.expandedTo(pantalla->size());
    lienzo = QImage(tamano, QImage::Format_RGB32);
    lienzo.fill(fondo);
    QPainter(&lienzo).drawPixmap(0, 0, imagen);
}

void Dibujo::escalaPixeles()
{
    pixelesPorUnidadY = 1.0;
}

void Dibujo::altoEscala(double unidades)
{
    // The scale is taken from the present height. For example, a 300-pixel area of 100 units gives
    // 3 pixels per unit, and y 50 lands on pixel 150. Zero units leave the scale as it was.
    if (unidades != 0.0)
        pixelesPorUnidadY = superficie->height() / unidades;
}

void Dibujo::grosorPluma(int pixeles)
{
    // A width of 0 or less draws one-pixel outlines.
    grosor = qMax(1, pixeles);
}

void Dibujo::caja(double x1, double y1, double x2, double y2, const QColor &color, bool rellena)
{
    // Only y is scaled and x stays in pixels. normalized() accepts the corners in any order.
    const QRect caja = QRect(QPoint(qRound(x1), qRound(y1 * pixelesPorUnidadY)),
                             QPoint(qRound(x2), qRound(y2 * pixelesPorUnidadY)))
                           .normalized();
    QPainter pintor(&lienzo);
    // Source mode writes the colour as given and replaces the pixels instead of blending with
    // them.
    pintor.setCompositionMode(QPainter::CompositionMode_Source);
    if (rellena) {
        pintor.fillRect(caja, color);
    } else {
        // Each pass draws a one-pixel ring one pixel further in, stopping before the rings would
        // meet. For example, a pen of 5 on a box 6 pixels wide draws 3 rings.
        for (int i = 0; i < grosor && caja.width() > 2 * i && caja.height() > 2 * i; ++i) {
            const QRect anillo = caja.adjusted(i, i, -i, -i);
            pintor.fillRect(anillo.left(), anillo.top(), anillo.width(), 1, color);
            pintor.fillRect(anillo.left(), anillo.bottom(), anillo.width(), 1, color);
            pintor.fillRect(anillo.left(), anillo.top(), 1, anillo.height(), color);
            pintor.fillRect(anillo.right(), anillo.top(), 1, anillo.height(), color);
        }
    }
    superficie->update();
}

Ventana::Ventana(const QString &nombre) : QMainWindow(nullptr), superficie(new Superficie(this))
{
    setObjectName(nombre);
    // An accepted close deletes the window, which clears VentanaUnica's QPointer to it, so the
    // next showing builds it anew.
    setAttribute(Qt::WA_DeleteOnClose);
    setCentralWidget(superficie);
    ponerBorde(Borde::Redimensionable);
}

QWidget *Ventana::area() const
{
    return superficie;
}

void Ventana::ponerTamanoCliente(int anchoTwips, int altoTwips)
{
    // Rounds to the nearest pixel. For example, 2670 twips gives (2670 + 7) / 15 = 178 pixels.
    tamanoDiseno = QSize(Pixeles(anchoTwips), Pixeles(altoTwips));
    aplicarTamano();
}

void Ventana::aplicarTamano()
{
    if (!tamanoDiseno.isValid())
        return;
    QSize total = tamanoDiseno;
    if (QWidget *menu = menuWidget())
        total.rheight() += menu->sizeHint().height();
    // Fixed borders freeze the size. Otherwise the limits left by an earlier fixed border are
    // lifted before resizing.
    if (tipoBorde == Borde::FijoSimple || tipoBorde == Borde::Ninguno) {
        setFixedSize(total);
    } else {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        resize(total);
    }
    if (layout())
        layout()->activate();
}

void Ventana::ponerBorde(Borde borde)
{
    tipoBorde = borde;
    // Qt::Tool is the base flag that keeps the window off the taskbar.
    Qt::WindowFlags banderas = sinBarraDeTareas ? Qt::Tool : Qt::Window;
    switch (borde) {
    case Borde::Ninguno:
        banderas |= Qt::FramelessWindowHint;
        break;
    case Borde::FijoSimple:
    case Borde::RedimensionableSoloCierre:
        banderas |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
        break;
    case Borde::Redimensionable:
        banderas |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                    | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint;
        break;
    }
    setWindowFlags(banderas);
    // The size is applied after the flags because fixed or free sizing depends on the border.
    aplicarTamano();
}

void Ventana::quitarDeBarraDeTareas()
{
    sinBarraDeTareas = true;
    ponerBorde(tipoBorde);
}

void Ventana::ponerFondo(const QColor &color)
{
    superficie->fondo = color;
    superficie->update();
}

void Ventana::ponerImagen(const QPixmap &imagen)
{
    superficie->imagen = imagen;
    superficie->update();
}

Dibujo &Ventana::dibujo()
{
    if (!superficie->dibujo)
        superficie->dibujo = std::make_unique<Dibujo>(superficie, superficie->fondo, superficie->imagen);
    return *superficie->dibujo;
}

void Ventana::mostrarAlFrente()
{
    // Only at the first showing is the size applied and the window centred on the primary screen's
    // free area. Centring comes after show(), so frameGeometry is that of the shown window.
    const bool primeraVez = !mostradaAlgunaVez;
    if (primeraVez) {
        mostradaAlgunaVez = true;
        aplicarTamano();
    }
    if (isMinimized())
        showNormal();
    else
        show();
    if (primeraVez) {
        if (QScreen *pantalla = QGuiApplication::primaryScreen()) {
            QRect marco = frameGeometry();
            marco.moveCenter(pantalla->availableGeometry().center());
            move(marco.topLeft());
        }
    }
    raise();
    activateWindow();
}

void Ventana::mostrarModal()
{
    // A window showing modelessly is hidden first so that it shows again as modal. The loop is not
    // connected yet, so this Ocultada ends nothing.
    if (isVisible() && !isModal())
        hide();
    setWindowModality(Qt::ApplicationModal);
    // The window can be deleted inside the loop, so yo guards the members touched after it
    // returns.
    QPointer<Ventana> yo(this);
    QEventLoop bucle;
    connect(this, &QObject::destroyed, &bucle, &QEventLoop::quit);
    connect(this, &Ventana::Ocultada, &bucle, &QEventLoop::quit);
    mostrarAlFrente();
    // The loop runs only if the window did show; otherwise no Ocultada would ever quit it.
    if (isVisible())
        bucle.exec(QEventLoop::DialogExec);
    // Only a window that was hidden, not closed, goes back to modeless.
    if (yo && !cerrada)
        setWindowModality(Qt::NonModal);
}

bool Ventana::event(QEvent *evento)
{
    // The base handles the event first, so Form_Activate runs once Qt has made the window active.
    const bool resultado = QMainWindow::event(evento);
    if (evento->type() == QEvent::WindowActivate)
        Form_Activate();
    return resultado;
}

void Ventana::closeEvent(QCloseEvent *evento)
{
    QMainWindow::closeEvent(evento);
    // A close that a handler ignored leaves cerrada false, so the window stays loaded.
    if (evento->isAccepted())
        cerrada = true;
}

void Ventana::hideEvent(QHideEvent *evento)
{
    QMainWindow::hideEvent(evento);
    // Hides from the window system, such as minimizing, are spontaneous and emit nothing, so they
    // do not end a modal showing.
    if (!evento->spontaneous())
        Q_EMIT Ocultada();
}

QWidget *AreaDe(QWidget *contenedor)
{
    if (auto *ventana = qobject_cast<Ventana *>(contenedor))
        return ventana->area();
    return contenedor;
}

QString TituloVentana(const QString &titulo, int blancos, int blancosDetras)
{
    // For example, a title "T" with 3 blanks gives "T", three spaces and the product name.
    return titulo + QString(blancos, u' ') + NombreProducto + QString(blancosDetras, u' ');
}

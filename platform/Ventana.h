#pragma once

#include <QImage>
#include <QMainWindow>
#include <QPixmap>
#include <QPoint>

// What a pointer event tells its handler: the button pressed or released (for a move,
// the buttons held), the Shift/Ctrl/Alt state and the place in the control, in pixels.
struct Raton
{
    Qt::MouseButtons boton;
    Qt::KeyboardModifiers mayusculas;
    QPoint posicion;
};

enum class Borde {
    Ninguno,                   // no title bar and no frame
    FijoSimple,                // not resizable; the close box only
    Redimensionable,           // close, minimize and maximize boxes
    RedimensionableSoloCierre, // resizable; the close box only
};

// The persistent drawing image of a window: what is drawn stays when the window is covered.
// The scale is in pixels across; down, it is pixels or the units set by altoEscala.
class Dibujo
{
public:
    // A blank image of the screen's size at least, holding the background and the picture.
    Dibujo(QWidget *superficie, const QColor &fondo, const QPixmap &imagen);

    void escalaPixeles();
    // The client area's present height becomes this many units.
    void altoEscala(double unidades);
    // Width of the pen of boxes, which lies inside the box's outline.
    void grosorPluma(int pixeles);
    // A box with the corners (x1, y1) and (x2, y2) in the present scale; copy-pen mode.
    void caja(double x1, double y1, double x2, double y2, const QColor &color, bool rellena);

    const QImage &imagen() const { return lienzo; }

private:
    QWidget *superficie;
    QImage lienzo;
    double pixelesPorUnidadY = 1.0;
    int grosor = 1;
};

// A window of the program: a top-level window without parent whose client area holds the
// controls at their layout places. Declare windows with VentanaUnica (VentanaUnica.h).
class Ventana : public QMainWindow
{
    Q_OBJECT
public:
    // The client area: the container of the window's controls (below the menu bar).
    QWidget *area() const;

    // The layout size of the client area, in twips.
    void ponerTamanoCliente(int anchoTwips, int altoTwips);
    void ponerBorde(Borde borde);
    void quitarDeBarraDeTareas();
    void ponerFondo(const QColor &color);
    // Drawn unscaled from the client area's top-left corner.
    void ponerImagen(const QPixmap &imagen);
    // The persistent image, made at the first call with the background and the picture.
    Dibujo &dibujo();

    // Unloads the window, as its close box does.
    void descargar() { close(); }
    bool descargada() const { return cerrada; }

Q_SIGNALS:
    // Pointer events of the bare client area.
    void MouseDown(const Raton &raton);
    void MouseMove(const Raton &raton);
    void MouseUp(const Raton &raton);

    // Hidden or closed by code or by its close box; ends a modal showing.
    void Ocultada();

protected:
    explicit Ventana(const QString &nombre);

    // The load event: after the layout is built, before the window first shows.
    virtual void Form_Load() {}
    // Each time the window becomes the active window.
    virtual void Form_Activate() {}

    bool event(QEvent *evento) override;
    void closeEvent(QCloseEvent *evento) override;
    void hideEvent(QHideEvent *evento) override;

private:
    template <class, class> friend class VentanaUnica;

    void cargar()
    {
        aplicarTamano();
        Form_Load();
    }
    void mostrarAlFrente();
    void mostrarModal();
    void aplicarTamano();

    class Superficie;
    Superficie *superficie;
    QSize tamanoDiseno;
    Borde tipoBorde = Borde::Redimensionable;
    bool sinBarraDeTareas = false;
    bool mostradaAlgunaVez = false;
    bool cerrada = false;
};

// The widget that holds a window's or a container's controls: the client area of a Ventana,
// any other widget itself.
QWidget *AreaDe(QWidget *contenedor);

// The product's name, the last word of the windows' captions.
inline const QString NombreProducto = QStringLiteral("Borvanta");

// A tool or puzzle window's caption: its title, a run of blanks, the product's name, and
// after it blancosDetras more blanks.
QString TituloVentana(const QString &titulo, int blancos, int blancosDetras = 0);

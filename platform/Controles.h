#pragma once

#include "platform/Twips.h"
#include "platform/Ventana.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <optional>
#include <utility>

// The controls of the window layouts. Each takes its container (a Ventana, a Marco or a
// CajaImagen), its layout name (its objectName) and its place in twips. Stacking follows
// the order of creation: a later control lies above an earlier one. No pointer event of a
// control reaches the container below it.

// Gives a control of the layer its layout name and its place in its container, and keeps
// its pointer events from reaching the container. The constructors of the controls call it.
void Colocar(QWidget *control, const QString &nombre, const Sitio &sitio);

// Background and text colour of any control; a transparent control shows its container.
void PonerFondo(QWidget *control, const QColor &color);
void PonerTransparente(QWidget *control);
void PonerColorTexto(QWidget *control, const QColor &color);

// Label: caption at the top, wrapped at blanks; takes every pointer event it gets, so a
// press on it never reaches the window below, and after a press it gets every move and the
// release wherever the pointer goes.
class Etiqueta : public QLabel
{
    Q_OBJECT
public:
    Etiqueta(QWidget *contenedor, const QString &nombre, const Sitio &sitio,
             const QString &texto = {});

    // Sets the caption; Change follows when it differs from the old one.
    void setText(const QString &texto);
    // Qt::AlignLeft, Qt::AlignHCenter or Qt::AlignRight; the text stays at the top.
    void ponerAlineacion(Qt::Alignment horizontal);
    // 0 no border, 1 fixed single.
    void ponerBorde(int estilo);
    int borde() const { return estiloBorde; }

Q_SIGNALS:
    void Click();
    void MouseDown(const Raton &raton);
    void MouseMove(const Raton &raton);
    void MouseUp(const Raton &raton);
    void Change();

protected:
    void mousePressEvent(QMouseEvent *evento) override;
    void mouseDoubleClickEvent(QMouseEvent *evento) override;
    void mouseMoveEvent(QMouseEvent *evento) override;
    void mouseReleaseEvent(QMouseEvent *evento) override;

private:
    int estiloBorde = 0;
};

// How a label or a text box looks. Without a font it takes its container's, without a
// text colour its container's; without a background a label is transparent over its
// container and a text box keeps its own.
struct Aspecto
{
    Aspecto(std::optional<QFont> fuente = {}, Qt::Alignment alineacion = Qt::AlignLeft,
                    const QColor &colorTexto = {}, const QColor &fondo = {})
        : fuente(std::move(fuente)), alineacion(alineacion), colorTexto(colorTexto), fondo(fondo)
    {
    }

    std::optional<QFont> fuente;
    Qt::Alignment alineacion;
    QColor colorTexto;
    QColor fondo;
};

// A label with its caption and its look.
Etiqueta *EtiquetaConAspecto(QWidget *contenedor, const QString &nombre, const Sitio &sitio, const QString &texto,
                             const Aspecto &aspecto);

// Text box: one line. Its key, change and focus events come from Eventos(box).
class CajaTexto : public QLineEdit
{
    Q_OBJECT
public:
    CajaTexto(QWidget *contenedor, const QString &nombre, const Sitio &sitio);
};

// A text box with its look.
CajaTexto *CajaTextoConAspecto(QWidget *contenedor, const QString &nombre, const Sitio &sitio,
                               const Aspecto &aspecto);

// Combo box, editable (a drop-down with a text box) or a plain drop-down list.
// Its text is kept apart from its list index: typing sets the index to -1.
class Combo : public QComboBox
{
    Q_OBJECT
public:
    Combo(QWidget *contenedor, const QString &nombre, const Sitio &sitio, bool editable = true);

    int listIndex() const { return indice; }
    // Selects an item from code; raises Click as the user's choice does.
    void setListIndex(int indice);
    QString text() const { return currentText(); }
    // Sets the text from code: Change, no Click. The index keeps its item only if the text is the item's.
    void setText(const QString &texto);
    // Adds the items and chooses none of them: the list index and the text stay as they were
    // (QComboBox chooses the first item added to an empty list). No Click.
    void agregarSinElegir(const QStringList &elementos);

Q_SIGNALS:
    // An item of the list was chosen, by the user or by setListIndex.
    void Click();

protected:
    // Enter in the text box chooses nothing, even when the text is an item's.
    void keyPressEvent(QKeyEvent *evento) override;

private:
    int indice = -1;
};

// List box, unsorted.
class Lista : public QListWidget
{
    Q_OBJECT
public:
    Lista(QWidget *contenedor, const QString &nombre, const Sitio &sitio);
};

// Option button: exclusive with the other option buttons of its container.
class Opcion : public QRadioButton
{
    Q_OBJECT
public:
    Opcion(QWidget *contenedor, const QString &nombre, const Sitio &sitio, const QString &texto);

Q_SIGNALS:
    // The button became the selected one, by the user or by setChecked(true).
    void Click();
};

// Frame with a caption; a container whose controls are placed from its top-left corner.
class Marco : public QGroupBox
{
    Q_OBJECT
public:
    Marco(QWidget *contenedor, const QString &nombre, const Sitio &sitio, const QString &texto);
};

// Command button with a caption, or a picture button (ponerImagen) with a tool tip.
// Space and Enter press it when it has the focus.
class Boton : public QPushButton
{
    Q_OBJECT
public:
    Boton(QWidget *contenedor, const QString &nombre, const Sitio &sitio, const QString &texto = {});

    void ponerImagen(const QPixmap &imagen);

Q_SIGNALS:
    void Click();

protected:
    void keyPressEvent(QKeyEvent *evento) override;
};

// A picture button: the picture at the resource path imagen, consejo its tool tip.
Boton *BotonConImagen(QWidget *contenedor, const QString &nombre, const Sitio &sitio, const QString &imagen,
                      const QString &consejo);

// Picture box: a container with a fixed single border, a background and a picture drawn
// unscaled from its top-left corner.
class CajaImagen : public QFrame
{
    Q_OBJECT
public:
    CajaImagen(QWidget *contenedor, const QString &nombre, const Sitio &sitio);

    void ponerImagen(const QPixmap &imagen);
    // 0 no border, 1 fixed single.
    void ponerBorde(int estilo);

protected:
    void paintEvent(QPaintEvent *evento) override;

private:
    QPixmap imagen;
};

// Image: a picture at its own size, transparent around it.
class Imagen : public QLabel
{
    Q_OBJECT
public:
    Imagen(QWidget *contenedor, const QString &nombre, const Sitio &sitio, const QPixmap &imagen = {});
};

// Shape: the outline of a rectangle or an ellipse; it takes no pointer events.
class Figura : public QWidget
{
    Q_OBJECT
public:
    enum class Forma { Rectangulo, Elipse };
    Figura(QWidget *contenedor, const QString &nombre, const Sitio &sitio,
           const QColor &colorBorde, int grosorPixeles = 1, Forma forma = Forma::Rectangulo);

protected:
    void paintEvent(QPaintEvent *evento) override;

private:
    QColor colorBorde;
    int grosor;
    Forma forma;
};

// Line from (x1, y1) to (x2, y2), in twips of its container; it takes no pointer events.
class Linea : public QWidget
{
    Q_OBJECT
public:
    Linea(QWidget *contenedor, const QString &nombre, int x1, int y1, int x2, int y2,
          const QColor &color, int grosorPixeles = 1);

protected:
    void paintEvent(QPaintEvent *evento) override;

private:
    QLine linea;
    QColor color;
    int grosor;
};

// Timer: ticks every intervalo ms while enabled; an interval of 0 stops it. Tests may call
// the window's Timer handler directly instead of waiting.
class Temporizador : public QObject
{
    Q_OBJECT
public:
    Temporizador(QWidget *ventana, const QString &nombre);

    void ponerIntervalo(int milisegundos);
    int intervalo() const { return ms; }
    void ponerActivo(bool activo);
    bool activo() const { return habilitado; }

Q_SIGNALS:
    void Timer();

private:
    void actualizar();

    QTimer reloj;
    int ms = 0;
    bool habilitado = true;
};

// Widens a label until its widest word (a label that does not wrap: its whole caption) shows
// whole: the stand-in fonts draw some captions a pixel or two wider than the layout's label.
// It grows away from the side its text is aligned to, about its centre when centred, so the
// caption stays where the layout draws it.
void AnchoParaSusPalabras(Etiqueta *etiqueta);

/*
 * Implements the layout controls. Each constructor parents its control to the container's area and
 * calls Colocar, which sets the name and the place in pixels and stops pointer events at the
 * control. PonerFondo, PonerColorTexto and PonerAspecto set palette roles broad enough to cover
 * labels, text boxes and buttons. The Qt signals of the widgets are turned into the layout's
 * events: mouse events become Raton signals, and activated, toggled and clicked become Click.
 * Combo keeps its own list index apart from the text shown.
 */
#include "platform/Controles.h"

#include "platform/Colores.h"
#include "platform/EventosTexto.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QAbstractItemView>
#include <QFontMetrics>
#include <QPainter>

namespace {

// Border style 0 is none, 1 the fixed single border.
void PonerBordeSimple(QFrame *control, int estilo)
{
    // Style 0 removes the frame; any other value gives a sunken one-pixel panel.
    control->setFrameStyle(estilo == 0 ? QFrame::NoFrame : QFrame::Panel | QFrame::Sunken);
    control->setLineWidth(1);
}

Raton RatonDe(QMouseEvent *evento, Qt::MouseButtons botones)
{
    // The event is accepted so that it stops at the control.
    evento->accept();
    // The position is in the control's own pixel coordinates.
    return {botones, evento->modifiers(), evento->position().toPoint()};
}

} // namespace

void Colocar(QWidget *control, const QString &nombre, const Sitio &sitio)
{
    control->setObjectName(nombre);
    QRect lugar = sitio.enPixeles();
    // A picture box's controls stand in its client area, inside its border.
    if (auto *caja = qobject_cast<CajaImagen *>(control->parentWidget()))
        lugar.translate(caja->contentsRect().topLeft());
    control->setGeometry(lugar);
    // This attribute, together with the accepted events, keeps presses from reaching the
    // container.
    control->setAttribute(Qt::WA_NoMousePropagation);
}

void PonerFondo(QWidget *control, const QColor &color)
{
    QPalette paleta = control->palette();
    // Window and Base are both set, so widgets that paint either role show the colour. Automatic
    // filling is needed for the palette background to be painted at all.
    paleta.setColor(QPalette::Window, color);
    paleta.setColor(QPalette::Base, color);
    control->setPalette(paleta);
    control->setAutoFillBackground(true);
}

void PonerTransparente(QWidget *control)
{
    // Only the filling is turned off; the palette keeps whatever colour it had.
    control->setAutoFillBackground(false);
}

void PonerColorTexto(QWidget *control, const QColor &color)
{
    QPalette paleta = control->palette();
    // All three roles are set so labels, text boxes and buttons take the colour alike.
    paleta.setColor(QPalette::WindowText, color);
    paleta.setColor(QPalette::Text, color);
    paleta.setColor(QPalette::ButtonText, color);
    control->setPalette(paleta);
}

Etiqueta::Etiqueta(QWidget *contenedor, const QString &nombre, const Sitio &sitio, const QString &texto)
    : QLabel(texto, AreaDe(contenedor))
{
    Colocar(this, nombre, sitio);
    // With plain text a caption containing "<" is never taken as rich text.
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The text starts just inside a border, not half an "x" further in.
    setIndent(0);
    // With tracking on, MouseMove also comes while no button is held.
    setMouseTracking(true);
    // Every label starts with the button-face background; EtiquetaConAspecto makes it transparent
    // when no background is given.
    PonerFondo(this, ColorDiseno(ColorCaraBoton));
}

void Etiqueta::setText(const QString &texto)
{
    // The same text again changes nothing and raises no Change.
    if (texto == text())
        return;
    QLabel::setText(texto);
    Q_EMIT Change();
}

void Etiqueta::ponerAlineacion(Qt::Alignment horizontal)
{
    // Any vertical bits the caller passes are dropped.
    setAlignment((horizontal & Qt::AlignHorizontal_Mask) | Qt::AlignTop);
}

void Etiqueta::ponerBorde(int estilo)
{
    estiloBorde = estilo;
    PonerBordeSimple(this, estilo);
}

void Etiqueta::mousePressEvent(QMouseEvent *evento)
{
    // Press and release report the one button that changed; moves report every button held.
    Q_EMIT MouseDown(RatonDe(evento, evento->button()));
}

void Etiqueta::mouseDoubleClickEvent(QMouseEvent *evento)
{
    // The second press of a double click is reported as another MouseDown; Click still comes from
    // the release.
    mousePressEvent(evento);
}

void Etiqueta::mouseMoveEvent(QMouseEvent *evento)
{
    Q_EMIT MouseMove(RatonDe(evento, evento->buttons()));
}

void Etiqueta::mouseReleaseEvent(QMouseEvent *evento)
{
    const Raton raton = RatonDe(evento, evento->button());
    Q_EMIT MouseUp(raton);
    // Click follows only a left-button release inside the label, so a press dragged off the label
    // and released outside gives MouseUp alone.
    if (evento->button() == Qt::LeftButton && rect().contains(raton.posicion))
        Q_EMIT Click();
}

namespace {

// The font and colours of a look; the alignment is the control's own call.
void PonerAspecto(QWidget *control, const Aspecto &aspecto)
{
    // Each part of the look is applied only when given; an invalid QColor counts as not given.
    if (aspecto.fuente)
        control->setFont(*aspecto.fuente);
    if (aspecto.colorTexto.isValid())
        PonerColorTexto(control, aspecto.colorTexto);
    if (aspecto.fondo.isValid())
        PonerFondo(control, aspecto.fondo);
}

} // namespace

Etiqueta *EtiquetaConAspecto(QWidget *contenedor, const QString &nombre, const Sitio &sitio, const QString &texto,
                             const Aspecto &aspecto)
{
    auto *etiqueta = new Etiqueta(contenedor, nombre, sitio, texto);
    PonerAspecto(etiqueta, aspecto);
    etiqueta->ponerAlineacion(aspecto.alineacion);
    // This undoes the filled face colour the constructor set.
    if (!aspecto.fondo.isValid())
        PonerTransparente(etiqueta);
    return etiqueta;
}

CajaTexto::CajaTexto(QWidget *contenedor, const QString &nombre, const Sitio &sitio)
    : QLineEdit(AreaDe(contenedor))
{
    Colocar(this, nombre, sitio);
    Eventos(this);
}

CajaTexto *CajaTextoConAspecto(QWidget *contenedor, const QString &nombre, const Sitio &sitio,
                               const Aspecto &aspecto)
{
    auto *caja = new CajaTexto(contenedor, nombre, sitio);
    PonerAspecto(caja, aspecto);
    // The whole alignment is passed on, vertical bits too, unlike ponerAlineacion on a label.
    caja->setAlignment(aspecto.alineacion);
    return caja;
}

Combo::Combo(QWidget *contenedor, const QString &nombre, const Sitio &sitio, bool editable)
    : QComboBox(AreaDe(contenedor))
{
    Colocar(this, nombre, sitio);
    setEditable(editable);
    // With NoInsert, Enter never adds the typed text as a new item.
    setInsertPolicy(QComboBox::NoInsert);
    setMaxVisibleItems(8);
    if (editable) {
        // Without a completer, typing never fills in an item's text.
        setCompleter(nullptr);
        // textEdited comes only from the user's typing, not from setEditText, so text set from
        // code keeps the index that setText chose.
        connect(lineEdit(), &QLineEdit::textEdited, this, [this] { indice = -1; });
    }
    connect(this, &QComboBox::activated, this, [this](int elegido) {
        // The index is stored before Click so that handlers read the new choice.
        indice = elegido;
        Q_EMIT Click();
    });
    Eventos(this);
}

void Combo::setListIndex(int nuevo)
{
    // An out-of-range index is ignored. -1 clears the choice and raises no Click.
    if (nuevo < -1 || nuevo >= count())
        return;
    indice = nuevo;
    setCurrentIndex(nuevo);
    if (nuevo < 0)
        return;
    if (isEditable())
        setEditText(itemText(nuevo));
    Q_EMIT Click();
}

void Combo::setText(const QString &texto)
{
    if (isEditable()) {
        // The index survives only if the text is its item's. For example, with index 2 on "Na",
        // setText("Na") keeps 2 and setText("K") sets -1.
        if (indice >= 0 && itemText(indice) != texto)
            indice = -1;
        setEditText(texto);
    } else {
        // The index is read back from the item now shown, so a text that matches no item leaves
        // the old choice.
        setCurrentText(texto);
        indice = currentIndex();
    }
}

void Combo::agregarSinElegir(const QStringList &elementos)
{
    // Text and index are saved before addItems, because adding to an empty list selects the first
    // item; both are then put back, an index of -1 included.
    const QString texto = text();
    const int elegido = indice;
    addItems(elementos);
    setCurrentIndex(elegido);
    setText(texto);
}

void Combo::keyPressEvent(QKeyEvent *evento)
{
    const bool intro = evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter;
    // Enter in the text box with the list closed is ignored, so it goes on to the container and
    // activates nothing.
    if (intro && isEditable() && !view()->isVisible()) {
        evento->ignore();
        return;
    }
    QComboBox::keyPressEvent(evento);
}

Lista::Lista(QWidget *contenedor, const QString &nombre, const Sitio &sitio)
    : QListWidget(AreaDe(contenedor))
{
    Colocar(this, nombre, sitio);
}

Opcion::Opcion(QWidget *contenedor, const QString &nombre, const Sitio &sitio, const QString &texto)
    : QRadioButton(texto, AreaDe(contenedor))
{
    Colocar(this, nombre, sitio);
    connect(this, &QRadioButton::toggled, this, [this](bool marcada) {
        // toggled also fires when the button is cleared; only becoming the checked one raises
        // Click.
        if (marcada)
            Q_EMIT Click();
    });
}

Marco::Marco(QWidget *contenedor, const QString &nombre, const Sitio &sitio, const QString &texto)
    : QGroupBox(texto, AreaDe(contenedor))
{
    Colocar(this, nombre, sitio);
}

Boton::Boton(QWidget *contenedor, const QString &nombre, const Sitio &sitio, const QString &texto)
    : QPushButton(texto, AreaDe(contenedor))
{
    Colocar(this, nombre, sitio);
    // Without auto-default, the button never becomes the default button when it takes the focus.
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, &Boton::Click);
}

void Boton::ponerImagen(const QPixmap &imagen)
{
    setIcon(QIcon(imagen));
    // The icon size is the picture's own, so the picture shows unscaled.
    setIconSize(imagen.size());
}

void Boton::keyPressEvent(QKeyEvent *evento)
{
    // Auto-repeat is ignored, so holding Enter presses the button once; click() raises clicked and
    // so Click.
    if ((evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter) && !evento->isAutoRepeat()) {
        click();
        return;
    }
    QPushButton::keyPressEvent(evento);
}

Boton *BotonConImagen(QWidget *contenedor, const QString &nombre, const Sitio &sitio, const QString &imagen,
                      const QString &consejo)
{
    auto *boton = new Boton(contenedor, nombre, sitio);
    boton->ponerImagen(QPixmap(imagen));
    boton->setToolTip(consejo);
    return boton;
}

CajaImagen::CajaImagen(QWidget *contenedor, const QString &nombre, const Sitio &sitio)
    : QFrame(AreaDe(contenedor))
{
    Colocar(this, nombre, sitio);
    PonerFondo(this, ColorDiseno(ColorCaraBoton));
    // A picture box starts with the single border.
    ponerBorde(1);
}

void CajaImagen::ponerImagen(const QPixmap &nueva)
{
    imagen = nueva;
    update();
}

void CajaImagen::ponerBorde(int estilo)
{
    PonerBordeSimple(this, estilo);
}

void CajaImagen::paintEvent(QPaintEvent *evento)
{
    QFrame::paintEvent(evento);
    // The picture is drawn after the frame, inside the border at the corner of the contents
    // rectangle, at its own size.
    if (!imagen.isNull())
        QPainter(this).drawPixmap(contentsRect().topLeft(), imagen);
}

Imagen::Imagen(QWidget *contenedor, const QString &nombre, const Sitio &sitio, const QPixmap &imagen)
    : QLabel(AreaDe(contenedor))
{
    Colocar(this, nombre, sitio);
    // The picture sits at the top-left corner at its own size.
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setPixmap(imagen);
}

Figura::Figura(QWidget *contenedor, const QString &nombre, const Sitio &sitio, const QColor &colorBorde,
               int grosorPixeles, Forma forma)
    : QWidget(AreaDe(contenedor)), colorBorde(colorBorde), grosor(qMax(1, grosorPixeles)), forma(forma)
{
    Colocar(this, nombre, sitio);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Figura::paintEvent(QPaintEvent *)
{
    QPainter pintor(this);
    QPen pluma(colorBorde, grosor);
    // Mitred joins keep the corners of a rectangle square.
    pluma.setJoinStyle(Qt::MiterJoin);
    pintor.setPen(pluma);
    // The pen is centred on the path, so an inset of half its width keeps the whole stroke inside
    // the widget; with grosor 3 the rectangle shrinks by 1.5 on each side.
    const qreal medio = grosor / 2.0;
    const QRectF dentro = QRectF(rect()).adjusted(medio, medio, -medio, -medio);
    if (forma == Forma::Elipse)
        pintor.drawEllipse(dentro);
    else
        pintor.drawRect(dentro);
}

Linea::Linea(QWidget *contenedor, const QString &nombre, int x1, int y1, int x2, int y2,
             const QColor &color, int grosorPixeles)
    : QWidget(AreaDe(contenedor)), color(color), grosor(qMax(1, grosorPixeles))
{
    const QPoint a(Pixeles(x1), Pixeles(y1));
    const QPoint b(Pixeles(x2), Pixeles(y2));
    // The widget spans the two points, widened by grosor on every side so the pen fits. The line
    // is kept relative to that box: pixel points (0,0) and (10,0) with grosor 2 give a box from
    // (-2,-2) and a line from (2,2) to (12,2).
    const QRect caja = QRect(a, b).normalized().adjusted(-grosor, -grosor, grosor, grosor);
    setObjectName(nombre);
    setGeometry(caja);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    linea = QLine(a - caja.topLeft(), b - caja.topLeft());
}

void Linea::paintEvent(QPaintEvent *)
{
    QPainter pintor(this);
    pintor.setPen(QPen(color, grosor));
    pintor.drawLine(linea);
}

Temporizador::Temporizador(QWidget *ventana, const QString &nombre) : QObject(ventana)
{
    setObjectName(nombre);
    // Intervals are whole milliseconds, as the layouts give them.
    reloj.setTimerType(Qt::PreciseTimer);
    connect(&reloj, &QTimer::timeout, this, &Temporizador::Timer);
}

void Temporizador::ponerIntervalo(int milisegundos)
{
    // A negative interval is treated as 0, which stops the timer.
    ms = qMax(0, milisegundos);
    actualizar();
}

void Temporizador::ponerActivo(bool activo)
{
    // Timers start enabled but with interval 0, so none ticks until an interval is set.
    habilitado = activo;
    actualizar();
}

void Temporizador::actualizar()
{
    // start() restarts a running timer, so each new interval or each enabling begins a full period
    // again.
    if (habilitado && ms > 0)
        reloj.start(ms);
    else
        reloj.stop();
}

void AnchoParaSusPalabras(Etiqueta *etiqueta)
{
    const QFontMetrics medidas(etiqueta->font());
    // A wrapping label is checked word by word, split at blanks; any other label is checked on its
    // whole caption.
    const QStringList palabras = etiqueta->wordWrap()
        ? etiqueta->text().split(QLatin1Char(' '), Qt::SkipEmptyParts)
        : QStringList{etiqueta->text()};
    // Starting from the current width means the label only ever grows.
    int ancho = etiqueta->width();
    for (const QString &palabra : palabras)
        ancho = qMax(ancho, medidas.horizontalAdvance(palabra));
    const int crecer = ancho - etiqueta->width();
    if (crecer <= 0)
        return;
    const Qt::Alignment horizontal = etiqueta->alignment() & Qt::AlignHorizontal_Mask;
    // A centred label gets half the growth on its left, rounded down; with crecer 5 that is 2 on
    // the left and 3 on the right. A right-aligned label grows only leftwards and a left-aligned
    // one only rightwards.
    const int izquierda = horizontal & Qt::AlignHCenter ? crecer / 2 : horizontal & Qt::AlignRight ? crecer : 0;
    etiqueta->setGeometry(etiqueta->geometry().adjusted(-izquierda, 0, crecer - izquierda, 0));
}

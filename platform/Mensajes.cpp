#include "platform/Mensajes.h"

#include "platform/EventosTexto.h"
#include "platform/Teclado.h"
#include "platform/Ventana.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <QSet>

namespace {

const QString NombreCaja = QStringLiteral("Mensaje");

bool EnUnaCaja(QObject *objeto)
{
    auto *widget = qobject_cast<QWidget *>(objeto);
    return widget && widget->window()->objectName() == NombreCaja && qobject_cast<QMessageBox *>(widget->window());
}

// Enter and Esc close a box on their press; their release then reaches the control that
// has the focus again, and must not count as a key of it (a KeyUp handler would show the
// box again). Keys pressed in a box and still down when it closes are swallowed, with
// their repeats, until they are released; a new press of such a key ends that.
class TeclasDeLaCaja : public QObject
{
public:
    static TeclasDeLaCaja &Una()
    {
        static auto *una = new TeclasDeLaCaja;
        return *una;
    }

    void cajaCerrada()
    {
        pendientes.unite(pulsadasEnCaja);
        pulsadasEnCaja.clear();
    }

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override
    {
        if (evento->type() != QEvent::KeyPress && evento->type() != QEvent::KeyRelease)
            return false;
        auto *tecla = static_cast<QKeyEvent *>(evento);
        if (!tecla->spontaneous())
            return false;
        const bool pulsada = evento->type() == QEvent::KeyPress;
        if (EnUnaCaja(objeto)) {
            if (pulsada)
                pulsadasEnCaja.insert(tecla->key());
            else if (!tecla->isAutoRepeat())
                pulsadasEnCaja.remove(tecla->key());
            return false;
        }
        if (!pendientes.contains(tecla->key()))
            return false;
        if (tecla->isAutoRepeat())
            return true;
        pendientes.remove(tecla->key());
        return !pulsada;
    }

private:
    TeclasDeLaCaja() : QObject(QCoreApplication::instance())
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

    QSet<int> pulsadasEnCaja;
    QSet<int> pendientes;
};

GanchoMensajes &Gancho()
{
    static GanchoMensajes gancho;
    return gancho;
}

// The box's window active again and the focus back in its control, at once: the window
// manager gives the activation back later, and the keys that the handler sends next are
// addressed to the control that has the focus.
void DevolverFoco(QWidget *foco)
{
    if (!foco || !foco->isVisible())
        return;
    QWidget *ventana = foco->window();
    ventana->activateWindow();
    QApplication::setActiveWindow(ventana);
    foco->setFocus(Qt::ActiveWindowFocusReason);
}

// The width of a window whose title bar shows its whole title beside the window's icon and
// three buttons. The bar's font may be a quarter wider than ours; its icon and buttons are
// squares of about twice a line's height, and the gaps between them take one more.
int AnchoParaTitulo(const QString &titulo)
{
    QFont fuente = QApplication::font();
    fuente.setBold(true);
    const QFontMetrics medida(fuente);
    return medida.horizontalAdvance(titulo) * 5 / 4 + 5 * 2 * medida.height();
}

// QMessageBox sizes itself to its layout when it shows: a spacer across the layout keeps
// the box at least that wide.
void AnchoMinimo(QMessageBox &caja, int ancho)
{
    auto *rejilla = qobject_cast<QGridLayout *>(caja.layout());
    if (!rejilla)
        return;
    const QMargins margenes = rejilla->contentsMargins();
    rejilla->addItem(new QSpacerItem(ancho - margenes.left() - margenes.right(), 0, QSizePolicy::Fixed,
                                     QSizePolicy::Fixed),
                     rejilla->rowCount(), 0, 1, rejilla->columnCount());
}

void Mostrar(TipoMensaje tipo, const QString &texto)
{
    if (Gancho()) {
        Gancho()(tipo, texto);
        return;
    }
    TeclasDeLaCaja &teclas = TeclasDeLaCaja::Una();
    // Whatever the window manager does with the activation meanwhile, no control of the
    // window gains or loses the focus by the box.
    const FocoDevuelto devuelto;
    QPointer<QWidget> foco = QApplication::focusWidget();
    {
        const bool error = tipo == TipoMensaje::Error;
        QMessageBox caja(error ? QMessageBox::Critical : QMessageBox::NoIcon,
                         error ? QStringLiteral("Error") : NombreProducto, texto,
                         QMessageBox::Ok);
        caja.setObjectName(NombreCaja);
        caja.setTextFormat(Qt::PlainText);
        AnchoMinimo(caja, AnchoParaTitulo(caja.windowTitle()));
        RetencionTeclas retencion;
        caja.exec();
        teclas.cajaCerrada();
    }
    DevolverFoco(foco);
}

} // namespace

void MensajeError(const QString &texto)
{
    Mostrar(TipoMensaje::Error, texto);
}

void MensajeSimple(const QString &texto)
{
    Mostrar(TipoMensaje::Simple, texto);
}

void MostrarAviso(const Aviso &aviso)
{
    switch (aviso.tipo) {
    case TipoAviso::Ninguno:
        break;
    case TipoAviso::MensajeError:
        MensajeError(aviso.texto);
        break;
    case TipoAviso::MensajeSimple:
        MensajeSimple(aviso.texto);
        break;
    }
}

bool MostrarFallo(QWidget *ventana, const Fallo &fallo)
{
    if (!fallo)
        return false;
    MostrarAviso(fallo.aviso);
    if (!fallo.foco.isEmpty())
        if (auto *caja = ventana->findChild<QWidget *>(fallo.foco))
            caja->setFocus();
    return true;
}

void PonerGanchoMensajes(GanchoMensajes gancho)
{
    Gancho() = std::move(gancho);
}

RegistroMensajes::RegistroMensajes()
{
    PonerGanchoMensajes([this](TipoMensaje tipo, const QString &texto) { lista.append({tipo, texto}); });
}

RegistroMensajes::~RegistroMensajes()
{
    PonerGanchoMensajes({});
}

QStringList RegistroMensajes::textos() const
{
    QStringList textos;
    for (const Mensaje &m : lista)
        textos.append(m.texto);
    return textos;
}

#include "platform/Mensajes.h"

#include "platform/Teclado.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>

namespace {

GanchoMensajes &Gancho()
{
    static GanchoMensajes gancho;
    return gancho;
}

void Mostrar(TipoMensaje tipo, const QString &texto)
{
    if (Gancho()) {
        Gancho()(tipo, texto);
        return;
    }
    QPointer<QWidget> foco = QApplication::focusWidget();
    {
        const bool error = tipo == TipoMensaje::Error;
        QMessageBox caja(error ? QMessageBox::Critical : QMessageBox::NoIcon,
                         error ? QStringLiteral("Error") : QStringLiteral("Borvanta"), texto,
                         QMessageBox::Ok);
        caja.setObjectName(QStringLiteral("Mensaje"));
        caja.setTextFormat(Qt::PlainText);
        RetencionTeclas retencion;
        caja.exec();
    }
    if (foco) {
        foco->activateWindow();
        foco->setFocus(Qt::ActiveWindowFocusReason);
    }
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

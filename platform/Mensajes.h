#pragma once

#include "chem/Aviso.h"

#include <QList>
#include <QString>

#include <functional>

class QWidget;

enum class TipoMensaje { Error, Simple };

// Modal message boxes with one OK button. MensajeError: critical icon, title "Error".
// MensajeSimple: no icon, the application title "Borvanta". The focus goes back where it was.
void MensajeError(const QString &texto);
void MensajeSimple(const QString &texto);

// Shows a calculation's message box, if it asks for one.
void MostrarAviso(const Aviso &aviso);

// A failed check: its message, then the focus to the control of ventana that it names.
// False, and nothing shown, when the check passed.
bool MostrarFallo(QWidget *ventana, const Fallo &fallo);

// Replaces the boxes (tests): the hook receives each message instead of a box being shown.
// An empty hook brings the real boxes back.
using GanchoMensajes = std::function<void(TipoMensaje, const QString &)>;
void PonerGanchoMensajes(GanchoMensajes gancho);

// Records the messages while it lives, so that tests never block on a box.
class RegistroMensajes
{
public:
    struct Mensaje
    {
        TipoMensaje tipo;
        QString texto;
        bool operator==(const Mensaje &otro) const { return tipo == otro.tipo && texto == otro.texto; }
    };

    RegistroMensajes();
    ~RegistroMensajes();
    RegistroMensajes(const RegistroMensajes &) = delete;
    RegistroMensajes &operator=(const RegistroMensajes &) = delete;

    const QList<Mensaje> &mensajes() const { return lista; }
    QStringList textos() const;
    void vaciar() { lista.clear(); }

private:
    QList<Mensaje> lista;
};

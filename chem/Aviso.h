#pragma once

#include <QString>

// The kind of message box a calculation asks its window to show.
enum class TipoAviso {
    Ninguno,       // no message
    MensajeError,  // critical icon, title "Error"
    MensajeSimple, // no icon, the application's title
};

// A message for the window to show, modal, before it moves the focus.
struct Aviso
{
    TipoAviso tipo = TipoAviso::Ninguno;
    QString texto;

    explicit operator bool() const { return tipo != TipoAviso::Ninguno; }
};

// A check that failed: the window shows the aviso, if any, then puts the focus in the
// control named foco (its objectName), if any. An empty one is a check that passed.
struct Fallo
{
    Aviso aviso;
    QString foco;

    explicit operator bool() const { return aviso || !foco.isEmpty(); }
};

// The bare "Error." that refuses a value of zero or one beyond the doubles.
inline const Aviso AvisoError{TipoAviso::MensajeError, QStringLiteral("Error.")};

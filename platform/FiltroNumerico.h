#pragma once

#include <QChar>

// The key filter of a numeric box, called from its KeyPress handler with the typed character.
// The key is never cancelled: digits, ",", Backspace and Enter pass; what is refused is undone
// afterwards by a sent Backspace.
enum class Filtro {
    Base,          // "." is undone and replaced by ","
    ConMenos,      // as Base, and "-" passes at any place
    PuntoBorrado,  // "." is undone like any other refused key
    ConMensajes,   // nothing is sent: a MensajeError names the refused key, which then stays
};

void FiltroNumerico(QChar tecla, Filtro variante = Filtro::Base);

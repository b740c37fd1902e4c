/*
 * Checks one typed character of a numeric box. Accepted keys return at once. A refused key either
 * raises a message or is undone by a sent Backspace.
 */
#include "platform/FiltroNumerico.h"

#include "platform/Mensajes.h"
#include "platform/Teclado.h"

void FiltroNumerico(QChar tecla, Filtro variante)
{
    const bool digito = tecla >= u'0' && tecla <= u'9';
    if (digito || tecla == u',' || tecla == TeclaRetroceso || tecla == TeclaIntro)
        return;
    if (tecla == u'-' && variante == Filtro::ConMenos)
        return;
    if (variante == Filtro::ConMensajes) {
        MensajeError(tecla == u'.' ? QStringLiteral("Utilice la coma para separar los decimales.")
                                   : QStringLiteral("Carácter no válido."));
        return;
    }
    EnviarTecla(TeclaRetroceso);
    // A refused "." becomes ",", except in the PuntoBorrado variant.
    if (tecla == u'.' && variante != Filtro::PuntoBorrado)
        EnviarTecla(u',');
}

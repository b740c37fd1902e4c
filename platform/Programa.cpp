/*
 * Ends the program through a replaceable action: the stored function when one is set, otherwise
 * QCoreApplication::exit with code 0.
 */
#include "platform/Programa.h"

#include <QCoreApplication>

namespace {

std::function<void()> &Salida()
{
    static std::function<void()> salida;
    return salida;
}

} // namespace

void TerminarPrograma()
{
    if (Salida())
        Salida()();
    else
        QCoreApplication::exit(0);
}

void PonerSalidaPrograma(std::function<void()> salida)
{
    Salida() = std::move(salida);
}

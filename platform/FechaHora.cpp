/*
 * Keeps a replaceable clock: Ahora calls it when one is set, and the system clock otherwise.
 */
#include "platform/FechaHora.h"

namespace {

std::function<QDateTime()> &Reloj()
{
    static std::function<QDateTime()> reloj;
    return reloj;
}

} // namespace

QDateTime Ahora()
{
    if (Reloj())
        return Reloj()();
    return QDateTime::currentDateTime();
}

void PonerReloj(std::function<QDateTime()> reloj)
{
    Reloj() = std::move(reloj);
}

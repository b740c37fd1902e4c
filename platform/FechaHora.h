#pragma once

#include <QDateTime>

#include <functional>

// The present moment, local date and time of day, from the system clock or from the
// clock that tests put in its place.
QDateTime Ahora();

// Replaces the clock; an empty function brings the system clock back.
void PonerReloj(std::function<QDateTime()> reloj);

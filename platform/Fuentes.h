#pragma once

#include <QFont>
#include <QString>

// Maps the families the designs name onto installed look-alikes, and makes MS Sans Serif
// 8.25, the designs' system font, the application's default. Start-up calls it once.
void SustituirFuentes();

// A font as the designs give it: family and size in points.
QFont Fuente(const QString &familia, double puntos, bool negrita = false);

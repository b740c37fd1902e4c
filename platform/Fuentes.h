#pragma once

#include <QFont>
#include <QString>

// Maps the families the layouts name onto installed look-alikes, and makes MS Sans Serif
// 8.25, the layouts' system font, the application's default. Start-up calls it once.
void SustituirFuentes();

// A font as the layouts give it: family and size in points.
QFont Fuente(const QString &familia, double puntos, bool negrita = false);

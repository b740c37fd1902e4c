#pragma once

#include <QString>

// Writes the program's icons, button pictures and small window pictures into carpeta.
void generarIconos(const QString &carpeta);

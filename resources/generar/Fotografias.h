#pragma once

#include <QString>

// Writes the splash and about box photographs and the congratulation picture into carpeta.
void generarFotografias(const QString &carpeta);

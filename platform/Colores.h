#pragma once

#include <QColor>

// A colour as a window layout writes it: &H00BBGGRR& (blue byte first), or &H800000nn&
// for the system colour nn (&H80000005& window background, &H8000000F& button face...).
QColor ColorDiseno(quint32 valor);

// The system colours the windows name: a window's background (that of text boxes) and
// the face of buttons (that of labels and picture boxes until told otherwise).
constexpr quint32 ColorFondoVentana = 0x80000005;
constexpr quint32 ColorCaraBoton = 0x8000000F;

#pragma once

#include <QColor>

// A colour as the designs write it: &H00BBGGRR& (blue byte first), or &H800000nn&
// for the system colour nn (&H80000005& window background, &H8000000F& button face...).
QColor ColorDiseno(quint32 valor);

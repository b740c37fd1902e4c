/*
 * Turns a colour value of a window layout into a QColor. A value with the top bit set names a
 * system colour by its low byte, looked up in the application palette; any other value packs red
 * in the low byte, then green, then blue.
 */
#include "platform/Colores.h"

#include <QApplication>
#include <QPalette>

namespace {

QColor ColorDelSistema(quint32 indice)
{
    const QPalette paleta = QApplication::palette();
    // Two indices share the Highlight role, and any index not listed falls back to the window
    // colour.
    switch (indice) {
    case 0x01: return paleta.color(QPalette::Dark);              // desktop
    case 0x02: return paleta.color(QPalette::Highlight);         // active title bar
    case 0x04: return paleta.color(QPalette::Window);            // menu bar
    case 0x05: return paleta.color(QPalette::Base);              // window background
    case 0x06: return paleta.color(QPalette::Shadow);            // window frame
    case 0x07: return paleta.color(QPalette::WindowText);        // menu text
    case 0x08: return paleta.color(QPalette::Text);              // window text
    case 0x0D: return paleta.color(QPalette::Highlight);
    case 0x0E: return paleta.color(QPalette::HighlightedText);
    case 0x0F: return paleta.color(QPalette::Button);            // button face
    case 0x10: return paleta.color(QPalette::Mid);               // button shadow
    case 0x11: return paleta.color(QPalette::Disabled, QPalette::Text);
    case 0x12: return paleta.color(QPalette::ButtonText);
    case 0x14: return paleta.color(QPalette::Light);             // 3D highlight
    case 0x15: return paleta.color(QPalette::Shadow);            // 3D dark shadow
    case 0x16: return paleta.color(QPalette::Midlight);          // 3D light
    case 0x17: return paleta.color(QPalette::ToolTipText);
    case 0x18: return paleta.color(QPalette::ToolTipBase);
    default: return paleta.color(QPalette::Window);
    }
}

} // namespace

QColor ColorDiseno(quint32 valor)
{
    // Only the low byte picks the system colour; the bits between it and the top bit are ignored.
    if (valor & 0x80000000u)
        return ColorDelSistema(valor & 0xFFu);
    // For example 0x00FF8000 gives red 0x00, green 0x80 and blue 0xFF; the top byte is dropped.
    return QColor(int(valor & 0xFFu), int((valor >> 8) & 0xFFu), int((valor >> 16) & 0xFFu));
}

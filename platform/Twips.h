#pragma once

#include <QRect>

// Layout places and sizes are in twips: 15 twips make one pixel.
constexpr int TwipsPorPixel = 15;

// The one conversion from twips to pixels of the whole program.
constexpr int Pixeles(int twips)
{
    return (twips >= 0 ? twips + TwipsPorPixel / 2 : twips - TwipsPorPixel / 2) / TwipsPorPixel;
}

// A control's place in its container: left, top, width and height in twips.
struct Sitio
{
    int izquierda = 0;
    int arriba = 0;
    int ancho = 0;
    int alto = 0;

    QRect enPixeles() const
    {
        return QRect(Pixeles(izquierda), Pixeles(arriba), Pixeles(ancho), Pixeles(alto));
    }
};

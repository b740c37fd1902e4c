#pragma once

#include <QImage>
#include <QPainter>
#include <QString>

#include <cstdint>
#include <functional>

// Deterministic pseudo-random numbers (splitmix64), the same on every machine.
class Azar
{
public:
    explicit Azar(std::uint64_t semilla) : estado(semilla) {}
    std::uint64_t siguiente();
    double real(); // in [0, 1)
    double entre(double minimo, double maximo) { return minimo + (maximo - minimo) * real(); }

private:
    std::uint64_t estado;
};

// Smooth fractal value noise in about [0, 1], from a lattice hashed with the seed.
double ruido(double x, double y, std::uint32_t semilla, int octavas);

// Draws an icon of lado x lado units on a four times finer canvas, then keeps for each
// pixel the colour of the standard 16-colour palette (or transparency) that most of its
// sixteen samples take. The result is an indexed image of 16 colours plus transparency.
QImage icono16(int lado, const std::function<void(QPainter &)> &dibujo);

// A full-colour picture drawn with antialiasing on a transparent or filled canvas.
QImage dibujoColor(int ancho, int alto, QColor fondo, const std::function<void(QPainter &)> &dibujo);

void guardar(const QImage &imagen, const QString &carpeta, const QString &nombre, int calidad = -1);

/*
 * Provides the helpers for generating the program's pictures: a seeded splitmix64 generator,
 * fractal value noise, and two ways to turn a painting callback into an image. icono16 paints on a
 * canvas four times finer, maps each sample to the nearest standard colour or to transparency, and
 * keeps the majority per pixel. dibujoColor paints once at full colour. guardar writes either kind
 * of image and ends the process with status 1 on any failed write.
 */
#include "Pintura.h"

#include <QDir>
#include <QImageWriter>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>

std::uint64_t Azar::siguiente()
{
    // Only the state moves, by a fixed increment, and the returned copy is mixed, so the sequence
    // depends on the seed alone.
    std::uint64_t z = (estado += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

double Azar::real()
{
    // Keeps the top 53 bits, a double's mantissa width, and divides by 2^53, giving values from 0
    // up to but excluding 1.
    return double(siguiente() >> 11) / double(1ULL << 53);
}

namespace {

double valorRed(int x, int y, std::uint32_t semilla)
{
    std::uint32_t h = std::uint32_t(x) * 374761393U + std::uint32_t(y) * 668265263U + semilla * 2246822519U;
    h = (h ^ (h >> 13)) * 1274126177U;
    h ^= h >> 16;
    return double(h & 0xFFFFFF) / double(0xFFFFFF);
}

double suave(double t)
{
    // Smoothstep with zero slope at both ends. For example, t = 0.25 gives 0.0625 × 2.5 = 0.15625.
    return t * t * (3.0 - 2.0 * t);
}

double ruidoSimple(double x, double y, std::uint32_t semilla)
{
    // floor keeps negative coordinates in the right cell: x = -0.5 gives x0 = -1 and a fraction of
    // 0.5.
    const int x0 = int(std::floor(x));
    const int y0 = int(std::floor(y));
    const double fx = suave(x - x0);
    const double fy = suave(y - y0);
    const double a = valorRed(x0, y0, semilla);
    const double b = valorRed(x0 + 1, y0, semilla);
    const double c = valorRed(x0, y0 + 1, semilla);
    const double d = valorRed(x0 + 1, y0 + 1, semilla);
    // Blends row y0 (a to b) and row y0+1 (c to d) by fx, then blends those two results by fy.
    return (a + (b - a) * fx) + ((c + (d - c) * fx) - (a + (b - a) * fx)) * fy;
}

// The standard 16 colours of a desktop icon.
const std::array<QRgb, 16> paleta16 = {
    qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
    qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
    qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
    qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255),
};
constexpr int transparente = 16;

int indicePaleta(QRgb premultiplicado)
{
    // Samples come from a premultiplied canvas, so they are unpremultiplied first. A sample under
    // half opacity counts as transparent.
    const QRgb color = qUnpremultiply(premultiplicado);
    if (qAlpha(color) < 128)
        return transparente;
    int mejor = 0;
    long menor = -1;
    for (int i = 0; i < 16; ++i) {
        const long dr = qRed(color) - qRed(paleta16[i]);
        const long dg = qGreen(color) - qGreen(paleta16[i]);
        const long db = qBlue(color) - qBlue(paleta16[i]);
        // Weighted squared distance. Because only a strictly smaller distance replaces the best,
        // ties keep the lower palette index.
        const long distancia = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
        if (menor < 0 || distancia < menor) {
            menor = distancia;
            mejor = i;
        }
    }
    return mejor;
}

} // namespace

double ruido(double x, double y, std::uint32_t semilla, int octavas)
{
    // Each octave multiplies the frequency by 2.03, halves the weight and offsets the seed by 101.
    // Dividing by the summed weights keeps the single-octave range.
    double suma = 0.0;
    double peso = 1.0;
    double total = 0.0;
    for (int i = 0; i < octavas; ++i) {
        suma += peso * ruidoSimple(x, y, semilla + std::uint32_t(i) * 101U);
        total += peso;
        x *= 2.03;
        y *= 2.03;
        peso *= 0.5;
    }
    return suma / total;
}

QImage icono16(int lado, const std::function<void(QPainter &)> &dibujo)
{
    constexpr int fino = 4;
    QImage grande(lado * fino, lado * fino, QImage::Format_ARGB32_Premultiplied);
    grande.fill(Qt::transparent);
    {
        QPainter pintor(&grande);
        pintor.setRenderHint(QPainter::Antialiasing);
        pintor.scale(fino, fino);
        dibujo(pintor);
    }

    QImage icono(lado, lado, QImage::Format_Indexed8);
    QList<QRgb> tabla(paleta16.begin(), paleta16.end());
    tabla.append(qRgba(0, 0, 0, 0));
    icono.setColorTable(tabla);
    for (int y = 0; y < lado; ++y) {
        for (int x = 0; x < lado; ++x) {
            std::array<int, 17> votos{};
            // primero is the first of the four central samples. It is always set, because (1,1) is
            // visited.
            int primero = -1;
            for (int j = 0; j < fino; ++j) {
                for (int i = 0; i < fino; ++i) {
                    const int indice = indicePaleta(grande.pixel(x * fino + i, y * fino + j));
                    ++votos[indice];
                    if ((i == 1 || i == 2) && (j == 1 || j == 2) && primero < 0)
                        primero = indice;
                }
            }
            // Only a strictly larger count wins, so ties go to the central sample. For example, 8
            // transparent and 8 black votes with a black centre give black.
            int elegido = primero;
            for (int k = 0; k < 17; ++k) {
                if (votos[k] > votos[elegido])
                    elegido = k;
            }
            icono.setPixel(x, y, uint(elegido));
        }
    }
    return icono;
}

QImage dibujoColor(int ancho, int alto, QColor fondo, const std::function<void(QPainter &)> &dibujo)
{
    QImage imagen(ancho, alto, QImage::Format_ARGB32_Premultiplied);
    imagen.fill(fondo);
    QPainter pintor(&imagen);
    pintor.setRenderHint(QPainter::Antialiasing);
    dibujo(pintor);
    return imagen;
}

void guardar(const QImage &imagen, const QString &carpeta, const QString &nombre, int calidad)
{
    QImageWriter escritor(QDir(carpeta).filePath(nombre));
    if (calidad >= 0)
        escritor.setQuality(calidad);
    if (!escritor.write(imagen)) {
        std::fprintf(stderr, "No se pudo escribir %s: %s\n", qPrintable(nombre),
                     qPrintable(escritor.errorString()));
        std::exit(1);
    }
}

/*
 * Generates three resource pictures with QImage and QPainter: a rippled water surface, a star
 * field over a galaxy band, and a certificate with a trophy cup and a rosette. The water and the
 * galaxy are computed pixel by pixel from closed-form height and brightness functions mixed with
 * ruido noise. Their random parts come from Azar generators with fixed seeds. The galaxy
 * accumulates light in the floating-point Lienzo and is tone-mapped only at the end, so
 * overlapping stars add up instead of clipping. generarFotografias renders each picture and hands
 * it to guardar with its file name and quality.
 */
#include "Fotografias.h"

#include "Pintura.h"

#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr double pi = 3.14159265358979323846;

int canal(double valor)
{
    // Rounds first, then clamps to a channel value: 300.4 gives 255 and -2.3 gives 0.
    return std::clamp(int(std::lround(valor)), 0, 255);
}

// Height of the water around the point where the drop fell, r in ground units.
double alturaOnda(double r)
{
    // The phase grows as r^0.9, so the rings spread slightly outward; the first full wave ends at
    // r = 11. The envelope decays with scale 125. Its middle factor is 0 at r = 0 and near 1
    // beyond r ≈ 40, so the centre stays flat, and the cosine factor swings between 0.1 and 1 to
    // group the rings.
    const double fase = 2.0 * pi * std::pow(r / 11.0, 0.9);
    const double envolvente = std::exp(-r / 125.0) * (1.0 - std::exp(-r * r / 400.0))
        * (0.55 + 0.45 * std::cos(r / 46.0));
    return std::sin(fase) * envolvente;
}

// Light reflected by the water at image point (x, y), seen obliquely from above.
double luzAgua(double x, double y)
{
    constexpr double horizonte = -300.0;
    constexpr double cx = 222.0;
    constexpr double cy = 176.0;
    // Perspective mapping. A row's scale is 470 / (y + 300), and zCentro places the drop's ground
    // origin at image point (222, 176). At y = 176 the scale is 470 / 476 ≈ 0.987, which gives gz
    // = 0, and x = 222 gives gx = 0.
    const double zCentro = 1175.0 * 470.0 / (cy - horizonte);
    const double escala = 470.0 / (y - horizonte);
    const double gx = (x - cx) * escala;
    const double gz = 1175.0 * escala - zCentro;
    auto altura = [](double u, double v) { return alturaOnda(std::hypot(u, v)); };
    constexpr double d = 0.7;
    // Central differences with a 0.7-unit step. The depth slope is weighted four times the
    // sideways slope in the tilt below.
    const double pendienteZ = (altura(gx, gz + d) - altura(gx, gz - d)) / (2 * d);
    const double pendienteX = (altura(gx + d, gz) - altura(gx - d, gz)) / (2 * d);
    const double ondulacion = (ruido(x / 60.0, y / 14.0, 7, 4) - 0.5) * 0.10
        + (ruido(x / 9.0, y / 3.0, 11, 2) - 0.5) * 0.05;
    const double inclinacion = 3.2 * pendienteZ + 0.8 * pendienteX + ondulacion;
    const double cielo = 0.62 - 0.24 * y / 319.0 + (ruido(x / 140.0, y / 50.0, 3, 3) - 0.5) * 0.12;
    // The sky term darkens by 0.24 from top to bottom. The squared term brightens only slopes
    // tilted toward the light, giving the highlights.
    return cielo + 0.55 * inclinacion + 0.6 * std::pow(std::max(0.0, inclinacion), 2.0);
}

QImage ondas()
{
    constexpr int ancho = 425;
    constexpr int alto = 319;
    // 3 × 3 supersampling at sub-pixel offsets 1/6, 1/2 and 5/6 smooths the fine ripples.
    constexpr int muestras = 3;
    Azar azar(20261215);
    QImage imagen(ancho, alto, QImage::Format_RGB32);
    for (int y = 0; y < alto; ++y) {
        for (int x = 0; x < ancho; ++x) {
            double luz = 0.0;
            for (int j = 0; j < muestras; ++j) {
                for (int i = 0; i < muestras; ++i)
                    luz += luzAgua(x + (i + 0.5) / muestras, y + (j + 0.5) / muestras);
            }
            // Adds dither of ±0.0125. The cap of 1.15 still lets channels overflow: at 1.15 green
            // is 58 + 197.8, which canal clamps to 255.
            luz = luz / (muestras * muestras) + (azar.real() - 0.5) * 0.025;
            luz = std::clamp(luz, 0.0, 1.15);
            imagen.setPixel(x, y, qRgb(canal(40 + 175 * luz), canal(58 + 172 * luz), canal(78 + 165 * luz)));
        }
    }
    return imagen;
}

// Three row-major float planes. sumar ignores points outside the picture, so star kernels may
// reach past the edges.
struct Lienzo {
    int ancho;
    int alto;
    std::vector<double> r, g, b;
    Lienzo(int w, int h) : ancho(w), alto(h), r(size_t(w) * h), g(size_t(w) * h), b(size_t(w) * h) {}
    void sumar(int x, int y, double vr, double vg, double vb)
    {
        if (x < 0 || y < 0 || x >= ancho || y >= alto)
            return;
        const size_t i = size_t(y) * ancho + x;
        r[i] += vr;
        g[i] += vg;
        b[i] += vb;
    }
};

// Distance from the middle line of the galaxy's band, in pixels (signed).
double distanciaBanda(double x, double y)
{
    const double dx = 0.60;
    const double dy = 0.80;
    // (0.8, −0.6) is a unit normal to the band's line, which runs through (20, 0) along (0.6,
    // 0.8). The result is therefore a true signed distance in pixels.
    return (x - 20.0) * dy - y * dx;
}

double brilloBanda(double x, double y)
{
    const double d = distanciaBanda(x, y);
    const double nucleo = std::exp(-d * d / (2 * 38.0 * 38.0));
    const double halo = 0.35 * std::exp(-d * d / (2 * 110.0 * 110.0));
    const double grumos = 0.5 + 0.8 * ruido(x / 60.0, y / 60.0, 21, 5);
    const double desvio = 24.0 * (ruido(x / 110.0, y / 110.0, 31, 3) - 0.5);
    // A dark dust lane 13 pixels wide, centred 6 pixels off the band's middle and wandering ±12
    // with desvio, removes up to 65 % of the light.
    const double polvo = 1.0 - 0.65 * std::exp(-std::pow((d + 6 + desvio) / 13.0, 2))
        * (0.4 + 0.6 * ruido(x / 25.0, y / 25.0, 41, 3));
    // Brightness falls to half at 900 pixels from the top-left corner and stays there.
    const double lejania = 1.0 - 0.5 * std::min(1.0, std::hypot(x, y) / 900.0);
    return (nucleo * grumos * polvo + halo * grumos) * lejania;
}

QImage galaxia()
{
    constexpr int ancho = 800;
    constexpr int alto = 600;
    Lienzo lienzo(ancho, alto);
    for (int y = 0; y < alto; ++y) {
        for (int x = 0; x < ancho; ++x) {
            const double v = brilloBanda(x, y) * 85.0;
            const double tinte = ruido(x / 80.0, y / 80.0, 51, 2);
            lienzo.sumar(x, y, v * (1.0 + 0.12 * tinte), v * 0.92, v * (1.1 - 0.35 * tinte));
        }
    }
    Azar azar(1977);
    for (int n = 0; n < 30000; ++n) {
        const double x = azar.entre(-3, ancho + 3);
        const double y = azar.entre(-3, alto + 3);
        // Far more stars where the band lies.
        if (azar.real() > 0.18 + 0.82 * std::min(1.0, brilloBanda(x, y) * 1.4))
            continue;
        // A heavy-tailed peak: u = 0 gives 6 and u = 0.9 gives 6 · 10^0.75 ≈ 33.7. The few extreme
        // draws are capped at 1200.
        const double pico = std::min(1200.0, 6.0 * std::pow(1.0 - azar.real(), -0.75));
        const double temperatura = azar.real();
        double cr = 1.0, cg = 1.0, cb = 1.0;
        if (temperatura < 0.25) {
            cr = 0.72; cg = 0.84; cb = 1.0;
        } else if (temperatura > 0.85) {
            cr = 1.0; cg = 0.78; cb = 0.5;
        } else if (temperatura > 0.65) {
            cr = 1.0; cg = 0.94; cb = 0.78;
        }
        // Brighter stars get wider cores: a peak of 6 gives sigma 0.42, and 600 gives 0.86. Peaks
        // over 300 use a 19 × 19 kernel so the glow tail fits.
        const double sigma = 0.42 + 0.22 * std::log10(pico / 6.0);
        const int radio = pico > 300 ? 9 : 3;
        for (int j = -radio; j <= radio; ++j) {
            for (int i = -radio; i <= radio; ++i) {
                const int px = int(std::floor(x)) + i;
                const int py = int(std::floor(y)) + j;
                const double d2 = std::pow(px + 0.5 - x, 2) + std::pow(py + 0.5 - y, 2);
                // A Gaussian core plus a faint exponential glow at 2 % of the peak with a
                // 2.2-pixel scale.
                const double v = pico * (std::exp(-d2 / (2 * sigma * sigma)) + 0.02 * std::exp(-std::sqrt(d2) / 2.2));
                lienzo.sumar(px, py, v * cr, v * cg, v * cb);
            }
        }
    }
    QImage imagen(ancho, alto, QImage::Format_RGB32);
    for (int y = 0; y < alto; ++y) {
        for (int x = 0; x < ancho; ++x) {
            const size_t i = size_t(y) * ancho + x;
            const double grano = (azar.real() - 0.5) * 3.0;
            // 255 · (1 − e^(−v/255)) approaches 255 smoothly, so v = 255 maps to about 161 and
            // even a 1200 peak stays below white before grain. The grain adds ±1.5.
            auto tono = [grano](double v) { return canal(255.0 * (1.0 - std::exp(-v / 255.0)) + grano); };
            imagen.setPixel(x, y, qRgb(tono(lienzo.r[i]), tono(lienzo.g[i]), tono(lienzo.b[i])));
        }
    }
    return imagen;
}

// Builds a linear gradient from a list of (position, colour) stops.
QLinearGradient degradado(QPointF desde, QPointF hasta, std::initializer_list<std::pair<double, QColor>> paradas)
{
    QLinearGradient g(desde, hasta);
    for (const auto &parada : paradas)
        g.setColorAt(parada.first, parada.second);
    return g;
}

// A rolled paper end centred on y: a 145 × 14 shaded bar from x 16 to 161, with an oval cap and a
// darker hole at each end.
void rollo(QPainter &p, double y)
{
    p.setPen(QPen(QColor(150, 150, 140), 1));
    p.setBrush(degradado(QPointF(0, y - 7), QPointF(0, y + 7),
                         {{0, QColor(200, 200, 190)}, {0.35, QColor(255, 255, 250)}, {1, QColor(170, 170, 160)}}));
    p.drawRoundedRect(QRectF(16, y - 7, 145, 14), 6, 6);
    for (double x : {14.0, 155.0}) {
        p.setBrush(QColor(215, 215, 205));
        p.drawEllipse(QRectF(x, y - 7, 8, 14));
        p.setBrush(QColor(185, 185, 175));
        p.drawEllipse(QRectF(x + 2, y - 3.5, 4, 7));
    }
}

void certificado(QPainter &p)
{
    // The shadow, the paper and its two rolled ends.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 90, 90, 140));
    p.drawRoundedRect(QRectF(24, 24, 142, 176), 6, 6);
    p.setBrush(degradado(QPointF(20, 0), QPointF(158, 0),
                         {{0, QColor(235, 235, 228)}, {0.2, QColor(252, 252, 248)}, {1, QColor(225, 225, 218)}}));
    p.drawRect(QRectF(20, 18, 138, 170));
    rollo(p, 16);
    rollo(p, 190);

    // The lines of writing.
    p.setPen(QPen(QColor(70, 90, 140), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(52, 36), QPointF(126, 36));
    p.setPen(QPen(QColor(150, 150, 150), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(36, 46), QPointF(142, 46));
    p.drawLine(QPointF(44, 52), QPointF(134, 52));
    p.drawLine(QPointF(34, 150), QPointF(100, 150));
    p.drawLine(QPointF(34, 158), QPointF(92, 158));
    p.drawLine(QPointF(34, 166), QPointF(104, 166));

    // The trophy cup.
    const QLinearGradient oro = degradado(QPointF(62, 0), QPointF(116, 0),
        {{0, QColor(200, 95, 0)}, {0.3, QColor(255, 190, 80)}, {0.55, QColor(250, 140, 20)}, {1, QColor(170, 75, 0)}});
    p.setPen(QPen(QColor(150, 70, 0), 4.5, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Arc angles are in sixteenths of a degree. The left handle sweeps 180° from 12 o'clock
    // through 9, and the right one from 6 o'clock through 3. Each handle is drawn twice, thick and
    // dark and then thin and bright, to leave an outline.
    p.drawArc(QRectF(54, 68, 20, 26), 90 * 16, 180 * 16);
    p.drawArc(QRectF(104, 68, 20, 26), -90 * 16, 180 * 16);
    p.setPen(QPen(QColor(250, 150, 30), 2.5, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRectF(54, 68, 20, 26), 90 * 16, 180 * 16);
    p.drawArc(QRectF(104, 68, 20, 26), -90 * 16, 180 * 16);
    QPainterPath copa;
    copa.moveTo(64, 64);
    copa.lineTo(114, 64);
    copa.cubicTo(114, 95, 104, 108, 89, 110);
    copa.cubicTo(74, 108, 64, 95, 64, 64);
    p.setPen(QPen(QColor(140, 65, 0), 1.2));
    p.setBrush(oro);
    p.drawPath(copa);
    p.setBrush(QColor(180, 85, 0));
    p.drawEllipse(QRectF(64, 60, 50, 8));
    p.setBrush(oro);
    p.drawRect(QRectF(85, 109, 8, 12));
    p.drawRoundedRect(QRectF(73, 120, 32, 6), 2, 2);
    p.drawRect(QRectF(68, 126, 42, 10));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 235, 180, 200));
    p.drawEllipse(QRectF(72, 70, 6, 24));

    // The prize rosette at the lower right corner, its ribbons hanging below.
    const QPointF centro(136, 168);
    p.setPen(QPen(QColor(120, 0, 0), 1));
    // lado takes −1 and 1, mirroring one ribbon shape to each side of the centre.
    for (int lado = -1; lado <= 1; lado += 2) {
        QPainterPath cinta;
        cinta.moveTo(centro + QPointF(lado * 3, 0));
        cinta.lineTo(centro + QPointF(lado * 16, 34));
        cinta.lineTo(centro + QPointF(lado * 11, 30));
        cinta.lineTo(centro + QPointF(lado * 7, 36));
        cinta.lineTo(centro + QPointF(lado * -4, 4));
        cinta.closeSubpath();
        p.setBrush(QColor(210, 20, 20));
        p.drawPath(cinta);
    }
    QPainterPath petalos;
    // Thirty-three points stepping π/16 trace a full circle, with k = 32 repeating k = 0. The
    // radius alternates between 19.5 and 15, which gives a 16-pointed rosette.
    for (int k = 0; k <= 32; ++k) {
        const double a = k * pi / 16.0;
        const double radio = k % 2 ? 15.0 : 19.5;
        const QPointF punto = centro + QPointF(radio * std::cos(a), radio * std::sin(a));
        if (k == 0)
            petalos.moveTo(punto);
        else
            petalos.lineTo(punto);
    }
    p.setPen(QPen(QColor(170, 130, 0), 1));
    p.setBrush(QColor(255, 215, 40));
    p.drawPath(petalos);
    QRadialGradient rojoBrillante(centro - QPointF(4, 4), 14);
    rojoBrillante.setColorAt(0, QColor(255, 90, 80));
    rojoBrillante.setColorAt(1, QColor(180, 0, 0));
    p.setPen(QPen(QColor(120, 0, 0), 1));
    p.setBrush(rojoBrillante);
    p.drawEllipse(centro, 12, 12);
    p.setPen(QPen(QColor(255, 215, 40), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centro, 8, 8);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 230, 90));
    p.drawEllipse(centro, 4.5, 4.5);
}

} // namespace

void generarFotografias(const QString &carpeta)
{
    guardar(ondas(), carpeta, "presentacion.jpg", 92);
    guardar(galaxia(), carpeta, "acercade_fondo.jpg", 88);
    const QImage felicidades = dibujoColor(177, 209, QColor(64, 128, 128), certificado);
    // Converted to a format without alpha before it is saved as PNG.
    guardar(felicidades.convertToFormat(QImage::Format_RGB888), carpeta, "felicidades.png");
}

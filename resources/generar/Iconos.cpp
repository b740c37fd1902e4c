/*
 * Draws the program's icons and button pictures with QPainter, one function per picture, all in a
 * 32-unit coordinate space. Each drawing is passed to icono16 along with a size, and the result is
 * written by guardar. Most colours come from the palette constants defined at the top, and a few
 * drawings add their own shades. The atom is rendered as ten frames that differ only in the
 * electrons' phase. The smiley is drawn at 32 and at 16, and its stroke widths depend on which
 * size it is drawn for.
 */
#include "Iconos.h"

#include "Pintura.h"

#include <QPainterPath>

#include <cmath>
#include <complex>

namespace {

constexpr double pi = 3.14159265358979323846;

// Standard palette colours by name, so that the drawings speak of what they use.
const QColor negro(0, 0, 0);
const QColor granate(128, 0, 0);
const QColor oliva(128, 128, 0);
const QColor marino(0, 0, 128);
const QColor verdeAzulado(0, 128, 128);
const QColor plata(192, 192, 192);
const QColor gris(128, 128, 128);
const QColor rojo(255, 0, 0);
const QColor verde(0, 255, 0);
const QColor amarillo(255, 255, 0);
const QColor azul(0, 0, 255);
const QColor magenta(255, 0, 255);
const QColor cian(0, 255, 255);
const QColor blanco(255, 255, 255);

// Every stroke built here has round caps and round joins.
QPen trazo(const QColor &color, double ancho)
{
    return QPen(color, ancho, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Letters of a 3 x 5 pixel font, one string per row.
void letra(QPainter &p, double x, double y, const char *const filas[5], const QColor &color)
{
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    for (int fila = 0; fila < 5; ++fila) {
        for (int col = 0; filas[fila][col] != '\0'; ++col) {
            if (filas[fila][col] == '#')
                p.drawRect(QRectF(x + col, y + fila, 1, 1));
        }
    }
}

const char *const letraGrado[5] = {"##", "##", "  ", "  ", "  "};
const char *const letraF[5] = {"###", "#  ", "## ", "#  ", "#  "};
const char *const letraC[5] = {" ##", "#  ", "#  ", "#  ", " ##"};

// Escape-time rendering of 128 × 128 samples, drawn scaled into 32 × 32. The view is centred on
// −0.70 and 2.75 wide, so column 0 samples about −2.06 and column 127 about 0.66.
void mandelbrot(QPainter &p)
{
    constexpr int lado = 128;
    QImage imagen(lado, lado, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < lado; ++y) {
        for (int x = 0; x < lado; ++x) {
            const std::complex<double> c(-0.70 + (x + 0.5 - lado / 2.0) * 2.75 / lado,
                                         (y + 0.5 - lado / 2.0) * 2.75 / lado);
            std::complex<double> z;
            int n = 0;
            // Stops when |z| exceeds 2 or after 80 steps. Points that never escape are black, and
            // those escaping in fewer than 4 steps stay transparent.
            while (n < 80 && std::norm(z) <= 4.0) {
                z = z * z + c;
                ++n;
            }
            QRgb color = qRgba(0, 0, 0, 0);
            if (n >= 80)
                color = qRgb(0, 0, 0);
            else if (n >= 9)
                color = granate.rgb();
            else if (n >= 7)
                color = verde.rgb();
            else if (n >= 6)
                color = amarillo.rgb();
            else if (n >= 4)
                color = rojo.rgb();
            imagen.setPixel(x, y, color);
        }
    }
    p.drawImage(QRectF(0, 0, 32, 32), imagen);
}

void vasija(QPainter &p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(marino);
    p.drawRect(QRectF(0, 0, 32, 32));
    // Two bulbs joined by a neck: the lower one holds red liquid, the upper one yellow.
    QPainterPath vidrio;
    // Ellipses and rectangles overlap. Winding fill followed by simplified merges them into one
    // outline that serves as fill, clip and border.
    vidrio.addEllipse(QPointF(16, 22.5), 8.5, 7.5);
    vidrio.addEllipse(QPointF(16, 10.5), 5.5, 5);
    vidrio.addRect(QRectF(14, 13, 4, 4));
    vidrio.addRect(QRectF(14.2, 1.5, 3.6, 5));
    vidrio.setFillRule(Qt::WindingFill);
    p.setBrush(verdeAzulado);
    p.drawPath(vidrio.simplified());
    p.save();
    p.setClipPath(vidrio.simplified());
    p.setBrush(rojo);
    p.drawRect(QRectF(0, 21, 32, 11));
    p.setBrush(amarillo);
    p.drawRect(QRectF(0, 10, 32, 3.5));
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.setPen(trazo(verde, 1.2));
    p.drawPath(vidrio.simplified());
    p.setPen(trazo(blanco, 1.0));
    p.drawArc(QRectF(10, 17, 8, 8), 100 * 16, 70 * 16);
    p.drawArc(QRectF(12.5, 7, 5, 5), 100 * 16, 70 * 16);
}

void atomo(QPainter &p, int fotograma)
{
    const double giros[3] = {0.0, 60.0, 120.0};
    const QColor electrones[3] = {cian, amarillo, rojo};
    // fotograma runs from 1 to 10 and each frame advances the phase by 36°, so an eleventh frame
    // would repeat frame 1 and the loop of frames closes.
    const double paso = 2.0 * pi * (fotograma - 1) / 10.0;
    struct Electron {
        QPointF lugar;
        bool detras;
        QColor color;
    };
    Electron e[3];
    for (int i = 0; i < 3; ++i) {
        const double t = paso + i * 2.0 * pi / 3.0;
        const double a = 14.0;
        const double b = 5.0;
        const double g = giros[i] * pi / 180.0;
        const double x = a * std::cos(t);
        const double y = b * std::sin(t);
        // Each electron sits on an ellipse with semi-axes 14 and 5, rotated by 0°, 60° or 120°,
        // and the three are spaced 120° apart in phase. Electrons with sin t < 0 count as behind
        // the nucleus.
        e[i] = {QPointF(16 + x * std::cos(g) - y * std::sin(g), 16 + x * std::sin(g) + y * std::cos(g)),
                std::sin(t) < 0, electrones[i]};
    }
    auto dibujaElectrones = [&](bool detras) {
        for (const Electron &el : e) {
            if (el.detras == detras) {
                p.setPen(trazo(negro, 0.6));
                p.setBrush(el.color);
                p.drawEllipse(el.lugar, 2.5, 2.5);
            }
        }
    };
    p.setBrush(Qt::NoBrush);
    p.setPen(trazo(azul, 1.1));
    for (double giro : giros) {
        p.save();
        p.translate(16, 16);
        p.rotate(giro);
        // The painter's rotation uses the same matrix as the electron formula above, so every
        // electron lies on its drawn orbit.
        p.drawEllipse(QPointF(0, 0), 14.0, 5.0);
        p.restore();
    }
    // Drawing order gives the depth: back electrons first, then the five nucleus balls, then front
    // electrons.
    dibujaElectrones(true);
    const QPointF nucleo[5] = {{13.6, 14.2}, {18.4, 17.8}, {18.2, 14}, {13.8, 18}, {16, 16}};
    const QColor colores[5] = {rojo, rojo, marino, marino, rojo};
    p.setPen(trazo(negro, 0.5));
    for (int i = 0; i < 5; ++i) {
        p.setBrush(colores[i]);
        p.drawEllipse(nucleo[i], 2.6, 2.6);
    }
    dibujaElectrones(false);
}

void calculadora(QPainter &p)
{
    p.setPen(trazo(negro, 1));
    p.setBrush(gris);
    p.drawRoundedRect(QRectF(6.5, 2.5, 19, 27), 2, 2);
    p.setPen(Qt::NoPen);
    p.setBrush(plata);
    p.drawRoundedRect(QRectF(7.5, 3.5, 16, 25), 1.5, 1.5);
    p.setPen(trazo(negro, 1));
    p.setBrush(verdeAzulado);
    p.drawRect(QRectF(9.5, 5.5, 13, 5));
    p.setPen(Qt::NoPen);
    p.setBrush(verde);
    // Three green dots on the display at x 14, 17 and 20.
    for (int d = 0; d < 3; ++d)
        p.drawRect(QRectF(14 + d * 3, 7, 2, 2));
    for (int fila = 0; fila < 4; ++fila) {
        for (int col = 0; col < 4; ++col) {
            QColor tecla = negro;
            if (col == 3)
                tecla = fila == 3 ? rojo : azul;
            p.setBrush(tecla);
            // A 4 × 4 keypad on a 3.75-unit pitch. Keys are black, except that the right column is
            // blue with a red bottom key.
            p.drawRect(QRectF(9 + col * 3.75, 13 + fila * 3.75, 2.5, 2.5));
        }
    }
}

void lapiz(QPainter &p)
{
    // The scribble, already half rubbed out on its left part.
    QPainterPath garabato;
    garabato.moveTo(3, 26);
    for (int i = 0; i < 6; ++i)
        garabato.cubicTo(5 + i * 4, 18, 6 + i * 4, 32, 8 + i * 4, 24);
    p.setBrush(Qt::NoBrush);
    p.setPen(trazo(negro, 1.4));
    p.save();
    // The scribble is drawn black right of x = 13 and grey left of x = 10, so the stretch between
    // 10 and 13 is left blank.
    p.setClipRect(QRectF(13, 0, 32, 32));
    p.drawPath(garabato);
    p.restore();
    p.setPen(trazo(gris, 1.0));
    p.save();
    p.setClipRect(QRectF(0, 0, 10, 32));
    p.drawPath(garabato);
    p.restore();
    // The pencil, tip up to the right, eraser down on the scribble.
    p.save();
    // The pencil is built along the x axis, from the eraser at −2 to the point at 27, then rotated
    // 50° counter-clockwise about (12, 23).
    p.translate(12, 23);
    p.rotate(-50);
    p.setPen(trazo(negro, 0.8));
    p.setBrush(magenta);
    p.drawRoundedRect(QRectF(-2, -3, 5, 6), 1.2, 1.2);
    p.setBrush(plata);
    p.drawRect(QRectF(2.5, -3, 3, 6));
    p.setBrush(amarillo);
    p.drawRect(QRectF(5.5, -3, 15, 6));
    p.setPen(trazo(oliva, 0.7));
    p.drawLine(QPointF(6, 0), QPointF(20, 0));
    p.setPen(trazo(negro, 0.8));
    QPainterPath punta;
    punta.moveTo(20.5, -3);
    punta.lineTo(27, 0);
    punta.lineTo(20.5, 3);
    punta.closeSubpath();
    p.setBrush(QColor(255, 220, 160));
    p.drawPath(punta);
    p.setBrush(negro);
    p.drawEllipse(QPointF(26, 0), 1, 1);
    p.restore();
}

void informacion(QPainter &p)
{
    QPainterPath i;
    i.addEllipse(QPointF(16, 6), 3.6, 3.6);
    i.moveTo(11, 12);
    i.lineTo(18.5, 12);
    i.lineTo(18.5, 26);
    i.lineTo(21, 26);
    i.lineTo(21, 29.5);
    i.lineTo(11, 29.5);
    i.lineTo(11, 26);
    i.lineTo(13.5, 26);
    i.lineTo(13.5, 15.5);
    i.lineTo(11, 15.5);
    i.closeSubpath();
    // The dot and the body form one path; winding fill and simplified turn them into a single
    // outline. The cyan shapes afterwards are highlights.
    i.setFillRule(Qt::WindingFill);
    p.setPen(trazo(marino, 1.2));
    p.setBrush(azul);
    p.drawPath(i.simplified());
    p.setPen(Qt::NoPen);
    p.setBrush(cian);
    p.drawEllipse(QPointF(14.8, 4.8), 1.1, 1.1);
    p.drawRect(QRectF(14.5, 14, 1.5, 11));
}

void molecula(QPainter &p)
{
    // Each bond is drawn twice, wide black and then narrow silver, so the silver line gets a black
    // edge.
    p.setPen(trazo(negro, 2.6));
    p.drawLine(QPointF(16, 14), QPointF(6.5, 23));
    p.drawLine(QPointF(16, 14), QPointF(25.5, 23));
    p.setPen(trazo(plata, 1.4));
    p.drawLine(QPointF(16, 14), QPointF(6.5, 23));
    p.drawLine(QPointF(16, 14), QPointF(25.5, 23));
    p.setPen(trazo(negro, 0.8));
    p.setBrush(blanco);
    p.drawEllipse(QPointF(6.5, 23), 5, 5);
    p.drawEllipse(QPointF(25.5, 23), 5, 5);
    p.setBrush(rojo);
    p.drawEllipse(QPointF(16, 13), 8.5, 8.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 170, 170));
    p.drawEllipse(QPointF(13, 10), 2.5, 2.5);
    p.setBrush(plata);
    p.drawEllipse(QPointF(4.8, 21.3), 1.5, 1.5);
    p.drawEllipse(QPointF(23.8, 21.3), 1.5, 1.5);
}

void radiacion(QPainter &p)
{
    p.setPen(trazo(rojo, 2.2));
    p.setBrush(blanco);
    p.drawEllipse(QPointF(16, 16), 14.5, 14.5);
    p.setPen(Qt::NoPen);
    p.setBrush(rojo);
    for (int k = 0; k < 3; ++k) {
        QPainterPath hoja;
        // Blades start at 60°, 180° and 300° and are each 60° wide; Qt angles run
        // counter-clockwise from 3 o'clock, so blade 0 points straight up. Each blade follows the
        // outer arc out and the inner arc back.
        const double inicio = 90.0 + k * 120.0 - 30.0;
        hoja.arcMoveTo(QRectF(16 - 11, 16 - 11, 22, 22), inicio);
        hoja.arcTo(QRectF(16 - 11, 16 - 11, 22, 22), inicio, 60);
        hoja.arcTo(QRectF(16 - 3.8, 16 - 3.8, 7.6, 7.6), inicio + 60, -60);
        hoja.closeSubpath();
        p.drawPath(hoja);
    }
    p.drawEllipse(QPointF(16, 16), 2.3, 2.3);
}

// A thermometer with a red column, its bulb at (x, yBulbo).
void termometroVertical(QPainter &p, double x, double arriba, double yBulbo, double nivel)
{
    p.setPen(trazo(negro, 0.9));
    p.setBrush(blanco);
    p.drawRoundedRect(QRectF(x - 2.5, arriba, 5, yBulbo - arriba), 2.5, 2.5);
    p.setBrush(rojo);
    p.drawEllipse(QPointF(x, yBulbo), 3.6, 3.6);
    p.setPen(Qt::NoPen);
    p.drawRect(QRectF(x - 1, nivel, 2, yBulbo - nivel));
}

void termometro(QPainter &p)
{
    termometroVertical(p, 16, 2.5, 26.5, 11);
    p.setPen(trazo(negro, 0.8));
    for (int k = 0; k < 6; ++k) {
        const double y = 6 + k * 3;
        // Six ticks 3 units apart from y 6 to 21, alternately long and short. The right-hand ticks
        // sit 1.5 units lower.
        p.drawLine(QPointF(k % 2 ? 11.5 : 10, y), QPointF(13, y));
        p.drawLine(QPointF(19, y + 1.5), QPointF(k % 2 ? 20.5 : 22, y + 1.5));
    }
    // °F in blue on the left and °C in red on the right, in the 3 × 5 letters at one unit per
    // pixel.
    letra(p, 2, 2, letraGrado, azul);
    letra(p, 5, 2, letraF, azul);
    letra(p, 23, 2, letraGrado, rojo);
    letra(p, 26, 2, letraC, rojo);
}

void bano(QPainter &p)
{
    // A beaker of water with a thermometer standing in it.
    QPainterPath vaso;
    vaso.moveTo(4, 12);
    vaso.lineTo(5.5, 29.5);
    vaso.lineTo(26.5, 29.5);
    vaso.lineTo(28, 12);
    p.setPen(Qt::NoPen);
    p.setBrush(azul);
    p.drawPolygon(QPolygonF({QPointF(4.6, 18), QPointF(27.4, 18), QPointF(26.5, 29.5), QPointF(5.5, 29.5)}));
    p.setBrush(cian);
    p.drawRect(QRectF(4.6, 18, 22.8, 1.5));
    termometroVertical(p, 17, 1.5, 24.5, 9);
    p.setBrush(azul);
    p.setPen(Qt::NoPen);
    // Repaints a strip of water across the thermometer's tube just below the surface. The beaker's
    // outline follows and is left open at the top.
    p.drawRect(QRectF(12, 19.5, 10, 1));
    p.setPen(trazo(negro, 1.1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(vaso);
    p.setPen(trazo(blanco, 0.9));
    p.drawLine(QPointF(7, 14), QPointF(7.8, 26));
}

void globo(QPainter &p)
{
    QPainterPath envoltura;
    envoltura.moveTo(16, 1.5);
    envoltura.cubicTo(31, 1.5, 31, 14, 20.5, 22);
    envoltura.lineTo(11.5, 22);
    envoltura.cubicTo(1, 14, 1, 1.5, 16, 1.5);
    p.save();
    p.setClipPath(envoltura);
    p.setPen(Qt::NoPen);
    const QColor gajos[6] = {azul, rojo, amarillo, verde, rojo, azul};
    // Six gores between seven edges. Each gore's control points mirror its edge about x = 16 at
    // twice the spread, so edge 7.5 bends out to −1. The bottoms close in to 35 % of that spread
    // at y = 23.
    const double bordes[7] = {0, 7.5, 11.5, 14.5, 17.5, 20.5, 24.5};
    for (int k = 0; k < 6; ++k) {
        p.setBrush(gajos[k]);
        QPainterPath gajo;
        gajo.moveTo(16, 0);
        gajo.cubicTo(bordes[k] * 2 - 16, 6, bordes[k] * 2 - 16, 14, 16 + (bordes[k] - 16) * 0.35, 23);
        gajo.lineTo(16 + (bordes[k + 1] - 16) * 0.35, 23);
        gajo.cubicTo(bordes[k + 1] * 2 - 16, 14, bordes[k + 1] * 2 - 16, 6, 16, 0);
        p.drawPath(gajo);
    }
    // Inside the envelope clip, everything left of 7.5 and right of 24.5 is painted blue.
    p.setBrush(azul);
    p.drawRect(QRectF(24.5, 0, 10, 32));
    p.drawRect(QRectF(-2, 0, 9.5, 32));
    p.restore();
    p.setPen(trazo(negro, 0.9));
    p.setBrush(Qt::NoBrush);
    p.drawPath(envoltura);
    p.setPen(trazo(negro, 0.7));
    p.drawLine(QPointF(12, 22), QPointF(13.5, 26));
    p.drawLine(QPointF(20, 22), QPointF(18.5, 26));
    p.setPen(trazo(negro, 0.8));
    p.setBrush(QColor(160, 80, 0));
    p.drawRect(QRectF(13, 26, 6, 4.5));
}

void matraz(QPainter &p)
{
    // A volumetric flask filled with a blue solution up to its mark.
    QPainterPath vidrio;
    vidrio.addEllipse(QPointF(16, 22), 9, 8.5);
    vidrio.addRect(QRectF(13.8, 2, 4.4, 14));
    vidrio.setFillRule(Qt::WindingFill);
    const QPainterPath forma = vidrio.simplified();
    p.setPen(Qt::NoPen);
    p.setBrush(blanco);
    p.drawPath(forma);
    p.save();
    // The clip keeps the blue solution and the cyan highlight inside the flask's merged outline.
    p.setClipPath(forma);
    p.setBrush(azul);
    p.drawRect(QRectF(0, 9, 32, 24));
    p.setBrush(cian);
    p.drawEllipse(QPointF(12.5, 19), 2.2, 3);
    p.restore();
    p.setPen(trazo(negro, 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(forma);
    p.drawLine(QPointF(13, 7), QPointF(19, 7));
    p.setBrush(gris);
    p.drawRect(QRectF(13, 0.5, 6, 2));
}

void cronometro(QPainter &p)
{
    p.setPen(trazo(negro, 0.8));
    p.setBrush(plata);
    p.drawRect(QRectF(14, 1, 4, 3.5));
    p.drawRect(QRectF(12.5, 0.5, 7, 1.5));
    p.save();
    p.translate(16, 18);
    p.rotate(40);
    p.drawRect(QRectF(-1.5, -15.5, 3, 3));
    p.restore();
    p.setPen(trazo(negro, 1.6));
    p.setBrush(blanco);
    p.drawEllipse(QPointF(16, 18), 12.5, 12.5);
    p.setPen(trazo(rojo, 1.3));
    for (int k = 0; k < 12; ++k) {
        const double a = k * pi / 6.0;
        // Ticks every 30°. Every third tick starts at radius 7.5 instead of 9, so the four quarter
        // ticks are 3 units long against 1.5.
        const double largo = k % 3 == 0 ? 7.5 : 9.0;
        p.drawLine(QPointF(16 + largo * std::sin(a), 18 - largo * std::cos(a)),
                   QPointF(16 + 10.5 * std::sin(a), 18 - 10.5 * std::cos(a)));
    }
    p.setPen(trazo(negro, 1.5));
    p.drawLine(QPointF(16, 18), QPointF(16 + 7.5 * std::sin(1.1), 18 - 7.5 * std::cos(1.1)));
    p.setPen(trazo(negro, 1.1));
    p.drawLine(QPointF(16, 18), QPointF(16 - 5.0, 18 + 2.0));
    p.setPen(Qt::NoPen);
    p.setBrush(negro);
    p.drawEllipse(QPointF(16, 18), 1.5, 1.5);
}

void carita(QPainter &p, double lado)
{
    // The drawing keeps its 32-unit coordinates and the painter scales it to lado. Below 20 the
    // pens are thicker, so at 16 a 2.0 stroke lands as 1 pixel.
    p.scale(lado / 32.0, lado / 32.0);
    p.setPen(trazo(negro, lado < 20 ? 2.0 : 1.3));
    p.setBrush(amarillo);
    p.drawEllipse(QPointF(16, 16), 14.5, 14.5);
    p.setPen(Qt::NoPen);
    p.setBrush(negro);
    p.drawEllipse(QPointF(11, 12), 2.3, 3.2);
    p.drawEllipse(QPointF(21, 12), 2.3, 3.2);
    p.setPen(trazo(negro, lado < 20 ? 2.8 : 2.0));
    p.setBrush(Qt::NoBrush);
    // Arc from 200° sweeping 140°, across the bottom of the box for the smile.
    p.drawArc(QRectF(8, 8, 16, 15), 200 * 16, 140 * 16);
}

} // namespace

void generarIconos(const QString &carpeta)
{
    guardar(icono16(32, mandelbrot), carpeta, "icono_programa.png");
    guardar(icono16(32, vasija), carpeta, "icono_acercade.png");
    // Ten atom frames saved as atomo01.png … atomo10.png, numbers zero-padded to two digits.
    for (int k = 1; k <= 10; ++k)
        guardar(icono16(32, [k](QPainter &p) { atomo(p, k); }), carpeta,
                QString("atomo%1.png").arg(k, 2, 10, QChar('0')));
    guardar(icono16(32, calculadora), carpeta, "boton_calcular.png");
    guardar(icono16(32, lapiz), carpeta, "boton_borrar.png");
    guardar(icono16(32, informacion), carpeta, "boton_informacion.png");
    guardar(icono16(32, molecula), carpeta, "icono_calculadora_molar.png");
    guardar(icono16(32, radiacion), carpeta, "senal_radiacion.png");
    guardar(icono16(32, termometro), carpeta, "termometro.png");
    guardar(icono16(32, bano), carpeta, "termometro_bano.png");
    guardar(icono16(32, globo), carpeta, "globo.png");
    guardar(icono16(32, matraz), carpeta, "matraz.png");
    guardar(icono16(32, cronometro), carpeta, "cronometro.png");
    guardar(icono16(32, [](QPainter &p) { carita(p, 32); }), carpeta, "icono_felicidades.png");
    // The same face drawn for a 16-unit icon, using the thicker strokes of carita's small branch.
    guardar(icono16(16, [](QPainter &p) { carita(p, 16); }), carpeta, "icono_felicidades_16.png");
}

/*
 * Builds the about box: two labels, ten hidden atom frames stacked at one spot, and a timer
 * started on load. Each tick advances the shared frame counter and makes only that frame visible.
 */
#include "shell/FormAcercaDe.h"

#include "platform/Colores.h"
#include "platform/Fuentes.h"

FormAcercaDe::FormAcercaDe()
{
    setWindowTitle(QStringLiteral(" Acerca de ") + NombreProducto);
    setWindowIcon(QIcon(QStringLiteral(":/resources/icono_acercade.png")));
    ponerBorde(Borde::FijoSimple);
    ponerTamanoCliente(6735, 3795);
    ponerImagen(QPixmap(QStringLiteral(":/resources/acercade_fondo.jpg")));

    Label1 = EtiquetaConAspecto(
        this, QStringLiteral("Label1"), {1500, 1140, 1695, 495}, NombreProducto,
        {Fuente(QStringLiteral("Times New Roman"), 18, true), Qt::AlignRight, ColorDiseno(0x00FFFF80)});
    Label2 =
        EtiquetaConAspecto(this, QStringLiteral("Label2"), {3420, 1140, 1695, 375}, QStringLiteral("versión 2.0"),
                           {Fuente(QStringLiteral("Comic Sans MS"), 14.25), Qt::AlignLeft, ColorDiseno(0x0080FFFF)});

    for (int k = 1; k <= 10; ++k) {
        // Names are zero-padded to two digits, from atomo01.png to atomo10.png.
        const QPixmap fotograma(QStringLiteral(":/resources/atomo%1.png").arg(k, 2, 10, QLatin1Char('0')));
        Imagen *imagen = new Imagen(this, QStringLiteral("Image%1").arg(k), {2940, 1800, 480, 480}, fotograma);
        imagen->hide();
        imagenes[k - 1] = imagen;
    }
    Timer2 = new Temporizador(this, QStringLiteral("Timer2"));

    connect(Timer2, &Temporizador::Timer, this, &FormAcercaDe::Timer2_Timer);
}

void FormAcercaDe::Form_Load()
{
    Timer2->ponerIntervalo(150);
}

void FormAcercaDe::Timer2_Timer()
{
    // After frame 10 shows, the counter returns to 0, so the next tick shows frame 1 again.
    ++v.Fotograma;
    if (v.Fotograma >= 1 && v.Fotograma <= 10) {
        for (int k = 1; k <= 10; ++k)
            imagenes[k - 1]->setVisible(k == v.Fotograma);
    }
    if (v.Fotograma == 10)
        v.Fotograma = 0;
}

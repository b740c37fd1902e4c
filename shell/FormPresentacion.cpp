/*
 * Builds the borderless splash window, left out of the taskbar, with the photograph and the
 * product name. Activation clips it to an ellipse. The timer's first tick, 1400 ms after load,
 * shows the main window and unloads the splash.
 */
#include "shell/FormPresentacion.h"

#include "platform/Colores.h"
#include "platform/Fuentes.h"
#include "shell/FormPrincipal.h"

#include <QRegion>

FormPresentacion::FormPresentacion()
{
    setWindowTitle(NombreProducto);
    ponerBorde(Borde::Ninguno);
    quitarDeBarraDeTareas();
    ponerTamanoCliente(6345, 4755);
    ponerFondo(ColorDiseno(0x00800000));
    ponerImagen(QPixmap(QStringLiteral(":/resources/presentacion.jpg")));

    Timer1 = new Temporizador(this, QStringLiteral("Timer1"));
    Label1 = EtiquetaConAspecto(this, QStringLiteral("Label1"), {1380, 1560, 3735, 1275}, NombreProducto,
                                {Fuente(QStringLiteral("Matisse ITC"), 48), Qt::AlignLeft, ColorDiseno(0x00FFFF00)});

    connect(Timer1, &Temporizador::Timer, this, &FormPresentacion::Timer1_Timer);
}

void FormPresentacion::Form_Load()
{
    Timer1->ponerIntervalo(1400);
}

// The ellipse inscribed in the window's own rectangle.
void FormPresentacion::Form_Activate()
{
    // Uses the window's size at each activation.
    setMask(QRegion(0, 0, width(), height(), QRegion::Ellipse));
}

void FormPresentacion::Timer1_Timer()
{
    FormPrincipal::Mostrar();
    descargar();
}

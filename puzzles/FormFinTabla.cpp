/*
 * The congratulation window holds one picture in a fixed-size client area and plays tada.wav from
 * the executable's folder at load. Form_Load runs before the window first shows, and the sound
 * plays to its end, so the window appears only after the sound.
 */
#include "puzzles/FormFinTabla.h"

#include "platform/Colores.h"
#include "platform/Controles.h"
#include "platform/Sonido.h"

#include <QCoreApplication>
#include <QDir>
#include <QIcon>

FormFinTabla::FormFinTabla()
{
    setWindowTitle(QStringLiteral("      ¡Felicidades!"));
    QIcon icono(QStringLiteral(":/resources/icono_felicidades.png"));
    icono.addFile(QStringLiteral(":/resources/icono_felicidades_16.png"));
    setWindowIcon(icono);
    ponerBorde(Borde::FijoSimple);
    ponerTamanoCliente(2670, 3120);
    ponerFondo(ColorDiseno(0x00808000));
    new Imagen(this, QStringLiteral("Image1"), {0, 0, 2655, 3135}, QPixmap(QStringLiteral(":/resources/felicidades.png")));
}

void FormFinTabla::Form_Load()
{
    PlayWave(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("tada.wav")));
}

void FormFinTabla::PlayWave(const QString &WaveFile)
{
    ReproducirSonido(WaveFile);
}

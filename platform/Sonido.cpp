#include "platform/Sonido.h"

#include <QCoreApplication>
#include <QFile>
#include <QSoundEffect>
#include <QUrl>

namespace {

ReproductorSonido &Reproductor()
{
    static ReproductorSonido reproductor;
    return reproductor;
}

// One effect per sound; it deletes itself when the sound ends or cannot be played.
void ReproducirEnAltavoz(const QString &archivo)
{
    auto *efecto = new QSoundEffect(QCoreApplication::instance());
    QObject::connect(efecto, &QSoundEffect::statusChanged, efecto, [efecto] {
        if (efecto->status() == QSoundEffect::Error)
            efecto->deleteLater();
    });
    QObject::connect(efecto, &QSoundEffect::playingChanged, efecto, [efecto] {
        if (!efecto->isPlaying())
            efecto->deleteLater();
    });
    efecto->setSource(QUrl::fromLocalFile(archivo));
    efecto->play();
}

} // namespace

void ReproducirSonido(const QString &archivo)
{
    if (!QFile(archivo).open(QIODevice::ReadOnly))
        return;
    if (Reproductor())
        Reproductor()(archivo);
    else if (QCoreApplication::instance())
        ReproducirEnAltavoz(archivo);
}

void PonerReproductorSonido(ReproductorSonido reproductor)
{
    Reproductor() = std::move(reproductor);
}

RegistroSonidos::RegistroSonidos()
{
    PonerReproductorSonido([this](const QString &archivo) { lista.append(archivo); });
}

RegistroSonidos::~RegistroSonidos()
{
    PonerReproductorSonido({});
}

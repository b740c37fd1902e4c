#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// Plays a wave file to its end without holding the program: the call returns at once and
// the sound goes on meanwhile. A file that cannot be opened plays nothing, silently; so does
// a machine without a sound device.
void ReproducirSonido(const QString &archivo);

// Replaces the loudspeaker (tests): the player receives each file that could be opened.
// An empty player brings the loudspeaker back.
using ReproductorSonido = std::function<void(const QString &archivo)>;
void PonerReproductorSonido(ReproductorSonido reproductor);

// Records the files played while it lives, instead of sounding them.
class RegistroSonidos
{
public:
    RegistroSonidos();
    ~RegistroSonidos();
    RegistroSonidos(const RegistroSonidos &) = delete;
    RegistroSonidos &operator=(const RegistroSonidos &) = delete;

    const QStringList &reproducidos() const { return lista; }

private:
    QStringList lista;
};

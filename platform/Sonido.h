#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// Plays a wave file to its end without holding the program: the call returns at once and
// the sound goes on meanwhile. A file that cannot be opened or read as a wave plays
// nothing, silently; so does a machine without a sound device.
void ReproducirSonido(const QString &archivo);

// The samples of a wave file: integer PCM of 8, 16 or 32 bits, or 32-bit floating point.
struct OndaPcm
{
    int frecuencia = 0;     // samples per second
    int canales = 0;
    int bits = 0;
    bool flotante = false;
    QByteArray muestras;    // interleaved, little-endian, whole frames only
};

// Reads the contents of a RIFF wave file; nothing when they are no such file or no
// sample is in them.
std::optional<OndaPcm> LeerOnda(const QByteArray &contenido);

// Replaces the loudspeaker (tests): the player receives each file that could be read.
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

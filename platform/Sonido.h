#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <memory>

struct sf_private_tag;

// Plays a wave file to its end while the program waits: windows go on painting and
// timers tick, but no window takes input or closes. The wait ends when the sound has
// ended, at the latest LimiteEspera(length) after the call or, once the server has taken
// the sound, after that. A file that cannot be opened or is no wave file, and a machine
// without a sound server or device, play nothing and return at once, silently.
void ReproducirSonido(const QString &archivo);

// The longest wait for a sound of that length: the length and two seconds, within the
// longest interval a timer takes.
std::chrono::milliseconds LimiteEspera(std::chrono::milliseconds duracion);

// Whether a file's first bytes are those of a wave: a RIFF or RF64 header of form WAVE.
bool EsCabeceraOnda(const QByteArray &primeros);

// A wave file opened for decoding: every encoding that libsndfile reads from a RIFF
// WAVE, extensible WAVE or RF64 file, given as interleaved 32-bit float samples.
class Onda
{
public:
    // Nothing when the file is missing, is no regular file (a FIFO, a device or a folder
    // is refused without waiting on it), does not begin as a wave, is refused by
    // libsndfile or holds no frame. Only files that begin as a wave reach libsndfile.
    static std::unique_ptr<Onda> Abrir(const QString &archivo);
    ~Onda();
    Onda(const Onda &) = delete;
    Onda &operator=(const Onda &) = delete;

    const QString &archivo() const { return ruta; }
    int frecuencia() const { return muestrasPorSegundo; }
    int canales() const { return numeroCanales; }
    qint64 cuadros() const { return numeroCuadros; }
    std::chrono::milliseconds duracion() const;

    // Decodes the next frames, at most `cuantos`, into `destino` (room for `cuantos`
    // times canales() samples); the number decoded, 0 at the end or on a fault. Samples
    // that are not finite (a float wave may hold NaN or infinity) come as silence.
    qint64 leer(float *destino, qint64 cuantos);

private:
    Onda(const QString &ruta, sf_private_tag *lector, int frecuencia, int canales, qint64 cuadros);

    QString ruta;
    sf_private_tag *lector;
    int muestrasPorSegundo;
    int numeroCanales;
    qint64 numeroCuadros;
};

// One sound as the program sees it while it plays, its signals emitted from the event
// loop: empezada() at most once, when the sound server has taken the sound, and
// terminada() once, when the sound has ended or could not play.
class Reproduccion : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
Q_SIGNALS:
    void empezada();
    void terminada();
};

// What sounds the waves: given an opened wave, starts playing it and returns its
// Reproduccion, which the player owns. The loudspeaker plays on a thread of its own
// through the PulseAudio server; a sound still playing when the program ends is stopped.
using ReproductorSonido = std::function<Reproduccion *(std::unique_ptr<Onda> onda)>;
Reproduccion *Altavoz(std::unique_ptr<Onda> onda);

// Replaces the loudspeaker (tests); an empty player brings it back.
void PonerReproductorSonido(ReproductorSonido reproductor);

// Records the files played while it lives, instead of sounding them; each sound ends at
// once.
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
    QObject sonidos;   // owns the Reproduccion of each file
};

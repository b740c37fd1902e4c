#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <memory>

struct sf_private_tag;

// Plays a wave file to its end while the program waits: windows go on painting and
// timers tick, but no window takes input or closes. The wait ends when the sound has
// ended, at the latest the file's length plus two seconds after it began. A file that
// cannot be opened or is no wave file, and a machine without a sound server or device,
// play nothing and return at once, silently.
void ReproducirSonido(const QString &archivo);

// A wave file opened for decoding: every encoding that libsndfile reads from a RIFF
// WAVE, extensible WAVE or RF64 file, given as interleaved 32-bit float samples.
class Onda
{
public:
    // Nothing when the file is missing, is no wave file, is refused or holds no frame.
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
    // times canales() samples); the number decoded, 0 at the end or on a fault.
    qint64 leer(float *destino, qint64 cuantos);

private:
    Onda(const QString &ruta, sf_private_tag *lector, int frecuencia, int canales, qint64 cuadros);

    QString ruta;
    sf_private_tag *lector;
    int muestrasPorSegundo;
    int numeroCanales;
    qint64 numeroCuadros;
};

// One sound as the program sees it while it plays: terminada() is emitted once, from the
// event loop, when the sound has ended or could not play.
class Reproduccion : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
Q_SIGNALS:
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

#include "platform/Sonido.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTimer>

#include <pulse/simple.h>
#include <sndfile.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <thread>
#include <vector>

namespace {

// Past the sound's own length, the time the server may take to start and finish it.
constexpr std::chrono::seconds MargenEspera(2);

// The target length of the server's buffer: a short sound such as tada.wav goes to the
// server whole, so that it plays at once and without gaps whether the sink was suspended
// or running; the server asks for more half a second at a time. With 0.25 to 2 seconds
// the sound came with gaps and ended up to two seconds late (README.md, development notes).
constexpr pa_usec_t MicrosegundosEnServidor = 3000000;
constexpr pa_usec_t MicrosegundosPorPeticion = 500000;

// A descriptor of the file when it is a regular file that begins as a wave, or -1. It is
// opened without waiting, so that a FIFO or a device is refused before anything reads it;
// O_NONBLOCK has no effect on a regular file.
int DescriptorDeOnda(const QString &archivo)
{
    const int descriptor = ::open(QFile::encodeName(archivo).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return -1;
    struct stat estado;
    QByteArray primeros(12, '\0');
    if (fstat(descriptor, &estado) != 0 || !S_ISREG(estado.st_mode)
        || pread(descriptor, primeros.data(), size_t(primeros.size()), 0) != primeros.size()
        || !EsCabeceraOnda(primeros)) {
        ::close(descriptor);
        return -1;
    }
    return descriptor;
}

// Decodes the wave and writes it to the server, a twentieth of a second at a time so that
// a stop is heard soon; calls alEmpezar once the server has taken the stream, and returns
// when the server has played it all, or at the first fault. A stop asked for once all is
// written waits for the end.
void Sonar(Onda &onda, const std::atomic<bool> &parar, const std::function<void()> &alEmpezar)
{
    if (onda.canales() > int(PA_CHANNELS_MAX))
        return;
    pa_sample_spec formato;
    formato.format = PA_SAMPLE_FLOAT32NE;
    formato.rate = uint32_t(onda.frecuencia());
    formato.channels = uint8_t(onda.canales());
    if (!pa_sample_spec_valid(&formato))
        return;
    pa_channel_map mapa;
    pa_channel_map_init_extend(&mapa, formato.channels, PA_CHANNEL_MAP_WAVEEX);
    const uint32_t porDefecto = uint32_t(-1);
    const pa_buffer_attr bufer{porDefecto, uint32_t(pa_usec_to_bytes(MicrosegundosEnServidor, &formato)),
                               porDefecto, uint32_t(pa_usec_to_bytes(MicrosegundosPorPeticion, &formato)),
                               porDefecto};
    const QByteArray nombre = QFileInfo(onda.archivo()).fileName().toUtf8();
    const std::unique_ptr<pa_simple, decltype(&pa_simple_free)> salida(
        pa_simple_new(nullptr, "Borvanta", PA_STREAM_PLAYBACK, nullptr, nombre.constData(), &formato, &mapa,
                      &bufer, nullptr),
        &pa_simple_free);
    if (!salida)
        return;
    alEmpezar();

    const qint64 porBloque = qMax(1, onda.frecuencia() / 20);
    std::vector<float> bloque(size_t(porBloque) * size_t(onda.canales()));
    while (!parar) {
        const qint64 leidos = onda.leer(bloque.data(), porBloque);
        if (leidos == 0) {
            pa_simple_drain(salida.get(), nullptr);
            return;
        }
        if (pa_simple_write(salida.get(), bloque.data(), size_t(leidos) * size_t(onda.canales()) * sizeof(float),
                            nullptr) < 0)
            return;
    }
}

// A sound of the loudspeaker, decoded and played on its own thread; it deletes itself
// once the thread is done.
class SonidoEnAltavoz final : public Reproduccion
{
public:
    explicit SonidoEnAltavoz(std::unique_ptr<Onda> onda)
    {
        Sonando().insert(this);
        hilo = std::thread([this, onda = std::move(onda)] {
            Sonar(*onda, parar, [this] {
                QMetaObject::invokeMethod(this, &Reproduccion::empezada, Qt::QueuedConnection);
            });
            QMetaObject::invokeMethod(this, [this] {
                Q_EMIT terminada();
                deleteLater();
            }, Qt::QueuedConnection);
        });
    }

    ~SonidoEnAltavoz() override
    {
        parar = true;
        hilo.join();
        Sonando().remove(this);
    }

    // Stops the sounds still playing; the application calls it as it ends.
    static void DetenerTodos()
    {
        while (!Sonando().isEmpty())
            delete *Sonando().begin();
    }

private:
    static QSet<SonidoEnAltavoz *> &Sonando()
    {
        static QSet<SonidoEnAltavoz *> sonando;
        return sonando;
    }

    std::atomic<bool> parar{false};
    std::thread hilo;
};

// Refuses the closing of every window while it lives.
class SinCierres : public QObject
{
public:
    SinCierres() { QCoreApplication::instance()->installEventFilter(this); }

protected:
    bool eventFilter(QObject *, QEvent *evento) override
    {
        if (evento->type() != QEvent::Close)
            return false;
        evento->ignore();
        return true;
    }
};

ReproductorSonido &Reproductor()
{
    static ReproductorSonido reproductor = Altavoz;
    return reproductor;
}

} // namespace

bool EsCabeceraOnda(const QByteArray &primeros)
{
    return primeros.size() >= 12 && (primeros.startsWith("RIFF") || primeros.startsWith("RF64"))
           && primeros.sliced(8, 4) == "WAVE";
}

std::unique_ptr<Onda> Onda::Abrir(const QString &archivo)
{
    const int descriptor = DescriptorDeOnda(archivo);
    if (descriptor < 0)
        return nullptr;
    // libsndfile closes the descriptor, also when it refuses the file. It reads a RIFF or
    // RF64 WAVE header as a wave and nothing else.
    SF_INFO info{};
    SNDFILE *lector = sf_open_fd(descriptor, SFM_READ, &info, SF_TRUE);
    if (!lector)
        return nullptr;
    if (info.frames <= 0 || info.channels < 1 || info.samplerate < 1) {
        sf_close(lector);
        return nullptr;
    }
    return std::unique_ptr<Onda>(new Onda(archivo, lector, info.samplerate, info.channels, info.frames));
}

Onda::Onda(const QString &ruta, sf_private_tag *lector, int frecuencia, int canales, qint64 cuadros)
    : ruta(ruta), lector(lector), muestrasPorSegundo(frecuencia), numeroCanales(canales), numeroCuadros(cuadros)
{
}

Onda::~Onda()
{
    sf_close(lector);
}

std::chrono::milliseconds Onda::duracion() const
{
    // Whole seconds apart from the rest, so that no declared number of frames overflows.
    constexpr qint64 maximoSegundos = std::numeric_limits<qint64>::max() / 1000 - 1;
    const qint64 segundos = qMin(numeroCuadros / muestrasPorSegundo, maximoSegundos);
    const qint64 resto = numeroCuadros % muestrasPorSegundo;
    return std::chrono::milliseconds(segundos * 1000 + (resto * 1000 + muestrasPorSegundo - 1) / muestrasPorSegundo);
}

qint64 Onda::leer(float *destino, qint64 cuantos)
{
    const qint64 leidos = qMax<qint64>(0, sf_readf_float(lector, destino, cuantos));
    std::replace_if(destino, destino + leidos * numeroCanales, [](float muestra) { return !std::isfinite(muestra); },
                    0.0f);
    return leidos;
}

Reproduccion *Altavoz(std::unique_ptr<Onda> onda)
{
    [[maybe_unused]] static const bool alTerminar = (qAddPostRoutine(SonidoEnAltavoz::DetenerTodos), true);
    return new SonidoEnAltavoz(std::move(onda));
}

std::chrono::milliseconds LimiteEspera(std::chrono::milliseconds duracion)
{
    constexpr std::chrono::milliseconds maximo(std::numeric_limits<int>::max());
    return duracion < maximo - MargenEspera ? duracion + MargenEspera : maximo;
}

void ReproducirSonido(const QString &archivo)
{
    std::unique_ptr<Onda> onda = Onda::Abrir(archivo);
    if (!onda)
        return;
    QEventLoop espera;
    QTimer limite;
    limite.setSingleShot(true);
    limite.setInterval(LimiteEspera(onda->duracion()));
    QObject::connect(&limite, &QTimer::timeout, &espera, &QEventLoop::quit);
    limite.start();
    Reproduccion *sonido = Reproductor()(std::move(onda));
    QObject::connect(sonido, &Reproduccion::terminada, &espera, &QEventLoop::quit);
    // The bound counts anew from when the server takes the sound: a slow start cuts nothing.
    QObject::connect(sonido, &Reproduccion::empezada, &limite, qOverload<>(&QTimer::start));
    const SinCierres sinCierres;
    espera.exec(QEventLoop::ExcludeUserInputEvents);
}

void PonerReproductorSonido(ReproductorSonido reproductor)
{
    Reproductor() = reproductor ? std::move(reproductor) : Altavoz;
}

RegistroSonidos::RegistroSonidos()
{
    PonerReproductorSonido([this](std::unique_ptr<Onda> onda) {
        lista.append(onda->archivo());
        auto *sonido = new Reproduccion(&sonidos);
        QMetaObject::invokeMethod(sonido, &Reproduccion::terminada, Qt::QueuedConnection);
        return sonido;
    });
}

RegistroSonidos::~RegistroSonidos()
{
    PonerReproductorSonido({});
}

/*
 * Tests the sound layer: Onda reads wave files through libsndfile into float frames,
 * ReproducirSonido plays a file, and Altavoz plays an Onda on a PulseAudio server as a
 * Reproduccion. Waves are written with the ondas_prueba.h helpers into a temporary folder that
 * lives as long as the test object. PULSE_SERVER points at a socket path where nothing listens, so
 * real playback fails fast unless a test swaps in its own player with PonerReproductorSonido or
 * starts a silent server, and such tests put the default back. Open descriptor counts taken before
 * and after a call catch files left open, and RegistroSonidos lists the files played.
 */
#include <QCoreApplication>
#include <QDir>
#include <QPointer>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <cmath>
#include <future>
#include <limits>
#include <thread>

#include "platform/Sonido.h"
#include "tests/ondas_prueba.h"

namespace {

// A PulseAudio server that takes connections and never answers them, until it closes.
class ServidorMudo
{
public:
    // Binds and listens on a Unix socket at ruta but never accepts, so a client's connect is
    // queued in the backlog of 4 and then gets no reply. listo is true only when socket, bind and
    // listen all succeed; qstrncpy truncates a path longer than sun_path.
    explicit ServidorMudo(const QString &ruta)
    {
        sockaddr_un direccion{};
        direccion.sun_family = AF_UNIX;
        const QByteArray nombre = QFile::encodeName(ruta);
        qstrncpy(direccion.sun_path, nombre.constData(), sizeof direccion.sun_path);
        escucha = socket(AF_UNIX, SOCK_STREAM, 0);
        listo = escucha >= 0 && bind(escucha, reinterpret_cast<sockaddr *>(&direccion), sizeof direccion) == 0
                && listen(escucha, 4) == 0;
    }
    ~ServidorMudo() { cerrar(); }
    // Closing the listening socket is what makes the server go away; setting escucha to -1 lets
    // the destructor call this again without a second close.
    void cerrar()
    {
        if (escucha >= 0)
            ::close(escucha);
        escucha = -1;
    }
    bool listo = false;

private:
    int escucha = -1;
};

// The descriptors the process holds open.
int DescriptoresAbiertos()
{
    // Each entry of /proc/self/fd is an open descriptor of the process; the number is only
    // meaningful as a before-and-after pair taken the same way.
    const QDir descriptores(QStringLiteral("/proc/self/fd"));
    return int(descriptores.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot).size());
}

QByteArray Contenido(const QString &archivo)
{
    QFile f(archivo);
    // An unreadable file gives an empty array rather than an error.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool Escribir(const QString &archivo, const QByteArray &contenido)
{
    QFile f(archivo);
    // True only when the whole content was written; empty content succeeds as soon as the file
    // opens.
    return f.open(QIODevice::WriteOnly) && f.write(contenido) == contenido.size();
}

} // namespace

class TestSonido : public QObject
{
    Q_OBJECT

    QTemporaryDir carpeta;

    // Every file of the tests lives in the temporary folder, which QTemporaryDir removes when the
    // test object is destroyed.
    QString ruta(const char *nombre) const { return carpeta.filePath(QString::fromUtf8(nombre)); }

    void usarServidor(const QString &socket)
    {
        // PULSE_SERVER names the server the PulseAudio client connects to; the unix: prefix makes
        // it a socket path.
        qputenv("PULSE_SERVER", QFile::encodeName(QStringLiteral("unix:") + socket));
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(carpeta.isValid());
        // Nothing listens at this path, so any real playback fails quickly instead of reaching a
        // sound server on the machine.
        usarServidor(ruta("ningun-servidor"));
    }

    void decodifica_data()
    {
        QTest::addColumn<int>("formato");
        QTest::addColumn<int>("canales");
        QTest::addColumn<int>("frecuencia");
        QTest::addColumn<bool>("relleno");     // ADPCM fills its last block with silence
        QTest::addColumn<double>("tolerancia");

        // tolerancia is the largest difference allowed from MuestraPrueba: tight for PCM and
        // float, loose for the lossy ADPCM, µ-law and A-law encodings.
        QTest::newRow("PCM 16 bits") << (SF_FORMAT_WAV | SF_FORMAT_PCM_16) << 1 << 22050 << false << 1e-4;
        QTest::newRow("PCM 24 bits estéreo") << (SF_FORMAT_WAV | SF_FORMAT_PCM_24) << 2 << 44100 << false << 1e-6;
        QTest::newRow("PCM 8 bits") << (SF_FORMAT_WAV | SF_FORMAT_PCM_U8) << 1 << 8000 << false << 1e-2;
        QTest::newRow("coma flotante") << (SF_FORMAT_WAV | SF_FORMAT_FLOAT) << 2 << 48000 << false << 1e-7;
        QTest::newRow("extensible 16 bits") << (SF_FORMAT_WAVEX | SF_FORMAT_PCM_16) << 2 << 44100 << false << 1e-4;
        QTest::newRow("extensible 24 bits, 6 canales")
            << (SF_FORMAT_WAVEX | SF_FORMAT_PCM_24) << 6 << 48000 << false << 1e-6;
        QTest::newRow("RF64") << (SF_FORMAT_RF64 | SF_FORMAT_PCM_16) << 1 << 22050 << false << 1e-4;
        QTest::newRow("IMA ADPCM") << (SF_FORMAT_WAV | SF_FORMAT_IMA_ADPCM) << 1 << 22050 << true << 0.15;
        QTest::newRow("MS ADPCM") << (SF_FORMAT_WAV | SF_FORMAT_MS_ADPCM) << 2 << 22050 << true << 0.15;
        QTest::newRow("µ-law") << (SF_FORMAT_WAV | SF_FORMAT_ULAW) << 1 << 8000 << false << 0.02;
        QTest::newRow("A-law") << (SF_FORMAT_WAV | SF_FORMAT_ALAW) << 1 << 8000 << false << 0.02;
    }
    void decodifica()
    {
        QFETCH(int, formato);
        QFETCH(int, canales);
        QFETCH(int, frecuencia);
        QFETCH(bool, relleno);
        QFETCH(double, tolerancia);
        const QString archivo = ruta("onda.wav");
        QVERIFY(EscribirOnda(archivo, formato, canales, frecuencia, 1000));

        const std::unique_ptr<Onda> onda = Onda::Abrir(archivo);
        QVERIFY(onda);
        QCOMPARE(onda->archivo(), archivo);
        QCOMPARE(onda->canales(), canales);
        QCOMPARE(onda->frecuencia(), frecuencia);
        const qint64 cuadros = onda->cuadros();
        // ADPCM pads its last block, so at least 1000 frames come back; the other formats give
        // exactly 1000.
        if (relleno)
            QVERIFY(cuadros >= 1000);
        else
            QCOMPARE(cuadros, qint64(1000));

        // In blocks of odd size, as the loudspeaker reads them.
        std::vector<float> muestras;
        // leer fills at most 333 interleaved frames and returns how many it read, 0 at the end,
        // which stops the loop. For 1000 frames the reads give 333, 333, 333, 1 and 0.
        std::vector<float> bloque(size_t(333 * canales));
        while (const qint64 leidos = onda->leer(bloque.data(), 333))
            muestras.insert(muestras.end(), bloque.begin(), bloque.begin() + leidos * canales);
        // Every frame is read, padding included, and nothing more.
        QCOMPARE(qint64(muestras.size()), cuadros * canales);
        double error = 0;
        // Only the 1000 written frames are compared, so padding silence never counts; error keeps
        // the largest absolute deviation.
        for (qint64 i = 0; i < 1000 * canales; ++i)
            error = qMax(error, double(std::abs(muestras[size_t(i)] - MuestraPrueba(i))));
        QVERIFY2(error <= tolerancia, qPrintable(QString::number(error)));
    }

    void sonidoDelPrograma()
    {
        const QString archivo = ruta("tada.wav");
        QVERIFY(QFile::copy(QStringLiteral(":/resources/tada.wav"), archivo));
        const std::unique_ptr<Onda> onda = Onda::Abrir(archivo);
        QVERIFY(onda);
        QCOMPARE(onda->frecuencia(), 22050);
        QCOMPARE(onda->canales(), 1);
        // The bundled sound is expected to be 22050 Hz mono and 1700 ms long.
        QCOMPARE(onda->duracion(), std::chrono::milliseconds(1700));
    }

    // A file cut short in its samples plays what it holds, and its length is what it holds.
    void cortadoEnLasMuestras()
    {
        const QString archivo = ruta("cortado.wav");
        QVERIFY(EscribirOnda(archivo, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 8000, 8000));
        // Taking the header as 44 bytes, this keeps 4000 whole 16-bit samples and one stray byte;
        // the half sample is dropped, leaving 4000 frames, 500 ms at 8000 Hz.
        QVERIFY(QFile::resize(archivo, 44 + 4000 * 2 + 1));
        const std::unique_ptr<Onda> onda = Onda::Abrir(archivo);
        QVERIFY(onda);
        QCOMPARE(onda->cuadros(), qint64(4000));
        QCOMPARE(onda->duracion(), std::chrono::milliseconds(500));
        std::vector<float> muestras(8000);
        // Asking for 8000 frames gives the 4000 present, and the next read returns 0.
        QCOMPARE(onda->leer(muestras.data(), 8000), qint64(4000));
        QVERIFY(std::abs(muestras[3999] - MuestraPrueba(3999)) < 1e-4);
        QCOMPARE(onda->leer(muestras.data(), 8000), qint64(0));
    }

    void rechaza_data()
    {
        QTest::addColumn<QString>("archivo");

        // Each row is a path that must be refused: non-wave content, an AIFF under a .wav name, a
        // cut header, zero frames, a missing file, folders, a link to a device and an empty name.
        // The files are made here, since the data slot runs before the test.
        QVERIFY(Escribir(ruta("texto.wav"), "no es una onda\n"));
        QTest::newRow("texto con nombre .wav") << ruta("texto.wav");
        QVERIFY(Escribir(ruta("vacio.wav"), {}));
        QTest::newRow("archivo vacío") << ruta("vacio.wav");
        QVERIFY(EscribirOnda(ruta("aiff.wav"), SF_FORMAT_AIFF | SF_FORMAT_PCM_16, 1, 22050, 100));
        QTest::newRow("AIFF con nombre .wav") << ruta("aiff.wav");
        QVERIFY(EscribirOnda(ruta("cabecera.wav"), SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 22050, 100));
        QVERIFY(QFile::resize(ruta("cabecera.wav"), 20));
        QTest::newRow("cortado en la cabecera") << ruta("cabecera.wav");
        QVERIFY(EscribirOnda(ruta("sin-cuadros.wav"), SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 22050, 0));
        QTest::newRow("sin cuadros") << ruta("sin-cuadros.wav");
        QTest::newRow("falta") << ruta("falta.wav");
        QTest::newRow("carpeta") << carpeta.path();
        QVERIFY(QDir(carpeta.path()).mkpath(QStringLiteral("carpeta/tada.wav")));
        QTest::newRow("carpeta llamada tada.wav") << ruta("carpeta/tada.wav");
        QVERIFY(QDir(carpeta.path()).mkpath(QStringLiteral("dispositivo")));
        // /dev/zero reads endless zero bytes; the symbolic link gives it a .wav name.
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), ruta("dispositivo/tada.wav")));
        QTest::newRow("dispositivo llamado tada.wav") << ruta("dispositivo/tada.wav");
        QTest::newRow("nombre vacío") << QString();
    }
    void rechaza()
    {
        QFETCH(QString, archivo);
        // A refused file must leave no descriptor open, and ReproducirSonido must not record it as
        // played.
        const int abiertos = DescriptoresAbiertos();
        QVERIFY(!Onda::Abrir(archivo));
        RegistroSonidos registro;
        ReproducirSonido(archivo);
        QVERIFY(registro.reproducidos().isEmpty());
        QCOMPARE(DescriptoresAbiertos(), abiertos);
    }

    // A FIFO with no writer is refused at once. Should opening it block, a writer comes
    // after ten seconds and lets it go on, so that the test fails instead of hanging.
    void fifoSinEscritor()
    {
        QVERIFY(QDir(carpeta.path()).mkpath(QStringLiteral("fifo")));
        const QByteArray fifo = QFile::encodeName(ruta("fifo/tada.wav"));
        QCOMPARE(mkfifo(fifo.constData(), 0600), 0);
        std::promise<void> vuelto;
        std::atomic<bool> desbloqueado{false};
        // The watcher waits up to ten seconds for the promise and does nothing if it comes.
        // Otherwise it marks desbloqueado and opens the FIFO for writing every 50 ms until Abrir
        // returns.
        std::thread vigilante([&, devuelto = vuelto.get_future()] {
            if (devuelto.wait_for(std::chrono::seconds(10)) != std::future_status::timeout)
                return;
            desbloqueado = true;
            do {
                // O_NONBLOCK makes this open fail at once while no reader has the FIFO open, so
                // the watcher itself never blocks.
                const int escritor = ::open(fifo.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                if (escritor >= 0)
                    ::close(escritor);
            } while (devuelto.wait_for(std::chrono::milliseconds(50)) == std::future_status::timeout);
        });
        const bool abierta = bool(Onda::Abrir(QFile::decodeName(fifo)));
        // The promise is set whether or not Abrir blocked, so the watcher always ends and join
        // returns.
        vuelto.set_value();
        vigilante.join();
        // desbloqueado is true only if Abrir waited the full ten seconds for a writer.
        QVERIFY(!desbloqueado);
        QVERIFY(!abierta);
    }

    // Only what begins as a wave reaches libsndfile: other formats that libsndfile reads
    // are refused by their first bytes, whatever their name.
    void cabecera_data()
    {
        QTest::addColumn<QByteArray>("contenido");
        QTest::addColumn<bool>("esOnda");

        // Writes a short wave in the given format and returns its bytes, or an empty array if the
        // write fails.
        const auto escrito = [this](int formato) {
            const QString archivo = ruta("formato");
            return EscribirOnda(archivo, formato, 1, 22050, 100) ? Contenido(archivo) : QByteArray();
        };
        QTest::newRow("RIFF") << escrito(SF_FORMAT_WAV | SF_FORMAT_PCM_16) << true;
        QTest::newRow("extensible") << escrito(SF_FORMAT_WAVEX | SF_FORMAT_PCM_16) << true;
        QTest::newRow("RF64") << escrito(SF_FORMAT_RF64 | SF_FORMAT_PCM_16) << true;
        QTest::newRow("RIFX") << escrito(SF_FORMAT_WAV | SF_FORMAT_PCM_16 | SF_ENDIAN_BIG) << false;
        QTest::newRow("Ogg Vorbis") << escrito(SF_FORMAT_OGG | SF_FORMAT_VORBIS) << false;
        QTest::newRow("AU") << escrito(SF_FORMAT_AU | SF_FORMAT_PCM_16) << false;
        QTest::newRow("AIFF") << escrito(SF_FORMAT_AIFF | SF_FORMAT_PCM_16) << false;
        QTest::newRow("FLAC") << escrito(SF_FORMAT_FLAC | SF_FORMAT_PCM_16) << false;
        // Hand-built headers: one RIFF of another form, and one a byte short of twelve.
        QTest::newRow("RIFF de otra forma") << QByteArray("RIFF\x04\0\0\0AVI ", 12) << false;
        QTest::newRow("once bytes") << QByteArray("RIFF\x04\0\0\0WAV", 11) << false;
    }
    void cabecera()
    {
        QFETCH(QByteArray, contenido);
        QFETCH(bool, esOnda);
        // Eleven bytes is the shortest row; EsCabeceraOnda gets the first twelve bytes, or all
        // eleven.
        QVERIFY(contenido.size() >= 11);
        QCOMPARE(EsCabeceraOnda(contenido.first(qMin<qsizetype>(12, contenido.size()))), esOnda);
        const QString archivo = ruta("tada.wav");
        QVERIFY(Escribir(archivo, contenido));
        const int abiertos = DescriptoresAbiertos();
        // Abrir must agree with the header check, and no descriptor may stay open either way.
        QCOMPARE(bool(Onda::Abrir(archivo)), esOnda);
        QCOMPARE(DescriptoresAbiertos(), abiertos);
    }

    // NaN and infinity in a float wave come as silence; the other samples as they are.
    void muestrasNoFinitas_data()
    {
        QTest::addColumn<int>("formato");
        QTest::newRow("coma flotante") << (SF_FORMAT_WAV | SF_FORMAT_FLOAT);
        QTest::newRow("doble precisión") << (SF_FORMAT_WAV | SF_FORMAT_DOUBLE);
    }
    void muestrasNoFinitas()
    {
        QFETCH(int, formato);
        constexpr float infinito = std::numeric_limits<float>::infinity();
        const QString archivo = ruta("no-finitas.wav");
        QVERIFY(EscribirMuestras(archivo, formato, 2, 22050,
                                 {0.25f, std::numeric_limits<float>::quiet_NaN(), infinito, -infinito, -0.5f, 1.0f}));
        const std::unique_ptr<Onda> onda = Onda::Abrir(archivo);
        QVERIFY(onda);
        // Two channels, three frames; the vector starts at 7 so a slot leer left unwritten would
        // show. NaN and both infinities must come back as 0 and the finite samples unchanged.
        std::vector<float> muestras(6, 7.0f);
        QCOMPARE(onda->leer(muestras.data(), 3), qint64(3));
        QCOMPARE(muestras, (std::vector<float>{0.25f, 0.0f, 0.0f, 0.0f, -0.5f, 1.0f}));
    }

    void limiteEspera_data()
    {
        using std::chrono::milliseconds;
        QTest::addColumn<qint64>("duracion");
        QTest::addColumn<qint64>("limite");
        // maximo is the largest int, the cap of the wait bound.
        constexpr qint64 maximo = std::numeric_limits<int>::max();
        // The rows give the rule: the length plus 2000 ms, capped at maximo. 0 gives 2000, 1700
        // gives 3700, maximo − 2001 gives maximo − 1, and 25 days or the largest duration give the
        // cap without overflowing.
        QTest::newRow("sin cuadros") << qint64(0) << qint64(2000);
        QTest::newRow("tada.wav") << qint64(1700) << qint64(3700);
        QTest::newRow("justo bajo el máximo") << maximo - 2001 << maximo - 1;
        QTest::newRow("veinticinco días") << qint64(25) * 24 * 3600 * 1000 << maximo;
        QTest::newRow("la mayor duración") << qint64(milliseconds::max().count()) << maximo;
    }
    void limiteEspera()
    {
        QFETCH(qint64, duracion);
        QFETCH(qint64, limite);
        QCOMPARE(LimiteEspera(std::chrono::milliseconds(duracion)).count(), limite);
    }

    // A wave of 25 days (one frame a second) is waited for within a bound that a timer takes.
    void esperaDeVeinticincoDias()
    {
        const QString archivo = ruta("larguisima.wav");
        constexpr qint64 segundos = 25 * 24 * 3600;
        // One unsigned 8-bit frame per second at 1 Hz, so the file holds 25 days of sound yet
        // stays small.
        QVERIFY(EscribirOnda(archivo, SF_FORMAT_WAV | SF_FORMAT_PCM_U8, 1, 1, segundos));
        QCOMPARE(Onda::Abrir(archivo)->duracion(), std::chrono::seconds(segundos));
        // Any warning logged while it plays fails the test, so the capped bound must be used
        // without complaint.
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
        RegistroSonidos registro;
        ReproducirSonido(archivo);
        QCOMPARE(registro.reproducidos(), QStringList{archivo});
    }

    // The bound counts anew once the server has taken the sound: a sound taken after a
    // second still has its length and two seconds.
    void limiteDesdeQueEmpieza()
    {
        const QString archivo = ruta("corta.wav");
        QVERIFY(EscribirOnda(archivo, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 22050, 220));
        // The fake player signals the start after one second and sets the flag at 2.5 s. 220
        // frames at 22050 Hz last about 10 ms, so a bound counted from the call would end near
        // 2010 ms; the flag being set when ReproducirSonido returns shows the bound restarted at
        // the start signal.
        Reproduccion lento;
        bool pasadoElPrimerLimite = false;
        PonerReproductorSonido([&](std::unique_ptr<Onda>) {
            QTimer::singleShot(1000, &lento, &Reproduccion::empezada);
            QTimer::singleShot(2500, &lento, [&] { pasadoElPrimerLimite = true; });
            return &lento;
        });
        ReproducirSonido(archivo);
        // Puts the default player back for the tests that follow.
        PonerReproductorSonido({});
        QVERIFY(pasadoElPrimerLimite);
    }

    void registroRecibeLasOndas()
    {
        const QString archivo = ruta("corta.wav");
        QVERIFY(EscribirOnda(archivo, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 22050, 100));
        RegistroSonidos registro;
        ReproducirSonido(archivo);
        ReproducirSonido(archivo);
        QCOMPARE(registro.reproducidos(), (QStringList{archivo, archivo}));
    }

    // Without a server the loudspeaker gives up at once, and its thread is gone.
    void altavozSinServidor()
    {
        const QString archivo = ruta("larga.wav");
        QVERIFY(EscribirOnda(archivo, SF_FORMAT_WAV | SF_FORMAT_PCM_U8, 1, 8000, 8000 * 60));
        // Altavoz returns the Reproduccion right away; both terminada and its deletion must follow
        // once the connection fails.
        Reproduccion *sonido = Altavoz(Onda::Abrir(archivo));
        QSignalSpy fin(sonido, &Reproduccion::terminada);
        QSignalSpy borrado(sonido, &QObject::destroyed);
        QVERIFY(fin.wait(30000));
        QTRY_COMPARE(borrado.count(), 1);
    }

    // A server that never answers holds the wait until the bound only; the sound's thread
    // ends once the server goes.
    void servidorMudo()
    {
        const QString socket = ruta("mudo");
        // The silent server stays up while the sound starts, so the wait in ReproducirSonido can
        // only end at its bound.
        ServidorMudo servidor(socket);
        QVERIFY(servidor.listo);
        usarServidor(socket);
        const QString archivo = ruta("corta.wav");
        QVERIFY(EscribirOnda(archivo, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 22050, 100));

        QPointer<Reproduccion> sonido;
        bool terminada = false;
        PonerReproductorSonido([&](std::unique_ptr<Onda> onda) {
            sonido = Altavoz(std::move(onda));
            connect(sonido, &Reproduccion::terminada, this, [&] { terminada = true; });
            return sonido;
        });
        ReproducirSonido(archivo);
        PonerReproductorSonido({});
        // The sound still exists unfinished after ReproducirSonido returned, so the call stopped
        // at its bound rather than at the sound's end.
        QVERIFY(sonido);
        QVERIFY(!terminada);
        // Closing the socket and pointing PULSE_SERVER back at the empty path let the sound's
        // thread fail and end; the QPointer turns null once the object is deleted.
        servidor.cerrar();
        usarServidor(ruta("ningun-servidor"));
        QTRY_VERIFY_WITH_TIMEOUT(!sonido, 30000);
        QVERIFY(terminada);
    }
};

// QTEST_GUILESS_MAIN builds only a QCoreApplication: these tests need an event loop and timers but
// no widgets.
QTEST_GUILESS_MAIN(TestSonido)
#include "test_sonido.moc"

#include "platform/Sonido.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QMediaDevices>
#include <QtEndian>

namespace {

// Files larger than this are not read (a minute of CD-quality stereo is about 10 MB).
constexpr qint64 TamanoMaximo = 64 * 1024 * 1024;

ReproductorSonido &Reproductor()
{
    static ReproductorSonido reproductor;
    return reproductor;
}

quint32 Palabra32(const char *p)
{
    return qFromLittleEndian<quint32>(p);
}

quint16 Palabra16(const char *p)
{
    return qFromLittleEndian<quint16>(p);
}

QAudioFormat FormatoDe(const OndaPcm &onda)
{
    QAudioFormat formato;
    formato.setSampleRate(onda.frecuencia);
    formato.setChannelCount(onda.canales);
    if (onda.flotante)
        formato.setSampleFormat(QAudioFormat::Float);
    else if (onda.bits == 8)
        formato.setSampleFormat(QAudioFormat::UInt8);
    else if (onda.bits == 16)
        formato.setSampleFormat(QAudioFormat::Int16);
    else
        formato.setSampleFormat(QAudioFormat::Int32);
    return formato;
}

// The sink plays from its own buffer and deletes itself when the samples run out or the
// device fails.
void ReproducirEnAltavoz(const OndaPcm &onda)
{
    const QAudioDevice salida = QMediaDevices::defaultAudioOutput();
    const QAudioFormat formato = FormatoDe(onda);
    if (salida.isNull() || !salida.isFormatSupported(formato))
        return;
    auto *sumidero = new QAudioSink(salida, formato, QCoreApplication::instance());
    auto *fuente = new QBuffer(sumidero);
    fuente->setData(onda.muestras);
    fuente->open(QIODevice::ReadOnly);
    QObject::connect(sumidero, &QAudioSink::stateChanged, sumidero, [sumidero](QAudio::State estado) {
        if (estado == QAudio::IdleState)
            sumidero->stop();
        else if (estado == QAudio::StoppedState)
            sumidero->deleteLater();
    });
    sumidero->start(fuente);
    if (sumidero->state() == QAudio::StoppedState)
        sumidero->deleteLater();
}

} // namespace

std::optional<OndaPcm> LeerOnda(const QByteArray &contenido)
{
    const char *datos = contenido.constData();
    const qint64 total = contenido.size();
    if (total < 12 || !contenido.startsWith("RIFF") || contenido.mid(8, 4) != "WAVE")
        return std::nullopt;

    std::optional<OndaPcm> onda;
    for (qint64 trozo = 12; trozo + 8 <= total;) {
        const QByteArray id = contenido.mid(trozo, 4);
        const qint64 inicio = trozo + 8;
        const qint64 tamano = qMin<qint64>(Palabra32(datos + trozo + 4), total - inicio);
        if (id == "fmt " && tamano >= 16) {
            const quint16 etiqueta = Palabra16(datos + inicio);
            OndaPcm leida;
            leida.canales = Palabra16(datos + inicio + 2);
            leida.frecuencia = int(qMin<quint32>(Palabra32(datos + inicio + 4), 1000000));
            leida.bits = Palabra16(datos + inicio + 14);
            leida.flotante = etiqueta == 3;
            const bool entero = etiqueta == 1 && (leida.bits == 8 || leida.bits == 16 || leida.bits == 32);
            const bool flotante = leida.flotante && leida.bits == 32;
            if (!(entero || flotante) || leida.canales < 1 || leida.canales > 8 || leida.frecuencia < 1)
                return std::nullopt;
            onda = leida;
        } else if (id == "data") {
            if (!onda)
                return std::nullopt;
            const qint64 cuadro = qint64(onda->canales) * (onda->bits / 8);
            onda->muestras = contenido.mid(inicio, tamano - tamano % cuadro);
            if (onda->muestras.isEmpty())
                return std::nullopt;
            return onda;
        }
        trozo = inicio + tamano + (tamano & 1);
    }
    return std::nullopt;
}

void ReproducirSonido(const QString &archivo)
{
    QFile fichero(archivo);
    if (archivo.isEmpty() || !fichero.open(QIODevice::ReadOnly) || fichero.size() > TamanoMaximo)
        return;
    const std::optional<OndaPcm> onda = LeerOnda(fichero.readAll());
    if (!onda)
        return;
    if (Reproductor())
        Reproductor()(archivo);
    else if (QCoreApplication::instance())
        ReproducirEnAltavoz(*onda);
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

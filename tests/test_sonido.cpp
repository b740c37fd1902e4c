#include <QAudioSink>
#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include "platform/Sonido.h"

namespace {

QByteArray Trozo(const QByteArray &id, const QByteArray &datos, quint32 tamanoDeclarado)
{
    QByteArray trozo = id;
    char tamano[4];
    qToLittleEndian<quint32>(tamanoDeclarado, tamano);
    trozo.append(tamano, 4).append(datos);
    if (datos.size() % 2)
        trozo.append('\0');
    return trozo;
}

QByteArray Formato(quint16 etiqueta, quint16 canales, quint32 frecuencia, quint16 bits)
{
    char f[16];
    qToLittleEndian<quint16>(etiqueta, f);
    qToLittleEndian<quint16>(canales, f + 2);
    qToLittleEndian<quint32>(frecuencia, f + 4);
    qToLittleEndian<quint32>(frecuencia * canales * bits / 8, f + 8);
    qToLittleEndian<quint16>(quint16(canales * bits / 8), f + 12);
    qToLittleEndian<quint16>(bits, f + 14);
    return Trozo("fmt ", QByteArray(f, 16), 16);
}

QByteArray Riff(const QByteArray &trozos)
{
    return Trozo("RIFF", "WAVE" + trozos, quint32(4 + trozos.size()));
}

QByteArray Muestras(int bytes)
{
    QByteArray m;
    for (int i = 0; i < bytes; ++i)
        m.append(char(i));
    return m;
}

} // namespace

class TestSonido : public QObject
{
    Q_OBJECT

    QTemporaryDir carpeta;
    QString archivo;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(carpeta.isValid());
        archivo = carpeta.filePath(QStringLiteral("tada.wav"));
        QVERIFY(QFile::copy(QStringLiteral(":/resources/tada.wav"), archivo));
    }

    void leerOnda_data()
    {
        QTest::addColumn<QByteArray>("contenido");
        QTest::addColumn<bool>("valida");
        QTest::addColumn<int>("frecuencia");
        QTest::addColumn<int>("canales");
        QTest::addColumn<int>("bits");
        QTest::addColumn<int>("bytes");

        QFile tada(QStringLiteral(":/resources/tada.wav"));
        QVERIFY(tada.open(QIODevice::ReadOnly));
        QTest::newRow("tada.wav") << tada.readAll() << true << 22050 << 1 << 16 << 74970;
        QTest::newRow("8 bits estéreo tras un trozo impar")
            << Riff(Trozo("LIST", "abc", 3) + Formato(1, 2, 8000, 8) + Trozo("data", Muestras(10), 10))
            << true << 8000 << 2 << 8 << 10;
        QTest::newRow("coma flotante") << Riff(Formato(3, 1, 44100, 32) + Trozo("data", Muestras(8), 8))
                                       << true << 44100 << 1 << 32 << 8;
        QTest::newRow("datos cortados: cuadros enteros")
            << Riff(Formato(1, 2, 22050, 16) + Trozo("data", Muestras(10), 1000)) << true << 22050 << 2 << 16 << 8;
        QTest::newRow("vacío") << QByteArray() << false << 0 << 0 << 0 << 0;
        QTest::newRow("no es RIFF") << QByteArray("RIFX\0\0\0\0WAVE", 12) << false << 0 << 0 << 0 << 0;
        QTest::newRow("sin datos") << Riff(Formato(1, 1, 22050, 16)) << false << 0 << 0 << 0 << 0;
        QTest::newRow("datos vacíos") << Riff(Formato(1, 1, 22050, 16) + Trozo("data", {}, 0)) << false << 0 << 0 << 0 << 0;
        QTest::newRow("datos antes del formato")
            << Riff(Trozo("data", Muestras(4), 4) + Formato(1, 1, 22050, 16)) << false << 0 << 0 << 0 << 0;
        QTest::newRow("ADPCM") << Riff(Formato(2, 1, 22050, 4) + Trozo("data", Muestras(4), 4)) << false << 0 << 0 << 0 << 0;
        QTest::newRow("24 bits") << Riff(Formato(1, 1, 22050, 24) + Trozo("data", Muestras(6), 6)) << false << 0 << 0 << 0 << 0;
        QTest::newRow("sin canales") << Riff(Formato(1, 0, 22050, 16) + Trozo("data", Muestras(4), 4)) << false << 0 << 0 << 0 << 0;
        QTest::newRow("trozo enorme") << Riff(Trozo("junk", Muestras(4), 0xFFFFFFFF)) << false << 0 << 0 << 0 << 0;
    }
    void leerOnda()
    {
        QFETCH(QByteArray, contenido);
        QFETCH(bool, valida);
        const std::optional<OndaPcm> onda = LeerOnda(contenido);
        QCOMPARE(onda.has_value(), valida);
        if (!valida)
            return;
        QTEST(onda->frecuencia, "frecuencia");
        QTEST(onda->canales, "canales");
        QTEST(onda->bits, "bits");
        QTEST(int(onda->muestras.size()), "bytes");
    }

    void registroRecibeLasOndasQueSeLeen()
    {
        const QString texto = carpeta.filePath(QStringLiteral("texto.wav"));
        QFile f(texto);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("no es una onda");
        f.close();

        RegistroSonidos registro;
        ReproducirSonido(archivo);
        ReproducirSonido(carpeta.filePath(QStringLiteral("falta.wav")));
        ReproducirSonido(texto);
        ReproducirSonido(carpeta.path());
        ReproducirSonido(QString());
        QCOMPARE(registro.reproducidos(), QStringList{archivo});
    }

    // The loudspeaker returns at once; a sink is left only while it plays.
    void altavozNoDetieneElPrograma()
    {
        ReproducirSonido(archivo);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (QAudioSink *sumidero : QCoreApplication::instance()->findChildren<QAudioSink *>())
            QVERIFY(sumidero->state() != QAudio::StoppedState);
    }
};

QTEST_GUILESS_MAIN(TestSonido)
#include "test_sonido.moc"

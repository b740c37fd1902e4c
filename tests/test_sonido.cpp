#include <QCoreApplication>
#include <QSoundEffect>
#include <QTemporaryDir>
#include <QTest>

#include "platform/Sonido.h"

class TestSonido : public QObject
{
    Q_OBJECT

    QTemporaryDir carpeta;
    QString archivo;

    int efectos() const { return int(qApp->findChildren<QSoundEffect *>().size()); }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(carpeta.isValid());
        archivo = carpeta.filePath(QStringLiteral("tada.wav"));
        QVERIFY(QFile::copy(QStringLiteral(":/resources/tada.wav"), archivo));
    }

    void registroRecibeLosArchivosQueSeAbren()
    {
        RegistroSonidos registro;
        ReproducirSonido(archivo);
        ReproducirSonido(carpeta.filePath(QStringLiteral("falta.wav")));
        ReproducirSonido(carpeta.path());
        ReproducirSonido(QString());
        QCOMPARE(registro.reproducidos(), QStringList{archivo});
    }

    // The loudspeaker returns at once: the sound plays on while the program goes on.
    void altavozNoDetieneElPrograma()
    {
        ReproducirSonido(carpeta.filePath(QStringLiteral("falta.wav")));
        QCOMPARE(efectos(), 0);
        ReproducirSonido(archivo);
        QCOMPARE(efectos(), 1);
        QVERIFY(qApp->findChild<QSoundEffect *>()->source().toLocalFile() == archivo);
    }
};

QTEST_GUILESS_MAIN(TestSonido)
#include "test_sonido.moc"

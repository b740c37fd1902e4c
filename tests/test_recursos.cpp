/*
 * Checks the images and the sound compiled into the resource file. Each image must load at its
 * expected size. Small icons must be 8-bit indexed with at most 17 colour entries, and larger
 * pictures must carry no alpha. The ten atom frames must each differ from the next. tada.wav must
 * be a 16-bit PCM WAV with a plain 44-byte header that lasts between one and two seconds.
 */
#include <QFile>
#include <QImage>
#include <QTest>
#include <QtEndian>

class TestRecursos : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void imagenes_data()
    {
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<QSize>("tamano");
        QTest::addColumn<bool>("dieciseisColores");

        QTest::newRow("presentacion") << "presentacion.jpg" << QSize(425, 319) << false;
        QTest::newRow("acercade_fondo") << "acercade_fondo.jpg" << QSize(800, 600) << false;
        QTest::newRow("felicidades") << "felicidades.png" << QSize(177, 209) << false;
        QTest::newRow("icono_felicidades_16") << "icono_felicidades_16.png" << QSize(16, 16) << true;
        // Every name here becomes a 32×32 indexed icon row.
        const char *const iconos[] = {
            "icono_programa", "icono_acercade", "icono_calculadora_molar", "icono_felicidades",
            "boton_calcular", "boton_borrar", "boton_informacion", "senal_radiacion",
            "termometro", "termometro_bano", "globo", "matraz", "cronometro",
        };
        for (const char *icono : iconos)
            QTest::newRow(icono) << QString("%1.png").arg(icono) << QSize(32, 32) << true;
        for (int k = 1; k <= 10; ++k) {
            // Zero-pads to two digits, so k = 3 gives "atomo03.png".
            const QString nombre = QString("atomo%1.png").arg(k, 2, 10, QChar('0'));
            QTest::newRow(qPrintable(nombre)) << nombre << QSize(32, 32) << true;
        }
    }

    void imagenes()
    {
        QFETCH(QString, nombre);
        QFETCH(QSize, tamano);
        QFETCH(bool, dieciseisColores);

        const QImage imagen(":/resources/" + nombre);
        QVERIFY2(!imagen.isNull(), qPrintable(nombre));
        QCOMPARE(imagen.size(), tamano);
        if (dieciseisColores) {
            QCOMPARE(imagen.format(), QImage::Format_Indexed8);
            QVERIFY(imagen.colorCount() <= 17); // 16 colours and transparency
        } else {
            QVERIFY(!imagen.hasAlphaChannel());
        }
    }

    void losFotogramasDelAtomoDifieren()
    {
        for (int k = 1; k <= 10; ++k) {
            const QImage este(QString(":/resources/atomo%1.png").arg(k, 2, 10, QChar('0')));
            // k % 10 + 1 wraps around, so k = 10 compares atomo10 with atomo01 and the check
            // covers the whole loop of frames.
            const QImage siguiente(QString(":/resources/atomo%1.png").arg(k % 10 + 1, 2, 10, QChar('0')));
            QVERIFY2(este != siguiente, qPrintable(QString::number(k)));
        }
    }

    void sonidoWavPcm16()
    {
        QFile archivo(":/resources/tada.wav");
        QVERIFY(archivo.open(QIODevice::ReadOnly));
        const QByteArray datos = archivo.readAll();
        QVERIFY(datos.size() > 44);
        const auto *bytes = reinterpret_cast<const uchar *>(datos.constData());
        QCOMPARE(datos.mid(0, 4), QByteArray("RIFF"));
        // The RIFF size field counts everything after its own 8-byte header.
        QCOMPARE(qFromLittleEndian<quint32>(bytes + 4), quint32(datos.size() - 8));
        QCOMPARE(datos.mid(8, 8), QByteArray("WAVEfmt "));
        QCOMPARE(qFromLittleEndian<quint16>(bytes + 20), quint16(1)); // PCM
        const quint16 canales = qFromLittleEndian<quint16>(bytes + 22);
        const quint32 frecuencia = qFromLittleEndian<quint32>(bytes + 24);
        QCOMPARE(qFromLittleEndian<quint16>(bytes + 34), quint16(16));
        QCOMPARE(datos.mid(36, 4), QByteArray("data"));
        const quint32 muestras = qFromLittleEndian<quint32>(bytes + 40);
        // The data size must equal the bytes after the 44-byte header, so no other chunk sits
        // between the format and the data or after the data.
        QCOMPARE(muestras, quint32(datos.size() - 44));
        // Each second holds 2 bytes × channels × rate. A mono 22050 Hz file of 44,100 data bytes
        // would last exactly 1 second.
        const double segundos = double(muestras) / (2.0 * canales * frecuencia);
        QVERIFY2(segundos >= 1.0 && segundos <= 2.0, qPrintable(QString::number(segundos)));
    }
};

QTEST_MAIN(TestRecursos)
#include "test_recursos.moc"

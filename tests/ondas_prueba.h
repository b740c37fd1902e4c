#pragma once

#include <QFile>
#include <QString>

#include <sndfile.h>

#include <cmath>
#include <vector>

// The samples that EscribirOnda writes, counted across the channels of every frame: a
// sine of amplitude one half.
inline float MuestraPrueba(qint64 indice)
{
    return 0.5f * std::sin(float(indice) * 0.05f);
}

// Writes `muestras`, interleaved, as a file in the libsndfile format `formato`.
inline bool EscribirMuestras(const QString &archivo, int formato, int canales, int frecuencia,
                             const std::vector<float> &muestras)
{
    SF_INFO info{};
    info.samplerate = frecuencia;
    info.channels = canales;
    info.format = formato;
    SNDFILE *escritor = sf_open(QFile::encodeName(archivo).constData(), SFM_WRITE, &info);
    if (!escritor)
        return false;
    const sf_count_t cuadros = sf_count_t(muestras.size()) / canales;
    const bool escrito = sf_writef_float(escritor, muestras.data(), cuadros) == cuadros;
    return sf_close(escritor) == 0 && escrito;
}

// Writes a file of `cuadros` frames of MuestraPrueba in the libsndfile format `formato`.
inline bool EscribirOnda(const QString &archivo, int formato, int canales, int frecuencia, qint64 cuadros)
{
    std::vector<float> muestras(size_t(cuadros * canales));
    for (size_t i = 0; i < muestras.size(); ++i)
        muestras[i] = MuestraPrueba(qint64(i));
    return EscribirMuestras(archivo, formato, canales, frecuencia, muestras);
}

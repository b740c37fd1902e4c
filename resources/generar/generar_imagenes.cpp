// Writes every picture of the program into the folder given as its only argument.
#include "Fotografias.h"
#include "Iconos.h"

#include <QGuiApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "Uso: generar_imagenes CARPETA\n");
        return 2;
    }
    const QString carpeta = QString::fromLocal8Bit(argv[1]);
    generarIconos(carpeta);
    generarFotografias(carpeta);
    return 0;
}

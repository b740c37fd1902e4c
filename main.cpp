#include <QApplication>

#include "platform/Fuentes.h"
#include "shell/Inicio.h"

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    SustituirFuentes();
    Inicio();
    return app.exec();
}

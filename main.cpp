/*
 * Creates the Qt application, calls Inicio, then runs the event loop.
 */
#include <QApplication>

#include "shell/Inicio.h"

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    Inicio();
    return app.exec();
}

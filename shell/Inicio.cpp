#include "shell/Inicio.h"

#include <QApplication>
#include <QMainWindow>

void Inicio()
{
    QApplication::setApplicationName(QStringLiteral("Borvanta"));
    auto *ventana = new QMainWindow;
    ventana->setAttribute(Qt::WA_DeleteOnClose);
    ventana->setWindowTitle(QStringLiteral(" Borvanta"));
    ventana->show();
}

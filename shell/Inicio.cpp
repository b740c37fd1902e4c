#include "shell/Inicio.h"

#include <QApplication>
#include <QMainWindow>

#include "platform/Fuentes.h"

void Inicio()
{
    QApplication::setApplicationName(QStringLiteral("Borvanta"));
    SustituirFuentes();
    auto *ventana = new QMainWindow;
    ventana->setAttribute(Qt::WA_DeleteOnClose);
    ventana->setWindowTitle(QStringLiteral(" Borvanta"));
    ventana->show();
}

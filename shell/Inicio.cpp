#include "shell/Inicio.h"

#include "platform/Fuentes.h"
#include "shell/FormPresentacion.h"

#include <QApplication>

void Inicio()
{
    QApplication::setApplicationName(QStringLiteral("Borvanta"));
    SustituirFuentes();
    FormPresentacion::Mostrar();
}

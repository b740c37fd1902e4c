/*
 * Names the application, swaps in its fonts, then shows the presentation window and returns.
 */
#include "shell/Inicio.h"

#include "platform/Fuentes.h"
#include "platform/Ventana.h"
#include "shell/FormPresentacion.h"

#include <QApplication>

void Inicio()
{
    QApplication::setApplicationName(NombreProducto);
    SustituirFuentes();
    FormPresentacion::Mostrar();
}

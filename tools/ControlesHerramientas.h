#pragma once

#include "platform/Twips.h"

#include <QString>

class Boton;
class QWidget;
class RichTextBox;

// Controls that the tool windows build alike.

// A picture button whose tool tip is its name.
Boton *BotonImagen(QWidget *ventana, const QString &nombre, const Sitio &sitio, const QString &imagen);

// The hidden help panel above the other controls, holding the stored text at ruta.
// Create it last.
RichTextBox *PanelAyuda(QWidget *ventana, const QString &nombre, const Sitio &sitio, const QString &ruta);

#pragma once

#include <QString>

class QWidget;
class RichTextBox;
struct Sitio;

// The help panel of a window: a box laid over the other controls, hidden until its
// button shows it. Works on any widget; Crear builds the usual rich-text one.
namespace PanelInformacion {

// Hides the panel and stacks it above its siblings; call once the window's controls exist.
void Preparar(QWidget *panel);
// A rich-text box named nombre at sitio in the window, holding the stored document texto
// (":/Textos/..."), prepared as above: create it after the other controls.
RichTextBox *Crear(QWidget *ventana, const QString &nombre, const Sitio &sitio, const QString &texto);
// Shows the panel when it is hidden, hides it when it is shown.
void Alternar(QWidget *panel);
void Ocultar(QWidget *panel);

} // namespace PanelInformacion

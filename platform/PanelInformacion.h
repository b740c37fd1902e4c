#pragma once

class QWidget;

// The help panel of a window: a box laid over the other controls, hidden until its
// button shows it. Works on any widget; loading its text is the box's own job.
namespace PanelInformacion {

// Hides the panel and stacks it above its siblings; call once the window's controls exist.
void Preparar(QWidget *panel);
// Shows the panel when it is hidden, hides it when it is shown.
void Alternar(QWidget *panel);
void Ocultar(QWidget *panel);

} // namespace PanelInformacion

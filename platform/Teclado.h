#pragma once

#include <QChar>
#include <QString>

// The characters that KeyPress gives for Backspace and Enter.
inline constexpr QChar TeclaRetroceso{u'\b'};
inline constexpr QChar TeclaIntro{u'\r'};

// Queues keystrokes for the control that has the focus. They arrive after the running
// handler has returned, each as a press and a release of that control, so they pass
// through its handlers again. TeclaRetroceso and TeclaIntro stand for Backspace and Enter.
void EnviarTecla(QChar tecla);
void EnviarTeclas(const QString &teclas);

// Delivers the queued keystrokes now (tests); the event loop does it on its own otherwise.
void EntregarTeclas();

// While one lives (a message box is up), queued keystrokes wait; they go out after it ends.
class RetencionTeclas
{
public:
    RetencionTeclas();
    ~RetencionTeclas();
    RetencionTeclas(const RetencionTeclas &) = delete;
    RetencionTeclas &operator=(const RetencionTeclas &) = delete;
};

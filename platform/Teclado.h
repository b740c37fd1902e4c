#pragma once

#include <QChar>
#include <QString>

// The characters that KeyPress gives for Backspace and Enter.
inline constexpr QChar TeclaRetroceso{u'\b'};
inline constexpr QChar TeclaIntro{u'\r'};

// Queues keystrokes for the control that has the focus now (none: they are dropped). They
// arrive after the running handler has returned, and after any message box it shows, each
// as a press and a release of that control, so they pass through its handlers again; a
// control that is meanwhile destroyed, hidden or disabled gets none. TeclaRetroceso and
// TeclaIntro stand for Backspace and Enter.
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

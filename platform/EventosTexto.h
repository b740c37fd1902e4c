#pragma once

#include <QObject>
#include <QString>

class QWidget;

// The key, change and focus events of a text control, as the windows' handlers expect them.
// Attaches to a QLineEdit, a QTextEdit (and subclasses) or an editable QComboBox.
class EventosTexto : public QObject
{
    Q_OBJECT
public:
    // The events of control, attached at the first call.
    static EventosTexto *De(QWidget *control);

Q_SIGNALS:
    // Before the key takes its effect; never cancels it. Only for the printable characters
    // that the control types (not Ctrl shortcuts), Backspace (TeclaRetroceso) and Enter
    // (TeclaIntro); Delete, arrows, Tab, Esc and shortcuts give none.
    void KeyPress(QChar tecla);
    // Every key released while the control has the focus (a Qt::Key), autorepeat aside.
    void KeyUp(int tecla, Qt::KeyboardModifiers mayusculas);
    // After every change of the text, typed or set by code.
    void Change();
    // Real focus moves between controls; a message box or popup taking it for a while is none.
    void GotFocus();
    void LostFocus();

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    explicit EventosTexto(QWidget *control);
    void textoCambiado();

    QWidget *control;
    QString ultimoTexto;
    bool conFoco = false;
};

// Short form for handler wiring: connect(Eventos(TextK), &EventosTexto::KeyPress, ...).
inline EventosTexto *Eventos(QWidget *control)
{
    return EventosTexto::De(control);
}

// While one lives (a message box is up or giving the focus back), focus changes are no
// moves of the focus: they raise no GotFocus or LostFocus.
class FocoDevuelto
{
public:
    FocoDevuelto();
    ~FocoDevuelto();
    FocoDevuelto(const FocoDevuelto &) = delete;
    FocoDevuelto &operator=(const FocoDevuelto &) = delete;
};

#include "platform/EventosTexto.h"

#include "platform/Teclado.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTextEdit>

namespace {

QString TextoDe(const QWidget *control)
{
    if (auto *linea = qobject_cast<const QLineEdit *>(control))
        return linea->text();
    if (auto *edicion = qobject_cast<const QTextEdit *>(control))
        return edicion->toPlainText();
    if (auto *combo = qobject_cast<const QComboBox *>(control))
        return combo->currentText();
    return {};
}

// The character a key press gives to KeyPress, or a null QChar when it gives none: Backspace
// and Enter without Ctrl, Alt or Meta, and the printable characters that a text control
// takes as typed text (Ctrl and Ctrl+Shift make shortcuts; Alt+letter types on Linux).
QChar CaracterDe(const QKeyEvent *tecla)
{
    const Qt::KeyboardModifiers modificadores = tecla->modifiers();
    if (tecla->key() == Qt::Key_Backspace || tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) {
        if (modificadores & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
            return {};
        return tecla->key() == Qt::Key_Backspace ? TeclaRetroceso : TeclaIntro;
    }
    const Qt::KeyboardModifiers sinTeclado = modificadores & ~Qt::KeypadModifier;
    if (sinTeclado == Qt::ControlModifier || sinTeclado == (Qt::ControlModifier | Qt::ShiftModifier))
        return {};
    const QString texto = tecla->text();
    if (texto.size() != 1 || !texto.at(0).isPrint())
        return {};
    return texto.at(0);
}

bool EsCambioDeVentana(Qt::FocusReason razon)
{
    return razon == Qt::ActiveWindowFocusReason || razon == Qt::PopupFocusReason;
}

int focoDevuelto = 0;

} // namespace

EventosTexto *EventosTexto::De(QWidget *control)
{
    if (auto *existente = control->findChild<EventosTexto *>(QString(), Qt::FindDirectChildrenOnly))
        return existente;
    return new EventosTexto(control);
}

EventosTexto::EventosTexto(QWidget *control)
    : QObject(control), control(control), ultimoTexto(TextoDe(control))
{
    control->installEventFilter(this);
    if (auto *linea = qobject_cast<QLineEdit *>(control)) {
        connect(linea, &QLineEdit::textChanged, this, &EventosTexto::textoCambiado);
    } else if (auto *edicion = qobject_cast<QTextEdit *>(control)) {
        connect(edicion, &QTextEdit::textChanged, this, &EventosTexto::textoCambiado);
    } else if (auto *combo = qobject_cast<QComboBox *>(control)) {
        connect(combo, &QComboBox::editTextChanged, this, &EventosTexto::textoCambiado);
        if (combo->lineEdit())
            combo->lineEdit()->installEventFilter(this);
    }
}

void EventosTexto::textoCambiado()
{
    const QString texto = TextoDe(control);
    if (texto == ultimoTexto)
        return;
    ultimoTexto = texto;
    Q_EMIT Change();
}

bool EventosTexto::eventFilter(QObject *objeto, QEvent *evento)
{
    // An editable combo box hands its keys on to its line edit: count each key once.
    if (objeto != control && evento->type() != QEvent::FocusIn && evento->type() != QEvent::FocusOut)
        return false;
    // A closed window handles nothing: not the release of the key that closed it, nor the
    // loss of the focus as its controls go.
    if (!control->window()->isVisible())
        return false;
    switch (evento->type()) {
    case QEvent::KeyPress: {
        const QChar tecla = CaracterDe(static_cast<QKeyEvent *>(evento));
        if (!tecla.isNull())
            Q_EMIT KeyPress(tecla);
        break;
    }
    case QEvent::KeyRelease: {
        auto *tecla = static_cast<QKeyEvent *>(evento);
        if (!tecla->isAutoRepeat())
            Q_EMIT KeyUp(tecla->key(), tecla->modifiers());
        break;
    }
    case QEvent::FocusIn:
        if (!conFoco && focoDevuelto == 0) {
            conFoco = true;
            Q_EMIT GotFocus();
        }
        break;
    case QEvent::FocusOut:
        if (conFoco && focoDevuelto == 0 && !EsCambioDeVentana(static_cast<QFocusEvent *>(evento)->reason())) {
            conFoco = false;
            Q_EMIT LostFocus();
        }
        break;
    default:
        break;
    }
    return false;
}

FocoDevuelto::FocoDevuelto()
{
    ++focoDevuelto;
}

FocoDevuelto::~FocoDevuelto()
{
    --focoDevuelto;
}

#include "platform/PulsacionAnulada.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>

namespace {

// Swallows one mouse press anywhere in the application, then goes away.
class Anulador : public QObject
{
public:
    Anulador() : QObject(QCoreApplication::instance())
    {
        QCoreApplication::instance()->installEventFilter(this);
        QTimer::singleShot(0, this, [this] { delete this; });
    }

protected:
    bool eventFilter(QObject *, QEvent *evento) override
    {
        if (evento->type() != QEvent::MouseButtonPress && evento->type() != QEvent::MouseButtonDblClick)
            return false;
        QCoreApplication::instance()->removeEventFilter(this);
        return true;
    }
};

} // namespace

void AnularPulsacionEnCurso()
{
    static QPointer<Anulador> anulador;
    if (!anulador)
        anulador = new Anulador;
}

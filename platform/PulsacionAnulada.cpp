#include "platform/PulsacionAnulada.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

namespace {

// Once armed, swallows the next mouse press anywhere in the application; the arming ends
// with that press or when the event loop next runs.
class Anulador : public QObject
{
public:
    Anulador() : QObject(QCoreApplication::instance())
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

    void armar()
    {
        const unsigned vez = ++veces;
        armado = true;
        QTimer::singleShot(0, this, [this, vez] {
            if (vez == veces)
                armado = false;
        });
    }

protected:
    bool eventFilter(QObject *, QEvent *evento) override
    {
        if (!armado || (evento->type() != QEvent::MouseButtonPress && evento->type() != QEvent::MouseButtonDblClick))
            return false;
        armado = false;
        return true;
    }

private:
    bool armado = false;
    unsigned veces = 0;
};

} // namespace

void AnularPulsacionEnCurso()
{
    static Anulador *anulador = new Anulador;
    anulador->armar();
}

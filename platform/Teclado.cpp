/*
 * Keystrokes are queued with the widget that has the focus at the moment of the call, and a
 * zero-delay timer on the event loop delivers them later, so the calling handler finishes first.
 * Only one timer is pending at a time. EntregarTeclas drains the queue unless a delivery is
 * already running or a RetencionTeclas lives, and the last hold to end schedules delivery again.
 */
#include "platform/Teclado.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QQueue>
#include <QTimer>
#include <QWidget>

namespace {

struct TeclaEnviada
{
    QPointer<QWidget> destino;
    QChar tecla;
};

struct Cola
{
    // programada prevents a second timer while one is pending. entregando stops re-entry when a
    // delivered key's handler calls EntregarTeclas. retenciones counts the living holds.
    QQueue<TeclaEnviada> teclas;
    bool programada = false;
    bool entregando = false;
    int retenciones = 0;
};

Cola &LaCola()
{
    static Cola cola;
    return cola;
}

void Programar()
{
    Cola &cola = LaCola();
    if (cola.programada || cola.teclas.isEmpty())
        return;
    cola.programada = true;
    QTimer::singleShot(0, qApp, [] {
        LaCola().programada = false;
        EntregarTeclas();
    });
}

void Pulsar(const QPointer<QWidget> &destino, QChar tecla)
{
    int codigo;
    QString texto(tecla);
    if (tecla == TeclaRetroceso)
        codigo = Qt::Key_Backspace;
    else if (tecla == TeclaIntro)
        codigo = Qt::Key_Return;
    else
        codigo = tecla.toUpper().unicode();
    QKeyEvent pulsacion(QEvent::KeyPress, codigo, Qt::NoModifier, texto);
    QCoreApplication::sendEvent(destino, &pulsacion);
    // The press may have closed the window.
    if (!destino)
        return;
    QKeyEvent liberacion(QEvent::KeyRelease, codigo, Qt::NoModifier, texto);
    QCoreApplication::sendEvent(destino, &liberacion);
}

} // namespace

void EnviarTecla(QChar tecla)
{
    QWidget *foco = QApplication::focusWidget();
    if (!foco)
        return;
    LaCola().teclas.enqueue({foco, tecla});
    Programar();
}

void EnviarTeclas(const QString &teclas)
{
    for (QChar tecla : teclas)
        EnviarTecla(tecla);
}

void EntregarTeclas()
{
    Cola &cola = LaCola();
    if (cola.entregando || cola.retenciones > 0)
        return;
    cola.entregando = true;
    // The hold count is checked before each key, so a message box opened by one key's handler
    // holds back the keys after it.
    while (!cola.teclas.isEmpty() && cola.retenciones == 0) {
        const TeclaEnviada enviada = cola.teclas.dequeue();
        if (enviada.destino && enviada.destino->isVisible() && enviada.destino->isEnabled())
            Pulsar(enviada.destino, enviada.tecla);
    }
    cola.entregando = false;
}

RetencionTeclas::RetencionTeclas()
{
    ++LaCola().retenciones;
}

RetencionTeclas::~RetencionTeclas()
{
    if (--LaCola().retenciones == 0)
        Programar();
}

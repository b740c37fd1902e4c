#include "platform/Teclado.h"

#include <QApplication>
#include <QKeyEvent>
#include <QQueue>
#include <QTimer>
#include <QWidget>

namespace {

struct Cola
{
    QQueue<QChar> teclas;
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

void Pulsar(QWidget *destino, QChar tecla)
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
    QKeyEvent liberacion(QEvent::KeyRelease, codigo, Qt::NoModifier, texto);
    if (QWidget *foco = QApplication::focusWidget())
        QCoreApplication::sendEvent(foco, &liberacion);
}

} // namespace

void EnviarTecla(QChar tecla)
{
    LaCola().teclas.enqueue(tecla);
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
    while (!cola.teclas.isEmpty() && cola.retenciones == 0) {
        const QChar tecla = cola.teclas.dequeue();
        if (QWidget *foco = QApplication::focusWidget())
            Pulsar(foco, tecla);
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

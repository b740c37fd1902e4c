#pragma once

// Opening, closing and typing into a window through its window handle, as a user does.

#include "platform/Fuentes.h"
#include "platform/Teclado.h"

#include <QApplication>
#include <QCursor>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <QWindow>

// For initTestCase: windows may close without ending the test, text is measured in the
// substitute fonts, and on an X server the real pointer keeps away from the windows, which
// open in the screen's middle, so that it sends no moves of its own.
inline void PrepararPruebas()
{
    QApplication::setQuitOnLastWindowClosed(false);
    SustituirFuentes();
    QCursor::setPos(0, 0);
}

// Shows the window and waits until it has the keyboard; nullptr when it never gets it.
template <class Form>
Form *AbrirVentana()
{
    Form *f = Form::Mostrar();
    if (!QTest::qWaitForWindowExposed(f))
        return nullptr;
    f->activateWindow();
    return QTest::qWaitForWindowActive(f) && EsperarColocada(f) ? f : nullptr;
}

// Waits until the window stays where it is: under a window manager, once the manager has
// framed it (which moves its client area) and placed it. False when it never settles.
inline bool EsperarColocada(const QWidget *ventana)
{
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        return true;
    QRect antes;
    int quieta = 0;
    return QTest::qWaitFor([&] {
        const QRect ahora = ventana->frameGeometry();
        quieta = ahora == antes && ahora != ventana->geometry() ? quieta + 1 : 0;
        antes = ahora;
        return quieta == 3;
    });
}

// The window's frame in the middle of the screen. A window manager adds its frame after the
// window has been placed, so the frame may lie off by up to the frame's own margins.
inline bool CentradaEnPantalla(const QWidget *ventana)
{
    const QPoint desvio = ventana->frameGeometry().center() - QGuiApplication::primaryScreen()->availableGeometry().center();
    const QMargins marco = ventana->windowHandle()->frameMargins();
    return qAbs(desvio.x()) <= marco.left() + marco.right() && qAbs(desvio.y()) <= marco.top() + marco.bottom();
}

template <class Form>
void CerrarVentana()
{
    Form::Descargar();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The control of the window with that layout name; the test ends when there is none.
template <class T = QWidget>
T *Control(const QWidget *ventana, const QString &nombre)
{
    T *c = ventana->findChild<T *>(nombre);
    if (!c)
        qFatal("no control %s", qPrintable(nombre));
    return c;
}

// The layout name of the control with the focus; empty when none has it.
inline QString NombreDelFoco()
{
    return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
}

// One press and release of a key in the focused control, then the keys the filter sent.
inline void PulsarTecla(QWidget *ventana, Qt::Key tecla)
{
    QTest::keyClick(ventana->windowHandle(), tecla);
    EntregarTeclas();
}

// Types texto into the focused control of the window, each key followed by the keys it
// sent; TeclaRetroceso and TeclaIntro stand for Backspace and Enter.
inline void TeclearEnFoco(QWidget *ventana, const QString &texto)
{
    for (QChar c : texto) {
        if (c == TeclaRetroceso)
            PulsarTecla(ventana, Qt::Key_Backspace);
        else if (c == TeclaIntro)
            PulsarTecla(ventana, Qt::Key_Return);
        else {
            QTest::keyClick(ventana->windowHandle(), c.toLatin1());
            EntregarTeclas();
        }
    }
}

// Puts the focus in caja and types texto there.
inline void Teclear(QWidget *caja, const QString &texto)
{
    caja->setFocus(Qt::OtherFocusReason);
    TeclearEnFoco(caja->window(), texto);
}

// A click in the middle of a control.
inline void Pulsar(QWidget *control)
{
    QTest::mouseClick(control->window()->windowHandle(), Qt::LeftButton, {},
                      control->mapTo(control->window(), control->rect().center()));
}

// The Información button shows the hidden help panel, and a second click hides it.
inline void ComprobarPanel(QWidget *boton, QWidget *panel)
{
    QVERIFY(panel->isHidden());
    Pulsar(boton);
    QVERIFY(panel->isVisible());
    Pulsar(boton);
    QVERIFY(panel->isHidden());
}

#pragma once

// Opening, closing and typing into a window through its window handle, as a user does.

#include "platform/Teclado.h"

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>

// Shows the window and waits until it has the keyboard; nullptr when it never gets it.
template <class Form>
Form *AbrirVentana()
{
    Form *f = Form::Mostrar();
    if (!QTest::qWaitForWindowExposed(f))
        return nullptr;
    f->activateWindow();
    return QTest::qWaitForWindowActive(f) ? f : nullptr;
}

template <class Form>
void CerrarVentana()
{
    Form::Descargar();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// One press and release of a key in the focused control, then the keys the filter sent.
inline void PulsarTecla(QWidget *ventana, Qt::Key tecla)
{
    QTest::keyClick(ventana->windowHandle(), tecla);
    EntregarTeclas();
}

// Puts the focus in caja and types texto there; TeclaRetroceso and TeclaIntro stand for
// Backspace and Enter.
inline void Teclear(QWidget *caja, const QString &texto)
{
    caja->setFocus(Qt::OtherFocusReason);
    for (QChar c : texto) {
        if (c == TeclaRetroceso)
            PulsarTecla(caja->window(), Qt::Key_Backspace);
        else if (c == TeclaIntro)
            PulsarTecla(caja->window(), Qt::Key_Return);
        else {
            QTest::keyClick(caja->window()->windowHandle(), c.toLatin1());
            EntregarTeclas();
        }
    }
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

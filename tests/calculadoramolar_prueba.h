/*
 * Holds the open calculator window and its native window handle, with helpers that find child
 * controls by objectName, click them and type into them. abrir must succeed before any other
 * member is used, because every lookup goes through f and every key goes through w. Keys are sent
 * to the window handle, not to a widget, so they reach whichever control has the focus.
 * EntregarTeclas runs after each key, before the test looks at the result.
 */
#pragma once

// Drives the molar mass calculator through its window handle, as a user would.

#include "ventanas_prueba.h"

#include "calculators/FormCalculadoraMolar.h"
#include "platform/Mensajes.h"
#include "platform/Teclado.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

struct Calculadora
{
    FormCalculadoraMolar *f = nullptr;
    QWindow *w = nullptr;

    bool abrir()
    {
        f = AbrirVentana<FormCalculadoraMolar>();
        // A failed open leaves w as it was, so callers must check the result.
        if (!f)
            return false;
        w = f->windowHandle();
        return true;
    }

    static void cerrar() { CerrarVentana<FormCalculadoraMolar>(); }

    template <class T = QWidget>
    T *control(const QString &nombre) const
    {
        return Control<T>(f, nombre);
    }
    QLineEdit *caja(const QString &nombre) const { return control<QLineEdit>(nombre); }
    QLineEdit *caja(const char *nombre, int fila) const { return caja(QLatin1String(nombre) + QString::number(fila)); }
    QLabel *etiqueta(const QString &nombre) const { return control<QLabel>(nombre); }
    QTextEdit *formula() const { return control<QTextEdit>(QStringLiteral("BoxFormulaEmp")); }
    QString masa() const { return etiqueta(QStringLiteral("LbMasaMolecular"))->text(); }
    QWidget *foco() const { return QApplication::focusWidget(); }

    void clic(QWidget *c) const { Pulsar(c); }
    void clic(const QString &nombre) const { clic(control(nombre)); }

    // One typed character ("\b" Backspace, "\r" Enter), and the keys it makes the window send.
    void pulsar(QChar c) const
    {
        // A letter's Qt::Key is its upper-case code, so 'h' and 'H' both give Key_H; the event
        // text keeps the typed case.
        Qt::Key tecla = Qt::Key(c.toUpper().unicode());
        if (c == TeclaRetroceso)
            tecla = Qt::Key_Backspace;
        else if (c == TeclaIntro)
            tecla = Qt::Key_Return;
        // Sent to the window, so the key lands in the control that holds the focus, as a real
        // keystroke would.
        QTest::sendKeyEvent(QTest::Click, w, tecla, QString(c), Qt::NoModifier);
        EntregarTeclas();
    }
    void tecla(Qt::Key k, Qt::KeyboardModifiers modificadores = {}) const
    {
        QTest::keyClick(w, k, modificadores);
        EntregarTeclas();
    }

    // Clicks into the box, then types.
    void teclear(QWidget *c, const QString &texto) const
    {
        // The click moves the focus into the box first, so the characters that follow reach it.
        clic(c);
        for (QChar letra : texto)
            pulsar(letra);
    }
    void teclear(const QString &nombre, const QString &texto) const { teclear(control(nombre), texto); }
};

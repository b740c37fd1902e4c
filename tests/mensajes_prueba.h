#pragma once

// Real message boxes, answered by a key press as a user answers them.

#include "platform/Mensajes.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <functional>

// While it lives, every message box that comes up is answered, once it has the keyboard,
// with one key pressed and released in it (Enter unless told), and what the boxes said is
// kept as RegistroMensajes keeps it. With SoloPulsacion the key is only pressed: the test
// releases it where the release then lands. A box that stays up ends the test.
class ContestadorMensajes : public QObject
{
public:
    enum Forma { PulsarYSoltar, SoloPulsacion };

    explicit ContestadorMensajes(Qt::Key tecla = Qt::Key_Return, Forma forma = PulsarYSoltar)
        : tecla(tecla), forma(forma)
    {
        connect(&sondeo, &QTimer::timeout, this, &ContestadorMensajes::mirar);
        sondeo.start(5);
    }

    const QList<RegistroMensajes::Mensaje> &mensajes() const { return lista; }

    QStringList textos() const
    {
        QStringList textos;
        for (const RegistroMensajes::Mensaje &m : lista)
            textos.append(m.texto);
        return textos;
    }

    void vaciar() { lista.clear(); }

    // Runs on each box once it has the keyboard, before the key is pressed in it.
    std::function<void(QMessageBox *)> alContestar;

private:
    void mirar()
    {
        auto *caja = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!caja)
            return;
        if (caja != vista) {
            vista = caja;
            desde.start();
            caja->activateWindow();
        }
        if (desde.elapsed() > 5000)
            qFatal("the message box \"%s\" is still up", qPrintable(caja->text()));
        if (caja == contestada || QApplication::activeWindow() != caja || !caja->focusWidget())
            return;
        contestada = caja;
        if (alContestar)
            alContestar(caja);
        const TipoMensaje tipo = caja->icon() == QMessageBox::Critical ? TipoMensaje::Error : TipoMensaje::Simple;
        lista.append({tipo, caja->text()});
        QTest::keyPress(caja->windowHandle(), tecla);
        if (forma == PulsarYSoltar)
            QTest::keyRelease(caja->windowHandle(), tecla);
    }

    Qt::Key tecla;
    Forma forma;
    QTimer sondeo;
    QPointer<QMessageBox> vista;
    QElapsedTimer desde;
    QPointer<QMessageBox> contestada;
    QList<RegistroMensajes::Mensaje> lista;
};

#pragma once

#include "platform/Twips.h"

#include <QWidget>

class QToolButton;

// Up-down buttons: two arrows one above the other, each click one event. They hold no
// value of their own. A click takes the focus, which the Tab key never gives them.
class BotonesArribaAbajo : public QWidget
{
    Q_OBJECT
public:
    BotonesArribaAbajo(QWidget *contenedor, const QString &nombre, const Sitio &sitio);

    QToolButton *arriba() const { return flechaArriba; }
    QToolButton *abajo() const { return flechaAbajo; }

Q_SIGNALS:
    void UpClick();
    void DownClick();

private:
    QToolButton *flechaArriba;
    QToolButton *flechaAbajo;
};

#pragma once

#include "platform/Twips.h"

#include <QDateEdit>
#include <QDateTime>

// Date picker: a date box with a calendar popup. Its value is a date and a time of day;
// the user edits only the date, so the time of day written by code stays.
class SelectorFecha : public QDateEdit
{
    Q_OBJECT
public:
    SelectorFecha(QWidget *contenedor, const QString &nombre, const Sitio &sitio);

    QDateTime value() const;
    // Sets the value from code: no Change.
    void setValue(const QDateTime &valor);

Q_SIGNALS:
    // The user changed the date.
    void Change();

protected:
    // Tab leaves the picker; the arrow keys move between day, month and year.
    bool focusNextPrevChild(bool siguiente) override;
    // Only the arrow opens the calendar; elsewhere a press just takes the focus
    // (the spin box would read the text field as its down arrow).
    void mousePressEvent(QMouseEvent *evento) override;

private:
    QTime hora;
    bool escribiendo = false;
};

#include "platform/SelectorFecha.h"

#include "platform/Controles.h"

#include <QCalendarWidget>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionComboBox>

namespace {

// The first day of the first whole 400-year cycle of the Gregorian calendar after its
// introduction in 1582: no date offered lies before the calendar it is counted in.
const QDate PrimeraFecha(1601, 1, 1);
const QDate UltimaFecha(9999, 12, 31);

} // namespace

SelectorFecha::SelectorFecha(QWidget *contenedor, const QString &nombre, const Sitio &sitio)
    : QDateEdit(AreaDe(contenedor)), hora(0, 0)
{
    Colocar(this, nombre, sitio);
    setLocale(QLocale(QLocale::Spanish, QLocale::Spain));
    setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    setDateRange(PrimeraFecha, UltimaFecha);
    setCalendarPopup(true);
    // A narrow arrow leaves the whole date in view.
    setStyleSheet(QStringLiteral("QDateEdit { padding: 0px; } QDateEdit::drop-down { width: 13px; }"));
    calendarWidget()->setLocale(locale());
    calendarWidget()->setFirstDayOfWeek(Qt::Monday);
    connect(this, &QDateEdit::dateChanged, this, [this] {
        if (!escribiendo)
            Q_EMIT Change();
    });
}

QDateTime SelectorFecha::value() const
{
    return QDateTime(date(), hora);
}

void SelectorFecha::setValue(const QDateTime &valor)
{
    escribiendo = true;
    hora = valor.time();
    setDate(valor.date());
    escribiendo = false;
}

bool SelectorFecha::focusNextPrevChild(bool siguiente)
{
    return QWidget::focusNextPrevChild(siguiente);
}

void SelectorFecha::mousePressEvent(QMouseEvent *evento)
{
    QStyleOptionComboBox opcion;
    opcion.initFrom(this);
    opcion.editable = true;
    const QStyle::SubControl parte =
        style()->hitTestComplexControl(QStyle::CC_ComboBox, &opcion, evento->position().toPoint(), this);
    if (parte == QStyle::SC_ComboBoxArrow) {
        QDateEdit::mousePressEvent(evento);
        return;
    }
    evento->accept();
    setFocus(Qt::MouseFocusReason);
}

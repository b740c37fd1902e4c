#include "platform/RichTextBox.h"

#include "platform/Controles.h"
#include "platform/LectorRtf.h"

#include <QFile>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextCharFormat>

RichTextBox::RichTextBox(QWidget *parent)
    : QTextEdit(parent)
{
    SetScrollBars(false);
}

RichTextBox::RichTextBox(QWidget *contenedor, const QString &nombre, const Sitio &sitio)
    : RichTextBox(AreaDe(contenedor))
{
    Colocar(this, nombre, sitio);
}

bool RichTextBox::LoadFile(const QString &ruta)
{
    QFile archivo(ruta);
    if (!archivo.open(QIODevice::ReadOnly)) {
        clear();
        return false;
    }
    SetTextRTF(archivo.readAll());
    return true;
}

void RichTextBox::SetTextRTF(const QByteArray &rtf)
{
    LeerRtf(rtf, *document());
    moveCursor(QTextCursor::Start);
    ensureCursorVisible();
}

QString RichTextBox::Text() const
{
    return toPlainText();
}

void RichTextBox::SetText(const QString &texto)
{
    setPlainText(texto);
}

void RichTextBox::SetSelFontSize(qreal puntos)
{
    if (!(puntos > 0))
        return;
    QTextCharFormat tamano;
    tamano.setFontPointSize(puntos);
    mergeCurrentCharFormat(tamano);
}

void RichTextBox::SetScrollBars(bool visibles)
{
    const Qt::ScrollBarPolicy politica = visibles ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
    setVerticalScrollBarPolicy(politica);
    setHorizontalScrollBarPolicy(politica);
}

void RichTextBox::SetBorderStyle(bool conBorde)
{
    setFrameShape(conBorde ? QFrame::StyledPanel : QFrame::NoFrame);
}

void RichTextBox::SetLocked(bool bloqueado)
{
    setReadOnly(bloqueado);
    if (bloqueado)
        setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

void RichTextBox::SetMultiLine(bool varias)
{
    variasLineas = varias;
    setTabChangesFocus(!varias);
    setLineWrapMode(varias ? QTextEdit::WidgetWidth : QTextEdit::NoWrap);
}

void RichTextBox::keyPressEvent(QKeyEvent *evento)
{
    if (!variasLineas && (evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter)) {
        evento->accept();
        return;
    }
    QTextEdit::keyPressEvent(evento);
}

void RichTextBox::insertFromMimeData(const QMimeData *origen)
{
    if (variasLineas) {
        QTextEdit::insertFromMimeData(origen);
        return;
    }
    if (!origen->hasText())
        return;
    QString texto = origen->text();
    texto.remove(QLatin1Char('\r'));
    texto.remove(QLatin1Char('\n'));
    texto.remove(QChar::LineSeparator);
    texto.remove(QChar::ParagraphSeparator);
    insertPlainText(texto);
}

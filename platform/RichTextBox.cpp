/*
 * Wraps QTextEdit as a box that either shows an RTF document read by LeerRtf or holds plain text.
 * The variasLineas flag, set by ponerMultilinea, makes keyPressEvent drop Enter and
 * insertFromMimeData strip line breaks from pasted text.
 */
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
    ponerBarras(false);
}

RichTextBox::RichTextBox(QWidget *contenedor, const QString &nombre, const Sitio &sitio)
    : RichTextBox(AreaDe(contenedor))
{
    Colocar(this, nombre, sitio);
}

bool RichTextBox::cargarArchivo(const QString &ruta)
{
    QFile archivo(ruta);
    if (!archivo.open(QIODevice::ReadOnly)) {
        // Emptied so that a failed load leaves no earlier document on show.
        clear();
        return false;
    }
    ponerRtf(archivo.readAll());
    return true;
}

void RichTextBox::ponerRtf(const QByteArray &rtf)
{
    LeerRtf(rtf, *document());
    // Scrolls the view to the top of the new document, wherever the cursor was left.
    moveCursor(QTextCursor::Start);
    ensureCursorVisible();
}

QString RichTextBox::texto() const
{
    return toPlainText();
}

void RichTextBox::ponerTexto(const QString &texto)
{
    setPlainText(texto);
}

void RichTextBox::ponerTamanoSeleccion(qreal puntos)
{
    // Written as !(puntos > 0) so that NaN is refused along with zero and negative sizes.
    if (!(puntos > 0))
        return;
    QTextCharFormat tamano;
    tamano.setFontPointSize(puntos);
    mergeCurrentCharFormat(tamano);
}

void RichTextBox::ponerBarras(bool visibles)
{
    const Qt::ScrollBarPolicy politica = visibles ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
    setVerticalScrollBarPolicy(politica);
    setHorizontalScrollBarPolicy(politica);
}

void RichTextBox::ponerBorde(bool conBorde)
{
    setFrameShape(conBorde ? QFrame::StyledPanel : QFrame::NoFrame);
}

void RichTextBox::ponerBloqueado(bool bloqueado)
{
    setReadOnly(bloqueado);
    // Adds keyboard selection to the mouse selection of a locked box, so its text can still be
    // selected with the keys.
    if (bloqueado)
        setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

void RichTextBox::ponerMultilinea(bool varias)
{
    variasLineas = varias;
    setTabChangesFocus(!varias);
    setLineWrapMode(varias ? QTextEdit::WidgetWidth : QTextEdit::NoWrap);
}

void RichTextBox::keyPressEvent(QKeyEvent *evento)
{
    // Enter is accepted and dropped here, so it never reaches QTextEdit.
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
    // For example, pasting "a\r\nb" inserts "ab"; rich content arrives as plain text only.
    texto.remove(QLatin1Char('\r'));
    texto.remove(QLatin1Char('\n'));
    texto.remove(QChar::LineSeparator);
    texto.remove(QChar::ParagraphSeparator);
    insertPlainText(texto);
}

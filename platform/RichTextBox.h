#pragma once

#include <QTextEdit>

struct Sitio;

// The rich-text box: shows a stored RTF document, or holds one line of text
// typed by the user as a formula box. No scroll bars and a single border until
// told otherwise; not locked, so the user may type into any document shown.
class RichTextBox : public QTextEdit
{
    Q_OBJECT

public:
    explicit RichTextBox(QWidget *parent = nullptr);
    // A box of a window layout at its place in its container, as the other controls.
    RichTextBox(QWidget *contenedor, const QString &nombre, const Sitio &sitio);

    // Shows the RTF document stored at `ruta` (a file or a resource such as
    // ":/Textos/TextoH.rtf"); an unreadable one leaves the box empty and gives false.
    bool cargarArchivo(const QString &ruta);
    void ponerRtf(const QByteArray &rtf);

    QString texto() const;
    void ponerTexto(const QString &texto);

    // Font size of the selection; with no selection, that of the next character typed.
    void ponerTamanoSeleccion(qreal puntos);

    void ponerBarras(bool visibles);
    void ponerBorde(bool conBorde);
    void ponerBloqueado(bool bloqueado);
    // Single line: Enter breaks no line, pasted line breaks are dropped, Tab moves the focus.
    void ponerMultilinea(bool variasLineas);
    bool multilinea() const { return variasLineas; }

protected:
    void keyPressEvent(QKeyEvent *evento) override;
    void insertFromMimeData(const QMimeData *origen) override;

private:
    bool variasLineas = true;
};

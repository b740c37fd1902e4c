/*
 * Finds an element's data-sheet layout by symbol and builds the sheet window from it.
 * ConstruirFicha reads the symbol from the window's objectName, so that name must already be set
 * when it runs. The layout gives the caption, the client size and the place of the text box, and
 * the box's page is loaded from the resources under the same symbol.
 */
#include "shell/fichas/FichaElemento.h"

#include "platform/Colores.h"
#include "platform/RichTextBox.h"

#include <algorithm>
#include <iterator>

const DisenoFicha *DisenoDeFicha(const QString &simbolo)
{
    const auto *fin = std::end(DisenosFichas);
    // Linear scan of the table; an unknown symbol, or one that differs only in case, reaches fin
    // and so gives nullptr.
    const auto *diseno = std::find_if(std::begin(DisenosFichas), fin, [&](const DisenoFicha &d) {
        return simbolo == QStringView(d.simbolo);
    });
    return diseno == fin ? nullptr : diseno;
}

void ConstruirFicha(Ventana &ventana)
{
    // mid(4) drops "Form", so "FormHe" gives "He".
    const QString simbolo = ventana.objectName().mid(4);
    const DisenoFicha *diseno = DisenoDeFicha(simbolo);
    Q_ASSERT(diseno);
    ventana.setWindowTitle(QString::fromUtf16(diseno->titulo));
    ventana.ponerBorde(Borde::FijoSimple);
    ventana.ponerTamanoCliente(diseno->ancho, diseno->alto);

    auto *RichTextBox1 = new RichTextBox(&ventana, QStringLiteral("RichTextBox1"), diseno->caja);
    // The box overlaps the client area's edges; without a border of its own none can show
    // where it only reaches an edge.
    RichTextBox1->ponerBorde(false);
    QPalette paleta = RichTextBox1->palette();
    paleta.setColor(QPalette::Base, ColorDiseno(ColorFondoVentana));
    RichTextBox1->setPalette(paleta);
    // For FormHe this loads :/Textos/TextoHe.rtf.
    RichTextBox1->cargarArchivo(QStringLiteral(":/Textos/Texto") + simbolo + QStringLiteral(".rtf"));
}

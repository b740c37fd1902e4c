/*
 * Builds the one-line formula box, sizes each typed character, and reads the box's formula into a
 * molar mass while showing this window's aviso for the parse state.
 */
#include "calculators/CajaFormula.h"

#include "platform/Controles.h"
#include "platform/Mensajes.h"
#include "platform/RichTextBox.h"

namespace CajaFormula {

RichTextBox *Crear(QWidget *contenedor, const QString &nombre, const Sitio &sitio)
{
    auto *caja = new RichTextBox(contenedor, nombre, sitio);
    caja->ponerMultilinea(false);
    caja->setTabChangesFocus(true);
    return caja;
}

void TamanoDeTecla(RichTextBox *caja, QChar tecla)
{
    // Digits get 8 points so that counts look like subscripts. Every other character, letters
    // included, gets 14.
    caja->ponerTamanoSeleccion(tecla >= u'0' && tecla <= u'9' ? 8 : 14);
}

double MasaMolecular(RichTextBox *caja, ParserFormula::VentanaFormula ventana)
{
    const QString formula = caja->texto();
    const ParserFormula::AnalisisFormula analisis = ParserFormula::Analizar(formula);
    // AvisoDe maps the parse state to this window's aviso and to whether the focus returns to the
    // box. The parsed mass is returned whether or not an aviso was shown.
    const ParserFormula::SalidaFormula s = ParserFormula::AvisoDe(ventana, analisis.estado);
    MostrarAviso(s.aviso);
    if (s.foco)
        caja->setFocus();
    return analisis.masa;
}

}

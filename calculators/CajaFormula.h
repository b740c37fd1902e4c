#pragma once

#include "calculators/ParserFormula.h"

#include <QChar>

class QWidget;
class RichTextBox;
struct Sitio;

// The formula box of a calculator: a one-line rich-text box whose digits are typed small.
namespace CajaFormula {

// A formula box at its place: one line, Tab moves the focus on.
RichTextBox *Crear(QWidget *contenedor, const QString &nombre, const Sitio &sitio);

// Called from the box's KeyPress before the key goes in: 8 points for a digit, else 14.
void TamanoDeTecla(RichTextBox *caja, QChar tecla);

// The molar mass in g/mol of the box's formula, or 0: shows what the window shows for an
// unreadable formula and moves the focus into the box when told.
double MasaMolecular(RichTextBox *caja, ParserFormula::VentanaFormula ventana);

}

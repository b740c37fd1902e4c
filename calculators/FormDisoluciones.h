/*
 * Declares the solutions window, whose slots are the control events its constructor connects.
 * CalcularDisol and MasaMolecular are public, so they can be called from outside those slots.
 */
#pragma once

#include "calculators/CalculoDisoluciones.h"
#include "platform/VentanaUnica.h"

#include <QChar>
#include <QString>

class Boton;
class CajaTexto;
class Combo;
class Etiqueta;
class Marco;
class Opcion;
class RichTextBox;

// The solutions calculator: how much solid, liquid or stock solution to take for a desired
// concentration and volume.
class FormDisoluciones : public VentanaUnica<FormDisoluciones>
{
    Q_OBJECT
public:
    struct Variables {};
    FormDisoluciones();

    // The molar mass of the formula in RTBFormula; Formula receives the box's text.
    double MasaMolecular(QString &Formula);
    // Checks the inputs, refreshes TextPm from the formula when one is typed and fills both result
    // rows; it is also reached from Enter in a number box and from any key in a combo.
    void CalcularDisol();

private Q_SLOTS:
    void cbCalcular_Click();
    void ComboConcInicial_KeyPress(QChar KeyAscii);
    void ComboConcFinal_KeyPress(QChar KeyAscii);
    void ComboVolumen_KeyPress(QChar KeyAscii);
    void ComboConcInicial_GotFocus();
    void ComboConcFinal_GotFocus();
    void ComboVolumen_GotFocus();
    void TextConcInicial_GotFocus();
    void TextDensidad_GotFocus();
    void OptionSolido_Click();
    void OptionLiquido_Click();
    void OptionDisol_Click();
    void RTBFormula_KeyPress(QChar KeyAscii);
    void TextPm_KeyPress(QChar KeyAscii);
    void TextDensidad_KeyPress(QChar KeyAscii);
    void TextConcInicial_KeyPress(QChar KeyAscii);
    void TextConcFinal_KeyPress(QChar KeyAscii);
    void TextVolumen_KeyPress(QChar KeyAscii);
    void TextConcInicial_LostFocus();
    void TextDensidad_LostFocus();
    void Informacion_Click();

private:
    void Form_Load() override;
    // Empties the value and unit of both result rows; most edit, focus and option handlers call
    // it.
    void limpiarResultados();
    // The numeric filter of the number boxes: Enter calculates.
    void filtrarNumero(QChar KeyAscii);
    // Reads every input control into one Entradas without validating it.
    CalculoDisoluciones::Entradas LeerEntradas() const;

    Boton *Informacion;
    Marco *Frame1;
    Etiqueta *Label2;
    RichTextBox *RTBFormula;
    Etiqueta *Label3;
    CajaTexto *TextPm;
    Etiqueta *Label4;
    Opcion *OptionSolido;
    Opcion *OptionLiquido;
    CajaTexto *TextDensidad;
    Etiqueta *Label1;
    Opcion *OptionDisol;
    CajaTexto *TextConcInicial;
    Combo *ComboConcInicial;
    Marco *Frame3;
    Etiqueta *Label8;
    CajaTexto *TextConcFinal;
    Combo *ComboConcFinal;
    Etiqueta *Label7;
    CajaTexto *TextVolumen;
    Combo *ComboVolumen;
    Boton *cbCalcular;
    Marco *Frame2;
    // Value and unit of result row 1; row 2 uses LabelResultado2 and UnidadResul2.
    Etiqueta *LabelResultado;
    Etiqueta *UnidadResul;
    Etiqueta *LabelResultado2;
    Etiqueta *UnidadResul2;
    // The information panel that Informacion shows and hides.
    RichTextBox *RichTextBox1;
};

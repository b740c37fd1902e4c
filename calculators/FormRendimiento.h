#pragma once

#include "calculators/CalculoRendimiento.h"
#include "platform/VentanaUnica.h"

#include <QChar>
#include <QString>

class Boton;
class CajaTexto;
class Etiqueta;
class QLineEdit;
class RichTextBox;

// The reaction yield calculator: the percent yield from the limiting reactant and one product.
class FormRendimiento : public VentanaUnica<FormRendimiento>
{
    Q_OBJECT
public:
    struct Variables {};
    FormRendimiento();

    // The molar masses of the two formula boxes; Formula receives the box's text.
    double MasaMolecularReact(QString &Formula);
    double MasaMolecularProd(QString &Formula);
    void Calcular();

private Q_SLOTS:
    void cbCalcular_Click();
    void Borrar_Click();
    void Informacion_Click();
    void BoxFormulaEmpReact_KeyPress(QChar KeyAscii);
    void BoxFormulaEmpProd_KeyPress(QChar KeyAscii);
    void TextCoefReact_KeyPress(QChar KeyAscii);
    void TextCoefProd_KeyPress(QChar KeyAscii);
    void TextMasaReact_KeyPress(QChar KeyAscii);
    void TextMasaProd_KeyPress(QChar KeyAscii);
    // The Change of the six input boxes.
    void Entrada_Change();
    void TextCoefReact_LostFocus();
    void TextCoefProd_LostFocus();
    void TextMasaReact_LostFocus();
    void TextMasaProd_LostFocus();

private:
    // A failed check: the message, the focus, the yield emptied when told; false when none failed.
    bool fallar(const CalculoRendimiento::FalloRendimiento &fallo);

    Etiqueta *Label1;
    Etiqueta *Label2;
    Etiqueta *Label5;
    Etiqueta *Label6;
    Etiqueta *Label7;
    RichTextBox *BoxFormulaEmpReact;
    RichTextBox *BoxFormulaEmpProd;
    CajaTexto *TextCoefReact;
    CajaTexto *TextCoefProd;
    CajaTexto *TextMasaReact;
    CajaTexto *TextMasaProd;
    Etiqueta *Label3;
    Etiqueta *LabelRendimiento;
    CajaTexto *PmReactivo;
    CajaTexto *PmProducto;
    CajaTexto *MasaTeoricaProducto;
    Boton *cbCalcular;
    Boton *Borrar;
    Boton *Informacion;
    RichTextBox *RichTextBox1;
};

#pragma once

#include "calculators/FilasCalculadoraMolar.h"
#include "platform/VentanaUnica.h"

#include <array>

class Boton;
class CajaTexto;
class Etiqueta;
class Marco;
class RichTextBox;

// The molar mass calculator: molar mass, grams and moles and percentage composition of a
// formula, and in Frame1 the empirical formula from mass percentages. Its whole state is
// in its controls: later steps read back the texts that earlier ones wrote.
class FormCalculadoraMolar : public VentanaUnica<FormCalculadoraMolar>
{
    Q_OBJECT
public:
    struct Variables {};
    FormCalculadoraMolar();

    // The molar mass of BoxFormulaEmp's text, copied into Formula; 0 after its message.
    double MasaMolecular(QString &Formula);
    // Fills the percentage rows from BoxFormulaEmp's text (copied into Formula) and the
    // molar mass caption; always 0.
    double Porcentual(QString &Formula);

private Q_SLOTS:
    void cbCalcular_Click();
    void cbBorrar_Click();
    void Informacion_Click();
    void BoxFormulaEmp_KeyPress(QChar KeyAscii);
    void BoxMoles_KeyPress(QChar KeyAscii);
    void BoxGramos_KeyPress(QChar KeyAscii);
    void CalcInd_Click();

private:
    void Form_Load() override;
    void CalcularMasa();
    void BorrarResultados();
    // The steps BorrarResultados and cbBorrar share, from the caption to the rows.
    void vaciarResultados();
    void cantidad_KeyPress(QChar KeyAscii, CajaTexto *otra);
    void Elemento_LostFocus(int fila);
    void Porcent_KeyPress(int fila, QChar KeyAscii);
    void Porcent_LostFocus(int fila);
    void vaciarIndices();

    Etiqueta *Label1;
    RichTextBox *BoxFormulaEmp;
    Boton *cbCalcular;
    Boton *cbBorrar;
    Boton *Informacion;
    Etiqueta *Label2;
    Etiqueta *LbMasaMolecular;
    Etiqueta *Label3;
    CajaTexto *BoxMoles;
    Etiqueta *Label4;
    CajaTexto *BoxGramos;
    Marco *Frame2;
    std::array<Etiqueta *, FilasCalculadoraMolar> LP;
    std::array<Etiqueta *, FilasCalculadoraMolar> Atomo;
    std::array<Etiqueta *, FilasCalculadoraMolar> I;
    std::array<Etiqueta *, FilasCalculadoraMolar> Porcentaje;
    Marco *Frame1;
    Etiqueta *Label5;
    Etiqueta *Label6;
    Etiqueta *Label7;
    std::array<CajaTexto *, FilasCalculadoraMolar> Elemento;
    std::array<CajaTexto *, FilasCalculadoraMolar> Porcent;
    std::array<CajaTexto *, FilasCalculadoraMolar> Indice;
    Boton *CalcInd;
    RichTextBox *RichTextBox1;
};

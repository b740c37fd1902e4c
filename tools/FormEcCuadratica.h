#pragma once

#include "platform/VentanaUnica.h"

class Boton;
class CajaTexto;
class Etiqueta;
class RichTextBox;

// Solves a x² + b x + c = 0 for its real roots.
class FormEcCuadratica : public VentanaUnica<FormEcCuadratica>
{
    Q_OBJECT
public:
    struct Variables {};
    FormEcCuadratica();

    // Checks the three coefficients, solves the equation and shows its roots or a message.
    void CalcularEc();

    Etiqueta *Label4;
    CajaTexto *Texta;
    Etiqueta *Label6;
    CajaTexto *Textb;
    Etiqueta *Label5;
    CajaTexto *Textc;
    Etiqueta *Label2;
    Etiqueta *Label3;
    Etiqueta *Label1;
    Etiqueta *Resultado1;
    Etiqueta *Label8;
    Etiqueta *Label7;
    Etiqueta *Resultado2;
    Boton *Calcular;
    Boton *Borrar;
    Boton *Informacion;
    RichTextBox *RichTextBox1;

private Q_SLOTS:
    void Calcular_Click();
    void Borrar_Click();
    void Informacion_Click();
    // The KeyPress of Texta, Textb and Textc.
    void Coeficiente_KeyPress(QChar KeyAscii);

private:
    void ocultarResultado();
};

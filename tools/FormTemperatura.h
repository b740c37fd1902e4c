/*
 * Declares the temperature window: its controls as public pointers, KeyPress and KeyUp slots for
 * all three boxes, and Change slots only for the kelvin and Fahrenheit boxes. Those two Change
 * slots reset the row through ponerCeroAbsoluto.
 */
#pragma once

#include "platform/VentanaUnica.h"

class Boton;
class CajaTexto;
class Etiqueta;
class RichTextBox;

// Converts one temperature between kelvin, degrees Celsius and degrees Fahrenheit.
class FormTemperatura : public VentanaUnica<FormTemperatura>
{
    Q_OBJECT
public:
    // Variables is empty, so the window holds no values outside its boxes.
    struct Variables {};
    FormTemperatura();

    CajaTexto *TextK;
    Etiqueta *LabelK;
    Etiqueta *Igual1;
    CajaTexto *TextC;
    Etiqueta *LabelC2;
    Etiqueta *Igual2;
    CajaTexto *TextF;
    Etiqueta *LabelF3;
    Boton *Informacion;
    RichTextBox *RTBinformacion;

private Q_SLOTS:
    void Informacion_Click();
    void TextK_Change();
    void TextK_KeyPress(QChar KeyAscii);
    void TextK_KeyUp();
    void TextC_KeyPress(QChar KeyAscii);
    void TextC_KeyUp();
    void TextF_Change();
    void TextF_KeyPress(QChar KeyAscii);
    void TextF_KeyUp();

private:
    void ponerCeroAbsoluto();
};

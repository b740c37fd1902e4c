/*
 * Declares the energy window: its controls as public pointers, and a KeyPress and a KeyUp slot for
 * each of its five text boxes, next to the slot for the information button.
 */
#pragma once

#include "platform/VentanaUnica.h"

class Boton;
class CajaTexto;
class Etiqueta;
class Linea;
class RichTextBox;

// Converts an energy between joules and calories, and a molar energy between
// kJ/mol, electron-volts and kcal/mol.
class FormEnergia : public VentanaUnica<FormEnergia>
{
    Q_OBJECT
public:
    // Variables is empty, so the window keeps no state beyond its controls.
    struct Variables {};
    FormEnergia();

    CajaTexto *TextJ;
    Etiqueta *Label2;
    CajaTexto *TextCal;
    Etiqueta *Label1;
    Linea *Line1;
    CajaTexto *TextJMol;
    Etiqueta *Label6;
    CajaTexto *TexteV;
    Etiqueta *Label4;
    CajaTexto *TextCalMol;
    Etiqueta *Label5;
    Boton *Informacion;
    RichTextBox *RichTextBox1;

private Q_SLOTS:
    void Informacion_Click();
    void TextJ_KeyPress(QChar KeyAscii);
    void TextJ_KeyUp();
    void TextCal_KeyPress(QChar KeyAscii);
    void TextCal_KeyUp();
    void TextJMol_KeyPress(QChar KeyAscii);
    void TextJMol_KeyUp();
    void TexteV_KeyPress(QChar KeyAscii);
    void TexteV_KeyUp();
    void TextCalMol_KeyPress(QChar KeyAscii);
    void TextCalMol_KeyUp();
};

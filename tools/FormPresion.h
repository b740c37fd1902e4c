#pragma once

#include "platform/VentanaUnica.h"

#include "tools/Conversiones.h"

#include <QList>

class Boton;
class CajaTexto;
class Etiqueta;
class RichTextBox;

// Converts one pressure between six units, always through the atmosphere.
class FormPresion : public VentanaUnica<FormPresion>
{
    Q_OBJECT
public:
    struct Variables {};
    FormPresion();

    CajaTexto *TextAtm;
    Etiqueta *Label1;
    CajaTexto *TextHg;
    Etiqueta *Label2;
    CajaTexto *TextBar;
    Etiqueta *Label3;
    CajaTexto *TextPa;
    Etiqueta *Label4;
    Etiqueta *Label5;
    CajaTexto *TextDina;
    Etiqueta *Label6;
    Etiqueta *Label7;
    CajaTexto *TextKg;
    Etiqueta *Label8;
    Etiqueta *Label9;
    Boton *Informacion;
    RichTextBox *RichTextBox1;

private Q_SLOTS:
    void Informacion_Click();

private:
    using Unidad = Conversiones::Presion::Unidad;
    struct Casilla
    {
        CajaTexto *caja;
        Unidad unidad;
    };

    // Every box's KeyPress: the other five are emptied, then the key is filtered.
    void Caja_KeyPress(CajaTexto *caja, QChar KeyAscii);
    void TextAtm_KeyUp();
    // KeyUp of the boxes other than TextAtm.
    void Caja_KeyUp(const Casilla &casilla);
    // The boxes other than TextAtm and `escrita`, from the atmosphere value in TextAtm.
    void convertirDesdeAtmosferas(const CajaTexto *escrita);

    QList<Casilla> casillas;
};

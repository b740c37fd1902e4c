#pragma once

#include "platform/Twips.h"
#include "tools/CalculoDecay.h"
#include "platform/VentanaUnica.h"

class BotonesArribaAbajo;
class Boton;
class CajaTexto;
class Combo;
class Etiqueta;
class Imagen;
class Marco;
class RichTextBox;
class SelectorFecha;

// Radioactive decay calculator: the activity at a second date and time from an initial
// activity and a half-life, chosen by radionuclide or typed. Every change of an input
// computes the interval and then the activity again.
class FormDecay : public VentanaUnica<FormDecay>
{
    Q_OBJECT
public:
    struct Variables {};
    FormDecay();

    // The time between the two dates and times, shown in the frame and kept in Horas.
    void Intervalo();
    // The activity at the second date and time, scaled to a readable unit.
    void CalcularDecay();

private Q_SLOTS:
    void ComboRadionucl_Click();
    void ComboTiempo_Click();
    void ComboUnidades_Click();
    void DTPicker1_Change();
    void DTPicker2_Change();
    void TextPeriodo_KeyPress(QChar KeyAscii);
    void TextPeriodo_KeyUp();
    void TextAct1_KeyPress(QChar KeyAscii);
    void TextAct1_KeyUp();
    void TextAct1_LostFocus();
    void Informacion_Click();

    void UpDown1_DownClick();
    void UpDown1_UpClick();
    void UpDown5_DownClick();
    void UpDown5_UpClick();
    void UpDown2_DownClick();
    void UpDown2_UpClick();
    void UpDown4_DownClick();
    void UpDown4_UpClick();
    void UpDown6_DownClick();
    void UpDown6_UpClick();
    void UpDown9_DownClick();
    void UpDown9_UpClick();
    void UpDown3_DownClick();
    void UpDown3_UpClick();
    void UpDown8_DownClick();
    void UpDown8_UpClick();
    void UpDown7_DownClick();
    void UpDown7_UpClick();

private:
    void Form_Load() override;

    void recalcular();
    void vaciarResultado();
    // A value above the limit: the message, then a Backspace to the box.
    void rechazarMaximo(const Aviso &aviso);
    // The hour and minute boxes share their handlers.
    void CajaTiempo_KeyUp(CajaTexto *caja);
    void ceroAlSalir(CajaTexto *caja);
    void pasoHora(CajaTexto *hora, bool subir);
    void pasoMinuto(CajaTexto *minuto, CajaTexto *hora, int paso, bool subir);
    void pasoActividad(int paso, bool subir);

    Imagen *Image1;
    Etiqueta *Label1;
    Combo *ComboRadionucl;
    Etiqueta *Label9;
    Etiqueta *Label10;
    Etiqueta *Label11;
    CajaTexto *TextPeriodo;
    Combo *ComboTiempo;
    Boton *Informacion;
    SelectorFecha *DTPicker1;
    BotonesArribaAbajo *UpDown1;
    CajaTexto *TextHora1;
    Etiqueta *Label6;
    BotonesArribaAbajo *UpDown6;
    BotonesArribaAbajo *UpDown2;
    CajaTexto *TextMin1;
    Etiqueta *Label7;
    Etiqueta *Label4;
    CajaTexto *TextAct1;
    BotonesArribaAbajo *UpDown7;
    BotonesArribaAbajo *UpDown8;
    BotonesArribaAbajo *UpDown3;
    Combo *ComboUnidades;
    Marco *Frame1;
    Etiqueta *LabelDias;
    Etiqueta *Label41;
    Etiqueta *LabelHoras;
    Etiqueta *Label44;
    Etiqueta *LabelMin;
    Etiqueta *Label45;
    CajaTexto *Horas;
    Etiqueta *Label2;
    SelectorFecha *DTPicker2;
    BotonesArribaAbajo *UpDown5;
    CajaTexto *TextHora2;
    Etiqueta *Label3;
    BotonesArribaAbajo *UpDown9;
    BotonesArribaAbajo *UpDown4;
    CajaTexto *TextMin2;
    Etiqueta *Label8;
    Etiqueta *Label5;
    Etiqueta *LabelAct2;
    Etiqueta *LabelUnidades;
    RichTextBox *RichTextBox1;
};

#pragma once

#include "chem/TablaElementos.h"
#include "platform/Twips.h"
#include "platform/VentanaUnica.h"

#include <QString>

// The layout of an element's data-sheet window.
struct DisenoFicha
{
    const char16_t *simbolo;
    const char16_t *titulo;
    int ancho; // client area, twips
    int alto;
    Sitio caja; // RichTextBox1 in the client area; it overlaps the edges so its border never shows
    void (*mostrar)();
};

// One data sheet for every element.
constexpr int NumeroFichas = NumeroElementos;

// The layouts of FormH … FormMt, in order of atomic number.
extern const DisenoFicha DisenosFichas[NumeroFichas];

// The layout of the element with this symbol (compared exactly), or nullptr.
const DisenoFicha *DisenoDeFicha(const QString &simbolo);

// Builds a data-sheet window from the layout of its class (objectName "Form" + symbol):
// caption, fixed border with the close box only, size and the box with the stored sheet.
void ConstruirFicha(Ventana &ventana);

// The data-sheet windows: no handlers and no variables, only their layout.
template <class Form>
class FichaElemento : public VentanaUnica<Form>
{
public:
    struct Variables {};

protected:
    FichaElemento() { ConstruirFicha(*this); }
};

template <class Form>
void MostrarFicha()
{
    Form::Mostrar();
}

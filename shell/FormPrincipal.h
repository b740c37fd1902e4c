#pragma once

#include "chem/TablaElementos.h"
#include "platform/Controles.h"
#include "platform/RichTextBox.h"
#include "platform/VentanaUnica.h"

#include <array>

// The main window: the periodic table of 109 cells on a blue gradient, the element card,
// the help panel and the menu that opens the tools, the puzzles and the about box.
class FormPrincipal : public VentanaUnica<FormPrincipal>
{
    Q_OBJECT
public:
    // X counts the bands of the gradient, Y is the top of the next band.
    struct Variables
    {
        double X = 0;
        double Y = 0;
    };
    FormPrincipal();

    RichTextBox *RichTextBox1;
    CajaImagen *Picture1;
    Etiqueta *Label1;
    Etiqueta *Label2;
    Etiqueta *Label3;
    Etiqueta *Label4;
    // The element cells in order of atomic number.
    std::array<Etiqueta *, NumeroElementos> celdas;

private Q_SLOTS:
    void Form_MouseUp();

private:
    void Form_Load() override;

    void crearMenu();
    void crearCeldas();
    void crearRotulos();
    void crearFicha();

    void Celda_MouseDown(Etiqueta *celda);
    void Celda_MouseMove(Etiqueta *celda, const Elemento &elemento);
    void Celda_MouseUp(Etiqueta *celda, const Elemento &elemento);
    void llenarFicha(const Elemento &elemento);

    Variables &v = Estado();
};

#pragma once

#include "platform/VentanaUnica.h"
#include "puzzles/VentanaPuzle.h"

// The puzzle of the 75 elements H … La and Hf … Ac.
class FormPuzle2 : public VentanaUnica<FormPuzle2, VentanaPuzle>
{
    Q_OBJECT
public:
    struct Variables : EstadoPuzle
    {
        int32_t NumeroAtomicoActual = 0;   // of the element to place now
    };
    FormPuzle2();

    // Deals Numero places of the board.
    void Generar_Aleatorio(const int32_t &Numero);

private:
    void Form_Load() override;
    EstadoPuzle &juego() override { return v; }
    void mostrarPregunta() override;

    Variables &v = Estado();
};

#pragma once

#include "platform/VentanaUnica.h"
#include "puzzles/VentanaPuzle.h"

// The puzzle of all 109 elements.
class FormPuzle : public VentanaUnica<FormPuzle, VentanaPuzle>
{
    Q_OBJECT
public:
    using Variables = EstadoPuzle;
    FormPuzle();

    // Deals Numero elements and shows the first prompt.
    void Generar_Aleatorio(const int32_t &Numero);

private:
    void Form_Load() override;
    EstadoPuzle &juego() override { return v; }
    void mostrarPregunta() override;

    Variables &v = Estado();
};

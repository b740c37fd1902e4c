#pragma once

#include "platform/Controles.h"
#include "platform/Ventana.h"
#include "puzzles/JuegoPuzle.h"
#include "puzzles/TableroPuzle.h"

// What the two puzzle windows share: their controls, built from a board's layout, and the
// game's handlers. Each window adds its deal and its prompt.
class VentanaPuzle : public Ventana
{
    Q_OBJECT
protected:
    explicit VentanaPuzle(const QString &nombre);

    // The controls of the layout; called once by the window's constructor.
    void construir(const DisenoPuzle &diseno);

    // The window's variables and its prompt of the current slot.
    virtual EstadoPuzle &juego() = 0;
    virtual void mostrarPregunta() = 0;

    // The first steps of a new game, up to the deal: counters, seed, cleared prompt.
    void empezarJuego();
    // Deals N elements into Orden and sets Posicion to 1.
    void repartir(int32_t numero);

    Etiqueta *Label1 = nullptr;

private Q_SLOTS:
    void CommandStart_Click();
    void Timer1_Timer();
    void Label1_Change();
    void LabelFallos_Change();

private:
    // The placement judgement of every cover.
    void Cubierta_Click(Etiqueta *cubierta, const Etiqueta *simbolo);

    int32_t elementos = 0;
    Boton *CommandStart = nullptr;
    Temporizador *Timer1 = nullptr;
    Etiqueta *LabelMinutos = nullptr;
    Etiqueta *LabelSegundos = nullptr;
    Etiqueta *LabelFallos = nullptr;
    Etiqueta *LabelPalabra = nullptr;   // Label4 / Label18, the word after the count
    Lista *List1 = nullptr;
};

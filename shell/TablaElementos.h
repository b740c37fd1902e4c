#pragma once

#include "platform/Twips.h"

#include <QString>

#include <array>

// Family of elements: the background colour of a cell.
enum class Familia {
    NoMetal,        // hydrogen and the other non-metals
    Alcalino,
    Alcalinoterreo,
    Transicion,
    Lantanido,      // lanthanum and the lanthanide row
    Actinido,       // actinium and the actinide row
    Metaloide,
    OtroMetal,
    Halogeno,
    GasNoble,
};

// State of matter: the text colour of a cell.
enum class EstadoFisico { Gas, Liquido, Solido, Sintetico };

// Rows of the grid below period 7.
constexpr int FilaLantanidos = 8;
constexpr int FilaActinidos = 9;

// One element of the periodic table: what its cell and the element card show, and where
// the cell stands. Texts are UTF-8.
struct Elemento
{
    int numero;            // atomic number, 1 to 109
    const char *simbolo;   // caption of the cell
    const char *celda;     // name of the cell in the main window
    const char *nombre;    // Spanish name, as the card shows it
    const char *masa;      // mass text of the card, never read as a number
    int columna;           // group 1 to 18, or place 1 to 14 in an f-block row
    int fila;              // period 1 to 7, FilaLantanidos or FilaActinidos
    Familia familia;
    EstadoFisico estado;

    QString textoSimbolo() const { return QString::fromLatin1(simbolo); }
    QString textoCelda() const { return QString::fromLatin1(celda); }
    QString textoNombre() const { return QString::fromUtf8(nombre); }
    QString textoMasa() const { return QString::fromLatin1(masa); }
    QString textoNumero() const { return QString::number(numero); }
    // The class of its data-sheet window: "Form" and the symbol.
    QString ventanaFicha() const { return QStringLiteral("Form") + textoSimbolo(); }
};

// The 109 elements in order of atomic number.
const std::array<Elemento, 109> &TablaElementos();

// Place of a cell on the grid, in twips: 615 x 465 on a pitch of 600 across and 480 down.
Sitio SitioCelda(int columna, int fila);

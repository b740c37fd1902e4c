#pragma once

#include <QString>

#include <array>

// Elements of the periodic table, hydrogen to meitnerium.
constexpr int NumeroElementos = 109;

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
    int numero;            // atomic number, 1 to NumeroElementos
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

// The elements in order of atomic number.
const std::array<Elemento, NumeroElementos> &TablaElementos();

// The element with this symbol (compared exactly), or nullptr.
const Elemento *ElementoDeSimbolo(const QString &simbolo);

// The grid the main window and the puzzles lay their cells on, in twips.
constexpr int PasoColumna = 600;
constexpr int PasoFila = 480;
constexpr int AnchoCelda = 615;
constexpr int AltoCelda = 465;

// Captions of the group headings over the grid, left to right: each group's number above
// its older name; groups 8 to 10 carry their number alone, with the bracket below them.
inline constexpr std::array<const char *, 19> TextosEncabezados = {
    "1  IA", "2 IIA", "3 IIIB", "4 IVB", "5 VB", "6 VIB", "7 VIIB", "8", "9", "10",
    "[____VIIIB____]", "11 IB", "12 IIB", "13 IIIA", "14 IVA", "15 VA", "16 VIA", "17 VIIA", "18 VIIIA",
};

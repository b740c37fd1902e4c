#pragma once

#include "platform/Twips.h"

#include <QColor>
#include <QString>

#include <cstdint>
#include <vector>

// The layouts of the two puzzle boards: cells, headings and the game's displays.

// An element's place on the periodic-table grid: the group (1 … 18) and period (1 … 7),
// or for the lanthanides and actinides after La and Ac the column (1 … 14) of row 8 or 9.
struct PosicionTabla
{
    int columna = 0;
    int fila = 0;
};
PosicionTabla PosicionEnTabla(int32_t numeroAtomico);

// Layout name of an element's symbol label: its symbol, except TY, TIn, TTl, TAs, TTh,
// TTb and Yodo. The cover's name is "Label" followed by it.
QString NombreSimbolo(const QString &simbolo);

// Text colour of a symbol in the puzzles' shades (Mn grey, as the synthetic elements).
QColor ColorEstadoFisico(const QString &simbolo);

// One cell: a cover above a symbol label of the same size.
struct CeldaPuzle
{
    QString simbolo;
    QString nombre;        // of the symbol label
    Sitio cubierta;
    Sitio etiqueta;
    QColor color;
};

// A caption over the board: a group heading, or a row caption of the f-rows.
struct RotuloPuzle
{
    QString nombre;
    QString texto;
    Sitio sitio;
    bool filaF = false;        // "Lantánidos", "Actínidos": another font, not centred
    bool sobreCubiertas = false;
};

struct DisenoPuzle
{
    int32_t elementos = 0;     // N
    int anchoTwips = 0;
    int altoTwips = 0;
    QColor fondo;
    bool botonesMinMax = true;
    bool seleccionExtendida = false;   // of List1

    Sitio label1, commandStart, shape1;
    Sitio labelMinutos, labelmin, labelSegundos, unidadSegundos;
    Sitio labelFallos, palabraFallos, list1;
    QString nombreUnidadSegundos;      // Label3 / Labelsg
    QString nombrePalabraFallos;       // Label4 / Label18

    std::vector<CeldaPuzle> celdas;    // in order of atomic number
    std::vector<RotuloPuzle> rotulos;
};

const DisenoPuzle &DisenoPuzle109();
const DisenoPuzle &DisenoPuzle75();

#pragma once

#include "chem/Aviso.h"

#include <QString>
#include <QVector>

// The steps of the molar mass calculator that need no widget. They take the texts as
// the window shows them (the molar mass caption included) and give the texts to write.
namespace CalculoMolar {

// The grams and moles boxes before a calculation: valid when both are empty, or one is
// empty and the other numeric. Otherwise CalcularMasa shows the MensajeSimple
// AvisoCantidades() and stops.
bool CantidadesValidas(const QString &moles, const QString &gramos);
Aviso AvisoCantidades();

// One conversion: the window writes texto into its box when escribir, and shows the
// aviso (a value beyond the doubles) instead, leaving the box as it is; either way
// CalcularMasa goes on with its next step.
struct Conversion
{
    bool escribir = false;
    QString texto;
    Aviso aviso;
};

// The grams box, when the formula box and the moles box hold text: the caption's mass
// times the moles, rounded to 3 decimals. A caption of 0 gives "0".
Conversion GramosDeMoles(const QString &masaMostrada, const QString &moles);

// The moles box, when the formula box and the grams box (read again after GramosDeMoles)
// hold text: the grams over the caption's mass, rounded to 3 decimals; nothing to write
// when that mass is 0.
Conversion MolesDeGramos(const QString &masaMostrada, const QString &gramos);

struct FilaComposicion
{
    QString simbolo;    // caption of Atomo<k>
    QString porcentaje; // caption of Porcentaje<k>
};

struct Composicion
{
    bool vaciarMasa = false;        // empty formula: empty the molar mass caption, nothing else
    QVector<FilaComposicion> filas; // rows 1, 2 … (ten at most) to show and fill, in order
    Aviso aviso;                    // after the rows; then the focus goes to the formula box
};

// Porcentual: the percentage of each term of the formula box's text in the molar mass of
// the caption, one row per term from the right end, repeated symbols not merged. Rows
// beyond those given keep what they show. A caption that reads as 0 gives nothing.
Composicion ComposicionPorcentual(const QString &formula, const QString &masaMostrada);

}

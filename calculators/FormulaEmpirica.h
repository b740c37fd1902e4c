#pragma once

#include "calculators/FilasCalculadoraMolar.h"
#include "chem/Aviso.h"

#include <QString>
#include <QVector>

#include <array>

// The empirical formula from mass percentages: the ten rows of Frame1 of the molar mass
// calculator. Rows are numbered 0 … 9 here, Elemento1/Porcent1/Indice1 being row 0.
namespace FormulaEmpirica {

struct FilaEmpirica
{
    QString elemento;   // text of Elemento<i>, as typed
    QString porcentaje; // text of Porcent<i>
};

enum class ColumnaEmpirica { Elemento, Porcent };

struct CalculoEmpirico
{
    // Rows 1 … 9 whose percentage is empty: the window empties their Indice and then
    // their Elemento box first of all, whatever follows.
    QVector<int> filasVaciadas;
    // A check that failed: the window shows the aviso, then empties the box (fila,
    // columna) when vaciar, then puts the focus in it, and writes no subscript.
    Aviso aviso;
    int fila = 0;
    ColumnaEmpirica columna = ColumnaEmpirica::Elemento;
    bool vaciar = false;
    // No aviso: the text of each Indice box; an empty text leaves the box as it is.
    std::array<QString, FilasCalculadoraMolar> indices;
};

// The Click of CalcInd. Checks, in this order: the first symbol, the first percentage,
// the other percentages, zero values, the symbols; then divides each percentage by its
// atomic mass, scales to the smallest ratio, searches whole multipliers and rounds.
// A value beyond the doubles is refused with "Error." at its row.
CalculoEmpirico Calcular(const std::array<FilaEmpirica, FilasCalculadoraMolar> &filas);

// The symbol check of an Elemento box losing the focus: the empty text or a symbol of
// the mass tables, exactly as typed, passes. Otherwise the window shows the aviso, then
// empties the box and puts the focus back in it.
Aviso ComprobarSimbolo(const QString &elemento);

}

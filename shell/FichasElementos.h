#pragma once

#include <QString>

// Shows the data-sheet window of the element with this symbol (FormH … FormMt), modeless.
void MostrarFichaElemento(const QString &simbolo);

/*
 * Shows the sheet whose design DisenoDeFicha returns; a null design shows nothing.
 */
#include "shell/FichasElementos.h"

#include "shell/fichas/FichaElemento.h"

void MostrarFichaElemento(const QString &simbolo)
{
    if (const DisenoFicha *diseno = DisenoDeFicha(simbolo))
        diseno->mostrar();
}

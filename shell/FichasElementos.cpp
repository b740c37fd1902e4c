#include "shell/FichasElementos.h"

void MostrarFichaElemento(const QString &simbolo)
{
    Q_UNUSED(simbolo);
}

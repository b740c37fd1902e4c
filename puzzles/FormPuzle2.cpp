#include "puzzles/FormPuzle2.h"

#include <QIcon>

FormPuzle2::FormPuzle2()
{
    setWindowTitle(QStringLiteral("Puzle-Tabla periódica 75 elementos") + QString(31, u' ') + QStringLiteral("Borvanta"));
    setWindowIcon(QIcon(QStringLiteral(":/resources/icono_programa.png")));
    ponerTamanoCliente(12375, 6960);
}

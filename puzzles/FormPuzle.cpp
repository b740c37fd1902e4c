#include "puzzles/FormPuzle.h"

#include <QIcon>

FormPuzle::FormPuzle()
{
    setWindowTitle(QStringLiteral("Puzle-Tabla periódica 109 elementos") + QString(34, u' ') + QStringLiteral("Borvanta"));
    setWindowIcon(QIcon(QStringLiteral(":/resources/icono_programa.png")));
    ponerTamanoCliente(12390, 6960);
}

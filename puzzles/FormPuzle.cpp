/*
 * The 109-element puzzle deals all its elements at load and shows the symbol of the first one as
 * the prompt. Its state lives in Estado(), so it outlasts the window.
 */
#include "puzzles/FormPuzle.h"

#include "chem/Calculos.h"

FormPuzle::FormPuzle()
{
    setWindowTitle(TituloVentana(QStringLiteral("Puzle-Tabla periódica 109 elementos"), 34));
    construir(DisenoPuzle109());
}

void FormPuzle::Form_Load()
{
    empezarJuego();
    Generar_Aleatorio(DisenoPuzle109().elementos);
}

void FormPuzle::Generar_Aleatorio(const int32_t &Numero)
{
    repartir(Numero);
    mostrarPregunta();
}

void FormPuzle::mostrarPregunta()
{
    Label1->setText(Calculos::SimboloElemento(v.Orden[v.Posicion]));
}

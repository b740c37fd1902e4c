/*
 * The 75-element puzzle deals board places and maps the place now due to its atomic number, whose
 * symbol becomes the prompt. Generar_Aleatorio only deals, so Form_Load shows the prompt itself.
 */
#include "puzzles/FormPuzle2.h"

#include "chem/Calculos.h"

FormPuzle2::FormPuzle2()
{
    setWindowTitle(TituloVentana(QStringLiteral("Puzle-Tabla periódica 75 elementos"), 31));
    construir(DisenoPuzle75());
}

void FormPuzle2::Form_Load()
{
    empezarJuego();
    Generar_Aleatorio(DisenoPuzle75().elementos);
    mostrarPregunta();
}

void FormPuzle2::Generar_Aleatorio(const int32_t &Numero)
{
    repartir(Numero);
}

void FormPuzle2::mostrarPregunta()
{
    v.NumeroAtomicoActual = Calculos::NumeroAtomicoPuzle75(v.Orden[v.Posicion]);
    Label1->setText(Calculos::SimboloPuzle75(v.NumeroAtomicoActual));
}

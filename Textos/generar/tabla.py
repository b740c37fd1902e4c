#!/usr/bin/env python3
"""Writes the data-sheet windows' C++ table from ventanas.csv.

shell/fichas/VentanasFichas.h declares the 109 window classes FormH … FormMt and
shell/fichas/TablaFichas.cpp holds their layouts. A window whose layout is smaller than the
client area its sheet needs gets the needed size, and its box grows by as much, so that the
whole sheet shows without scroll bars.
Run from anywhere: python3 Textos/generar/tabla.py (generar.py runs it too).
"""

import csv
import os

AQUI = os.path.dirname(os.path.abspath(__file__))
FICHAS = os.path.join(os.path.dirname(os.path.dirname(AQUI)), 'shell', 'fichas')

AVISO = '// Written by Textos/generar/tabla.py from Textos/generar/ventanas.csv; do not edit.\n'


def ventanas():
    with open(os.path.join(AQUI, 'ventanas.csv'), encoding='utf-8', newline='') as f:
        filas = list(csv.DictReader(f))
    assert len(filas) == 109
    for fila in filas:
        for clave in ('ancho', 'alto', 'caja_izquierda', 'caja_arriba', 'caja_ancho', 'caja_alto',
                      'ancho_necesario', 'alto_necesario'):
            fila[clave] = int(fila[clave])
        assert fila['clase'] == 'Form' + fila['simbolo']
    return filas


def tamano_final(fila):
    """Client width and height, box width and height: the layout, enlarged where it is too small."""
    ancho = max(fila['ancho'], fila['ancho_necesario'])
    alto = max(fila['alto'], fila['alto_necesario'])
    return (ancho, alto,
            fila['caja_ancho'] + ancho - fila['ancho'], fila['caja_alto'] + alto - fila['alto'])


def cabecera(filas):
    partes = [AVISO, '#pragma once\n\n#include "shell/fichas/FichaElemento.h"\n\n'
              '// One class per element; each is its layout under FichaElemento.\n']
    for fila in filas:
        partes.append('\nclass %s : public FichaElemento<%s>\n{\n    Q_OBJECT\n};\n'
                      % (fila['clase'], fila['clase']))
    return ''.join(partes)


def literal(texto):
    assert '"' not in texto and '\\' not in texto
    return 'u"%s"' % texto


def tabla(filas):
    partes = [AVISO, '#include "shell/fichas/VentanasFichas.h"\n\n'
              '// Symbol, caption, client width and height, RichTextBox1 (left, top, width, height),\n'
              '// all in twips, and the showing of the class.\n'
              'const DisenoFicha DisenosFichas[NumeroFichas] = {\n']
    for fila in filas:
        ancho, alto, caja_ancho, caja_alto = tamano_final(fila)
        nota = ''
        if (ancho, alto) != (fila['ancho'], fila['alto']):
            nota = '  // layout %d x %d, too small for the sheet' % (fila['ancho'], fila['alto'])
        partes.append('    {%s, %s, %d, %d, {%d, %d, %d, %d}, &MostrarFicha<%s>},%s\n'
                      % (literal(fila['simbolo']), literal(fila['titulo']), ancho, alto,
                         fila['caja_izquierda'], fila['caja_arriba'], caja_ancho, caja_alto,
                         fila['clase'], nota))
    partes.append('};\n')
    return ''.join(partes)


def escribir(nombre, texto):
    with open(os.path.join(FICHAS, nombre), 'w', encoding='utf-8', newline='\n') as f:
        f.write(texto)


def main():
    filas = ventanas()
    os.makedirs(FICHAS, exist_ok=True)
    escribir('VentanasFichas.h', cabecera(filas))
    escribir('TablaFichas.cpp', tabla(filas))


if __name__ == '__main__':
    main()

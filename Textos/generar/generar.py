#!/usr/bin/env python3
"""Writes the 109 element data sheets Textos/Texto<Símbolo>.rtf and the window table ventanas.csv.

Reads elementos.csv (published element values, see FUENTES.md) from this folder and measures the
text with the Liberation Serif font, the one the program shows "Times New Roman" in.
Run from anywhere: python3 Textos/generar/generar.py
"""

import csv
import os
import re
from decimal import Decimal, ROUND_HALF_UP

from metricas import Fuente
import tabla

AQUI = os.path.dirname(os.path.abspath(__file__))
TEXTOS = os.path.dirname(AQUI)
FUENTE = '/usr/share/fonts/truetype/liberation/LiberationSerif-Regular.ttf'

PUNTOS = 12             # body text
PUNTOS_CARGA = 10       # ion charge after an ionic radius
ESCALA_SUPER = 2 / 3    # superscripts are drawn at two thirds of their size
TABULACION = 284

# Window geometry in twips (15 to the pixel). The rich-text box overlaps the client area; its
# frame and document margin put the text MARGEN_CAJA inside the box.
MARGEN_CAJA = 90
CAJA_IZQUIERDA = -60
CAJA_ARRIBA = -150
CAJA_SOBRA_ANCHO = 150
CAJA_SOBRA_ALTO = 300
MARGEN_DERECHO = 60     # room kept free right of the longest row
MARGEN_INFERIOR = 60
ANCHO_MINIMO = 3960
BLANCOS_MINIMOS = 3     # room between the widest label and the value column, in blanks

ETIQUETAS = [
    'Configuración electrónica',
    'Estados de oxidación',
    'Punto de fusión',
    'Punto de ebullición',
    'Densidad',
    'Electronegatividad',
    'Radio atómico',
    'Radio covalente',
    'Radio iónico',
    '1ª Energía de ionización',
    '2ª Energía de ionización',
    '3ª Energía de ionización',
    'Calor de atomización',
    'Calor de fusión',
    'Calor de vaporización',
    'Calor específico',
    'Conductividad térmica',
    'Conductancia eléctrica',
    'Estructura cristalina',
    'Propiedades ácido-base',
    'Isótopos',
]

# Values written out in full: "^{…}" is a superscript, "~{…}" a 10-point superscript.
# None takes the value of elementos.csv: the written ones were another quantity's (H's atomic
# radius was its ionic radius, U's thermal conductivity protactinium's).
FIJOS = {
    'H': [
        '1s^{1}', '-1, +1', '-259,2 ºC,  13,95 K', '-252,7 ºC,  20,45 K', '0,071 g/ml', '2,1',
        None, '0,32 Å', '2,08~{(-1)} Å', '1310,2 kJ/mol', '216 kJ/mol', '0,0586 kJ/mol',
        '0,4581 kJ/mol', '14,3 J g^{-1} K^{-1}', '0,182 W m^{-1} K^{-1}', '--', 'hexagonal',
        'anfótero', '1 (99.98), 2 (0.02)',
    ],
    'Fe': [
        '[Ar] 3d^{6}4s^{2}', '+2  +3', '1536 ºC,  1809 K', '2750 ºC,  3023 K', '7,87 g/ml', '1,8',
        '1,26 Å', '1,17 Å', '0,76~{(+2)} Å  0,64~{(+3)} Å', '761,5 kJ/mol', '1562 kJ/mol',
        '2957,5 kJ/mol', '414 kJ/mol', '15,4 kJ/mol', '354 kJ/mol', '0,45  J g^{-1} K^{-1}',
        '80,2 W m^{-1} K^{-1}', '0,10 microohmios^{-1}', 'cúbica centrada en el interior',
        'anfotérico', '54 (5.8), 56 (91.7), 57 (2.1), 58 (0.3)',
    ],
    'U': [
        '[Rn] 5f^{3 }6d^{1 }7s^{2}', '+3   +4   +5   +6', '1132 ºC, 1405 K', '3818 ºC, 4091 K',
        '19,07 g/ml', '1,7', '1,38 Å', '1,42 Å', '1,10~{(+3)} Å   0,97~{(+4)} Å', '597,6 kJ/mol',
        '--', '--', '535,4 kJ/mol', '15,5 kJ/mol', '422,6 kJ/mol', '0,12 J g^{-1} K^{-1}',
        None, '0,034 microohmios^{-1}', 'ortorrómbica', 'anfotérico',
        '234 (0.006), 235 (0.72), 238 (99.27)',
    ],
}

ESTRUCTURAS = {
    'hexagonal': 'hexagonal',
    'cubic body-centred': 'cúbica centrada en el interior',
    'cubic face-centred': 'cúbica centrada en una cara',
    'cubic (simple/diamond)': 'cúbica',
    'orthorhombic': 'ortorrómbica',
    'rhombohedral': 'romboédrica',
    'tetragonal': 'tetragonal',
    'monoclinic': 'monoclínica',
}
ACIDO_BASE = {'acidic': 'ácido', 'basic': 'básico', 'amphoteric': 'anfotérico'}
GASES_NOBLES = {'He', 'Ne', 'Ar', 'Kr', 'Xe', 'Rn'}
SUBLIMAN = {'C', 'As'}
SOLO_CONFIGURACION = {'Rf', 'Db', 'Sg', 'Bh', 'Hs', 'Mt'}
SIN_VALOR = '--'

# Window captions that do not follow "two blanks and the Spanish name".
TITULOS_PROPIOS = {
    'B': '   Boro', 'Na': '  Sódio', 'Ti': '   Titanio', 'Y': '  Ytrio', 'Te': '  Teluro',
    'I': '  Iodo', 'Tm': ' Tulio', 'Fm': '  Fermino',
}
# Layout sizes: client width, height; box left, top, width, height.
TAMANOS_FIJOS = {
    'H': (4860, 6015, -60, -30, 4965, 6135),
    'He': (5355, 6105, -30, -150, 5505, 6435),
    'Fe': (5670, 6420, -60, -120, 5865, 6825),
    'U': (4995, 6330, -60, -180, 5385, 6705),
    'Mt': (4185, 6375, -30, -150, 4215, 6525),
    'Md': (3960, 6285, -60, -210, 4125, 6525),
    'Sn': (6930, 6735, -30, -150, 7095, 7035),
    'Pd': (5445, 6915, -60, -150, 5535, 7245),
}

NOMBRES = [
    'Hidrógeno', 'Helio', 'Litio', 'Berilio', 'Boro', 'Carbono', 'Nitrógeno', 'Oxígeno', 'Fluor',
    'Neón', 'Sodio', 'Magnesio', 'Aluminio', 'Silicio', 'Fósforo', 'Azufre', 'Cloro', 'Argón',
    'Potasio', 'Calcio', 'Escandio', 'Titanio', 'Vanadio', 'Cromo', 'Manganeso', 'Hierro',
    'Cobalto', 'Niquel', 'Cobre', 'Cinc', 'Galio', 'Germanio', 'Arsénico', 'Selenio', 'Bromo',
    'Kriptón', 'Rubidio', 'Estroncio', 'Itrio', 'Circonio', 'Niobio', 'Molibdeno', 'Tecnecio',
    'Rutenio', 'Rodio', 'Paladio', 'Plata', 'Cadmio', 'Indio', 'Estaño', 'Antimonio', 'Telurio',
    'Yodo', 'Xenón', 'Cesio', 'Bario', 'Lantano', 'Cerio', 'Praseodimio', 'Neodimio', 'Prometio',
    'Samario', 'Europio', 'Gadolinio', 'Terbio', 'Disprosio', 'Holmio', 'Erbio', 'Tulio',
    'Yterbio', 'Lutecio', 'Hafnio', 'Tántalo', 'Wolframio', 'Renio', 'Osmio', 'Iridio', 'Platino',
    'Oro', 'Mercurio', 'Talio', 'Plomo', 'Bismuto', 'Polonio', 'Astato', 'Radón', 'Francio',
    'Radio', 'Actinio', 'Torio', 'Protactinio', 'Uranio', 'Neptunio', 'Plutonio', 'Americio',
    'Curio', 'Berkelio', 'Californio', 'Einstenio', 'Fermio', 'Mendelevio', 'Nobelio',
    'Laurencio', 'Rutherfordio', 'Dubnio', 'Seaborgio', 'Bohrio', 'Hassio', 'Meitnerio',
]


# ---------------------------------------------------------------- values

def coma(numero):
    return numero.replace('.', ',')


def redondeado(numero, decimales):
    paso = Decimal(1).scaleb(-decimales)
    return Decimal(numero).quantize(paso, rounding=ROUND_HALF_UP)


def sin_ceros(valor):
    """A Decimal as text without trailing decimal zeros, with a decimal comma."""
    texto = format(valor, 'f')
    if '.' in texto:
        texto = texto.rstrip('0').rstrip('.')
    return coma('0' if texto == '-0' else texto)


def decimales(numero):
    return len(numero.split('.')[1]) if '.' in numero else 0


def con_unidad(numero, unidad):
    return coma(numero) + unidad if numero else SIN_VALOR


def estados(texto):
    """Oxidation states by size, a state of either sign written once with "±"."""
    if not texto:
        return SIN_VALOR
    todos = texto.split()
    escritos = []
    for estado in sorted(todos, key=lambda e: (abs(int(e)), int(e))):
        magnitud = estado[1:]
        if ('-' + magnitud) in todos and ('+' + magnitud) in todos:
            if estado[0] == '-':
                escritos.append('±' + magnitud)
        else:
            escritos.append(estado)
    return '  '.join(escritos)


def temperatura(celsius, observacion=''):
    if not celsius:
        return SIN_VALOR
    kelvin = redondeado(Decimal(celsius) + Decimal('273.15'), decimales(celsius))
    texto = coma(celsius) + ' ºC,  ' + sin_ceros(kelvin) + ' K'
    return texto + observacion


def configuracion(texto):
    partes = []
    for parte in texto.split():
        if parte.startswith('['):
            partes.append(parte + ' ')
        else:
            capa = re.fullmatch(r'(\d+[spdf])(\d+)', parte)
            partes.append(capa.group(1) + '^{' + capa.group(2) + '}')
    return ''.join(partes)


def radios_ionicos(texto):
    if not texto:
        return SIN_VALOR
    iones = re.findall(r'([\d.]+)(\([+-]\d+\))', texto)
    return '  '.join(coma(radio) + '~{' + carga + '} Å' for radio, carga in iones)


def conductancia(numero):
    if not numero:
        return SIN_VALOR
    valor = Decimal(numero)
    if valor >= Decimal('0.001'):
        return coma(numero) + ' microohmios^{-1}'
    exponente = valor.adjusted()
    mantisa = sin_ceros(valor.scaleb(-exponente))
    potencia = '10^{' + str(exponente) + '}'
    if mantisa != '1':
        potencia = mantisa + ' x ' + potencia
    return potencia + ' microohmios^{-1}'


def valores_de(fila):
    """The 21 values of a standard sheet from one row of elementos.csv."""
    simbolo = fila['simbolo']
    kj = ' kJ/mol'
    atomizacion = fila['calor_atomizacion_kJmol'] or ('0' if simbolo in GASES_NOBLES else '')
    electronegatividad = fila['electronegatividad']
    if electronegatividad:
        electronegatividad = str(redondeado(electronegatividad, 1))
    return [
        configuracion(fila['configuracion']),
        estados(fila['estados_oxidacion']),
        temperatura(fila['fusion_C']),
        temperatura(fila['ebullicion_C'], ' (subl.)' if simbolo in SUBLIMAN else ''),
        con_unidad(fila['densidad_g_ml'], ' g/ml'),
        con_unidad(electronegatividad, ''),
        con_unidad(fila['radio_atomico_A'], ' Å'),
        con_unidad(fila['radio_covalente_A'], ' Å'),
        radios_ionicos(fila['radios_ionicos']),
        con_unidad(fila['ei1_kJmol'], kj),
        con_unidad(fila['ei2_kJmol'], kj),
        con_unidad(fila['ei3_kJmol'], kj),
        con_unidad(atomizacion, kj),
        con_unidad(fila['calor_fusion_kJmol'], kj),
        con_unidad(fila['calor_vaporizacion_kJmol'], kj),
        con_unidad(fila['calor_especifico_JgK'], ' J g^{-1} K^{-1}'),
        con_unidad(fila['conductividad_termica_WmK'], ' W m^{-1} K^{-1}'),
        conductancia(fila['conductancia_electrica']),
        ESTRUCTURAS.get(fila['estructura_cristalina'], SIN_VALOR),
        ACIDO_BASE.get(fila['acido_base'], SIN_VALOR),
        fila['isotopos'] or SIN_VALOR,
    ]


def fijos(fila, etiquetas):
    """The values FIJOS writes for an element, None filled with the data file's value for its label."""
    del_archivo = dict(zip(ETIQUETAS, valores_de(fila)))
    return [del_archivo[etiqueta] if valor is None else valor
            for etiqueta, valor in zip(etiquetas, FIJOS[fila['simbolo']])]


def filas_de(fila):
    """(label, value) rows of an element's sheet."""
    simbolo = fila['simbolo']
    if simbolo in SOLO_CONFIGURACION:
        valores = [configuracion(fila['configuracion'])] + [''] * 20
        return list(zip(ETIQUETAS, valores))
    if simbolo == 'H':
        etiquetas = ETIQUETAS[:9] + ['Energía de ionización'] + ETIQUETAS[12:]
        etiquetas[4] = 'Densidad a -252,7 ºC'
        return list(zip(etiquetas, fijos(fila, etiquetas)))
    valores = fijos(fila, ETIQUETAS) if simbolo in FIJOS else valores_de(fila)
    filas = list(zip(ETIQUETAS, valores))
    if simbolo == 'He':
        celsius = valores[3].split(' ºC')[0]
        filas[4] = ('Densidad a ' + celsius + ' ºC', valores[4])
        filas[9] = ('1 ªEnergía de ionización', valores[9])
        del filas[11]
    elif simbolo == 'P':
        filas[2] = ('Punto de fusión (b)', valores[2])
        filas[3] = ('Punto de ebullición  (b)', valores[3])
        filas[4] = ('Densidad  (b)', valores[4])
    return filas


# ---------------------------------------------------------------- runs and widths

NORMAL, SUPER, CARGA = 'normal', 'super', 'carga'


def tramos(valor):
    """A value in the "^{…}" / "~{…}" notation as (text, kind) runs."""
    resultado = []
    for normal, marca, dentro in re.findall(r'([^^~]*)(?:([\^~])\{([^}]*)\})?', valor):
        if normal:
            resultado.append((normal, NORMAL))
        if marca:
            resultado.append((dentro, SUPER if marca == '^' else CARGA))
    return resultado


class Medida:
    def __init__(self, fuente):
        self.fuente = fuente
        self.blanco = fuente.ancho(' ', PUNTOS)
        # Lines are laid out on whole pixels.
        self.alto_linea = pixeles(fuente.alto_linea(PUNTOS))

    def texto(self, texto):
        return self.fuente.ancho(texto, PUNTOS)

    def valor(self, valor):
        ancho = 0
        for texto, clase in tramos(valor):
            if clase == NORMAL:
                ancho += self.fuente.ancho(texto, PUNTOS)
            else:
                puntos = PUNTOS if clase == SUPER else PUNTOS_CARGA
                ancho += self.fuente.ancho(texto, puntos * ESCALA_SUPER)
        return ancho


def columna_de_valores(medida, etiquetas):
    """The tab stop the values start at: a few blanks right of the widest label, on a whole pixel."""
    inicios = [medida.texto(' ' + etiqueta) for etiqueta in etiquetas]
    return pixeles(max(inicios) + BLANCOS_MINIMOS * medida.blanco)


# ---------------------------------------------------------------- RTF

def rtf_texto(texto):
    salida = []
    for c in texto:
        if c in '\\{}':
            salida.append('\\' + c)
        elif ord(c) < 128:
            salida.append(c)
        else:
            salida.append("\\'%02x" % c.encode('cp1252')[0])
    return ''.join(salida)


def rtf_valor(valor):
    salida = []
    for texto, clase in tramos(valor):
        if clase == NORMAL:
            salida.append(rtf_texto(texto))
        elif clase == SUPER:
            salida.append('{\\super ' + rtf_texto(texto) + '}')
        else:
            salida.append('{\\super\\fs20 ' + rtf_texto(texto) + '}')
    return ''.join(salida)


CABECERA = (
    '{\\rtf1\\ansi\\ansicpg1252\\deff0\\deftab%d\\deflang3082'
    '{\\fonttbl{\\f0\\froman\\fprq2\\fcharset0 Times New Roman;}}\n'
    '{\\colortbl ;\\red0\\green0\\blue255;}\n'
    '{\\stylesheet{ Normal;}{\\s1 heading 1;}}\n'
    '\\viewkind4\\uc1\\pard\\nowidctlpar\\qj\\tx%d\\lang3082\\f0\\fs24\\par\n'
)


def rtf_fila(etiqueta, valor):
    """A row: the label, one tab to the value column (the paragraphs' \\tx), the value."""
    return '\\cf0  %s\\tab\\cf1 %s\\par\n' % (rtf_texto(etiqueta), rtf_valor(valor))


def rtf_continuacion(valor, sangria):
    izquierda, primera = sangria
    return ('\\pard\\nowidctlpar\\li%d\\fi%d\\qj\\cf1 %s\\par\n'
            % (izquierda, primera, rtf_valor(valor)))


def rtf_documento(filas, columna, continuacion, sangria):
    partes = [CABECERA % (TABULACION, columna)]
    partes += [rtf_fila(e, v) for e, v in filas]
    if continuacion:
        partes.append(rtf_continuacion(continuacion, sangria))
        partes.append('\\pard\\nowidctlpar\\qj')
    partes.append('\\cf0\\par\n}\n')
    return ''.join(partes)


# ---------------------------------------------------------------- layout

# Indents of the isotope list's continuation (left, first line), the deepest that fits: under the
# values, else a first-line indent on top of six to one tab widths, else none.
SANGRIAS = [(TABULACION * n, TABULACION) for n in range(6, 0, -1)] + [(0, 0)]


def partir_isotopos(medida, columna, lista, ancho_texto):
    """Splits the isotope list into the row's part, its continuation and the continuation's indent,
    or gives None if it cannot."""
    if columna + medida.valor(lista) <= ancho_texto:
        return lista, '', None
    piezas = lista.split(', ')
    for corte in range(len(piezas) - 1, 0, -1):
        primera = ', '.join(piezas[:corte]) + ','
        if columna + medida.valor(primera) > ancho_texto:
            continue
        resto = ', '.join(piezas[corte:])
        for sangria in [(columna, 0)] + SANGRIAS:
            if sum(sangria) + medida.valor(resto) <= ancho_texto:
                return primera, resto, sangria
        return None
    return None


def ancho_de_texto(cliente, caja_izquierda):
    """Room for the text: from the box's text margin to a little short of the client's right edge."""
    return cliente - MARGEN_DERECHO - (caja_izquierda + MARGEN_CAJA)


def alto_necesario(medida, filas, continuacion, caja_arriba):
    lineas = [''] + [v for _, v in filas] + ([continuacion] if continuacion else [])
    alto = len(lineas) * medida.alto_linea
    return caja_arriba + MARGEN_CAJA + alto + MARGEN_INFERIOR


def pixeles(twips):
    """Rounded up to whole pixels of 15 twips."""
    return -(-int(twips + 0.999) // 15) * 15


def hoja(medida, fila):
    """Lays out one sheet: its document, its window and the client size the sheet needs."""
    simbolo = fila['simbolo']
    filas = filas_de(fila)
    columna = columna_de_valores(medida, [e for e, _ in filas])
    *otras, (etiqueta_isotopos, lista) = filas
    mas_ancha = max(columna + medida.valor(v) for _, v in otras)
    fijo = TAMANOS_FIJOS.get(simbolo)
    izquierda, arriba = fijo[2:4] if fijo else (CAJA_IZQUIERDA, CAJA_ARRIBA)
    ancho = pixeles(mas_ancha + MARGEN_DERECHO + izquierda + MARGEN_CAJA)
    ancho = max(fijo[0] if fijo else ANCHO_MINIMO, ancho)
    # Widest first line of isotopes, then the narrowest window in which the rest fits one more line.
    while True:
        partes = partir_isotopos(medida, columna, lista, ancho_de_texto(ancho, izquierda)) \
            if lista else ('', '', None)
        if partes:
            break
        ancho += 15
    primera, continuacion, sangria = partes
    filas = otras + [(etiqueta_isotopos, primera)]
    alto = pixeles(alto_necesario(medida, filas, continuacion, arriba))
    ventana = fijo or (ancho, alto, izquierda, arriba, ancho + CAJA_SOBRA_ANCHO, alto + CAJA_SOBRA_ALTO)
    return {
        'documento': rtf_documento(filas, columna, continuacion, sangria),
        'ventana': ventana,
        'necesario': (ancho, alto),
    }


def main():
    medida = Medida(Fuente(FUENTE))
    with open(os.path.join(AQUI, 'elementos.csv'), encoding='utf-8', newline='') as f:
        elementos = list(csv.DictReader(f))
    assert len(elementos) == len(NOMBRES) == 109
    ventanas = []
    for fila, nombre in zip(elementos, NOMBRES):
        simbolo = fila['simbolo']
        resultado = hoja(medida, fila)
        with open(os.path.join(TEXTOS, 'Texto%s.rtf' % simbolo), 'w', encoding='ascii', newline='\n') as f:
            f.write(resultado['documento'])
        titulo = TITULOS_PROPIOS.get(simbolo, '  ' + nombre)
        ventanas.append([simbolo, 'Form' + simbolo, titulo] + list(resultado['ventana'])
                        + list(resultado['necesario']))
        ancho, alto = resultado['ventana'][:2]
        necesario = resultado['necesario']
        if necesario[0] > ancho or necesario[1] > alto:
            print('Form%s: %d x %d no basta, necesita %d x %d' % ((simbolo, ancho, alto) + necesario))
    with open(os.path.join(AQUI, 'ventanas.csv'), 'w', encoding='utf-8', newline='') as f:
        escritor = csv.writer(f, quoting=csv.QUOTE_NONNUMERIC, lineterminator='\n')
        escritor.writerow(['simbolo', 'clase', 'titulo', 'ancho', 'alto',
                           'caja_izquierda', 'caja_arriba', 'caja_ancho', 'caja_alto',
                           'ancho_necesario', 'alto_necesario'])
        for ventana in ventanas:
            escritor.writerow(ventana)
    print('hojas: %d' % len(ventanas))
    tabla.main()


if __name__ == '__main__':
    main()

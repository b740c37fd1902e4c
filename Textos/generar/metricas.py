"""Glyph advance widths of a TrueType font, read from its cmap, hmtx and hhea tables."""

import struct


class Fuente:
    """Advance widths in font units of one TrueType file, by Unicode character."""

    def __init__(self, ruta):
        with open(ruta, 'rb') as f:
            datos = f.read()
        self._tablas = self._leer_directorio(datos)
        self._datos = datos
        self.unidades_em = struct.unpack_from('>H', datos, self._tablas['head'] + 18)[0]
        hhea = self._tablas['hhea']
        self.ascendente, self.descendente, self.interlineado = struct.unpack_from('>hhh', datos, hhea + 4)
        self._metricas_h = struct.unpack_from('>H', datos, hhea + 34)[0]
        self._glifos = self._leer_cmap()

    @staticmethod
    def _leer_directorio(datos):
        cuantas = struct.unpack_from('>H', datos, 4)[0]
        tablas = {}
        for i in range(cuantas):
            etiqueta, _, desplazamiento, _ = struct.unpack_from('>4sIII', datos, 12 + 16 * i)
            tablas[etiqueta.decode('ascii')] = desplazamiento
        return tablas

    def _leer_cmap(self):
        """Character to glyph map from the Windows Unicode BMP subtable (format 4)."""
        datos = self._datos
        cmap = self._tablas['cmap']
        subtablas = struct.unpack_from('>H', datos, cmap + 2)[0]
        for i in range(subtablas):
            plataforma, codificacion, desplazamiento = struct.unpack_from('>HHI', datos, cmap + 4 + 8 * i)
            if (plataforma, codificacion) == (3, 1):
                inicio = cmap + desplazamiento
                break
        else:
            raise ValueError('sin subtabla Unicode')
        if struct.unpack_from('>H', datos, inicio)[0] != 4:
            raise ValueError('subtabla cmap que no es de formato 4')
        segmentos = struct.unpack_from('>H', datos, inicio + 6)[0] // 2
        finales = struct.unpack_from('>%dH' % segmentos, datos, inicio + 14)
        base = inicio + 16 + 2 * segmentos
        iniciales = struct.unpack_from('>%dH' % segmentos, datos, base)
        deltas = struct.unpack_from('>%dh' % segmentos, datos, base + 2 * segmentos)
        rangos = base + 4 * segmentos
        glifos = {}
        for s in range(segmentos):
            rango = struct.unpack_from('>H', datos, rangos + 2 * s)[0]
            for codigo in range(iniciales[s], finales[s] + 1):
                if codigo == 0xFFFF:
                    continue
                if rango == 0:
                    glifo = (codigo + deltas[s]) & 0xFFFF
                else:
                    lugar = rangos + 2 * s + rango + 2 * (codigo - iniciales[s])
                    glifo = struct.unpack_from('>H', datos, lugar)[0]
                    if glifo:
                        glifo = (glifo + deltas[s]) & 0xFFFF
                glifos[codigo] = glifo
        return glifos

    def avance(self, caracter):
        """Advance width of one character in font units."""
        glifo = self._glifos.get(ord(caracter), 0)
        indice = min(glifo, self._metricas_h - 1)
        return struct.unpack_from('>H', self._datos, self._tablas['hmtx'] + 4 * indice)[0]

    def ancho(self, texto, puntos):
        """Width of a text in twips at a size in points (20 twips to the point)."""
        return sum(self.avance(c) for c in texto) * puntos * 20 / self.unidades_em

    def alto_linea(self, puntos):
        """Line height (ascent, descent and line gap) in twips at a size in points."""
        return (self.ascendente - self.descendente + self.interlineado) * puntos * 20 / self.unidades_em

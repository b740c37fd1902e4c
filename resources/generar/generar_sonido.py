#!/usr/bin/env python3
"""Writes the completion sound: a short fanfare, a quick upbeat chord and then a
bright major chord that swells and dies away (16-bit PCM, mono, 22050 Hz)."""

import math
import struct
import sys
import wave

FRECUENCIA = 22050
DURACION = 1.7


def nota(semitonos_desde_la):
    return 440.0 * 2.0 ** (semitonos_desde_la / 12.0)


# (start in seconds, length in seconds, notes as semitones from A4, loudness)
ACORDES = [
    (0.00, 0.16, [-2, 2, 5], 0.55),          # G4 B4 D5
    (0.17, 1.53, [-21, 3, 7, 10, 15], 1.0),  # C3 C5 E5 G5 C6
]


def envolvente(t, largo):
    if t < 0.0 or t > largo:
        return 0.0
    ataque = min(1.0, t / 0.012)
    caida = 0.55 + 0.45 * math.exp(-t / 0.09)
    final = math.exp(-max(0.0, t - 0.25) / 0.55)
    salida = min(1.0, (largo - t) / 0.04)
    return ataque * caida * final * salida


def muestra(t):
    total = 0.0
    for inicio, largo, notas, fuerza in ACORDES:
        u = t - inicio
        e = envolvente(u, largo)
        if e == 0.0:
            continue
        vibrato = 1.0 + 0.003 * math.sin(2 * math.pi * 5.5 * u) * min(1.0, u / 0.4)
        brillo = 0.35 + 0.65 * math.exp(-u / 0.5)
        for k, s in enumerate(notas):
            f = nota(s) * vibrato * (1.0 + 0.0007 * k)
            for armonico in range(1, 9):
                if f * armonico > FRECUENCIA / 2.2:
                    break
                peso = brillo ** (armonico - 1) / armonico
                total += fuerza * e * peso * math.sin(2 * math.pi * f * armonico * u + k)
    return total


def main():
    destino = sys.argv[1] if len(sys.argv) > 1 else "tada.wav"
    valores = [muestra(n / FRECUENCIA) for n in range(int(DURACION * FRECUENCIA))]
    pico = max(abs(v) for v in valores)
    datos = b"".join(struct.pack("<h", round(32767 * 0.8 * v / pico)) for v in valores)
    with wave.open(destino, "wb") as salida:
        salida.setnchannels(1)
        salida.setsampwidth(2)
        salida.setframerate(FRECUENCIA)
        salida.writeframes(datos)


if __name__ == "__main__":
    main()

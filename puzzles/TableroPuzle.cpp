/*
 * Builds the two puzzle board layouts as DisenoPuzle values of twip rectangles: one with a cell
 * for every atomic number up to NumeroElementos, and one with 75 cells. Each builder first fixes
 * the rectangles of the window's controls. It then walks the atomic numbers and maps each to its
 * grid place through PosicionEnTabla and the element table. Each cell's symbol label shares its
 * cover's rectangle except for an optional 15-twip shift to the right. Group headings come from
 * one shared table placed relative to the top of period 1. DisenoPuzle109 and DisenoPuzle75 build
 * their layout on the first call and return the same constant object afterwards.
 */
#include "puzzles/TableroPuzle.h"

#include "chem/Calculos.h"
#include "chem/TablaElementos.h"
#include "platform/Colores.h"

namespace {

// Left edge of a grid column in twips: column 1 starts at 480 and each later column adds
// PasoColumna, so column 3 starts at 480 + 2 * PasoColumna.
int IzquierdaColumna(int columna)
{
    return 480 + PasoColumna * (columna - 1);
}

// The group headings, captioned by TextosEncabezados in the same order: the column's first
// period; the bracket stands below the numbers.
struct Cabecera
{
    const char16_t *nombre;
    int izquierda;
    int ancho;
    int alto;
    int primerPeriodo;
    bool corchete;
};

// RotulosDeGrupo pairs entry i with caption i, so reordering one array without the other mislabels
// headings. The three headings at 4800, 5400 and 6000 are 255 twips tall instead of 495, and
// Label12 is the only bracket entry.
const std::array<Cabecera, TextosEncabezados.size()> Cabeceras = {{
    {u"Label5", 600, 375, 495, 1, false},
    {u"Label6", 1200, 375, 495, 2, false},
    {u"Label7", 1800, 375, 495, 4, false},
    {u"Label8", 2400, 375, 495, 4, false},
    {u"Label9", 3000, 375, 495, 4, false},
    {u"Label10", 3600, 375, 495, 4, false},
    {u"Label11", 4200, 375, 495, 4, false},
    {u"Label21", 4800, 375, 255, 4, false},
    {u"Label23", 5400, 375, 255, 4, false},
    {u"Label22", 6000, 375, 255, 4, false},
    {u"Label12", 4800, 1575, 255, 4, true},
    {u"Label13", 6600, 375, 495, 4, false},
    {u"Label14", 7200, 375, 495, 4, false},
    {u"Label15", 7800, 375, 495, 2, false},
    {u"Label16", 8400, 375, 495, 2, false},
    {u"Label17", 9000, 375, 495, 2, false},
    {u"Label2", 9600, 375, 495, 2, false},
    {u"Label19", 10200, 375, 495, 2, false},
    {u"Label20", 10680, 495, 495, 1, false},
}};

// Headings one pitch above the first cell of their column, the first period at arribaPeriodo1.
// sobreCubiertas tells which of them lie above the cells' covers.
std::vector<RotuloPuzle> RotulosDeGrupo(int arribaPeriodo1, bool (*sobreCubiertas)(const QString &))
{
    std::vector<RotuloPuzle> rotulos;
    for (std::size_t i = 0; i < Cabeceras.size(); ++i) {
        const Cabecera &c = Cabeceras[i];
        // primerPeriodo - 2 puts the heading one PasoFila above its column's first cell. For
        // example, primerPeriodo 4 gives arribaPeriodo1 + 2 * PasoFila, while period 4 itself
        // starts at arribaPeriodo1 + 3 * PasoFila. The bracket is moved 240 twips lower.
        const int arriba = arribaPeriodo1 + PasoFila * (c.primerPeriodo - 2) + (c.corchete ? 240 : 0);
        RotuloPuzle r;
        r.nombre = QString::fromUtf16(c.nombre);
        r.texto = QString::fromUtf8(TextosEncabezados[i]);
        r.sitio = {c.izquierda, arriba, c.ancho, c.alto};
        // The flag is decided by the heading's layout name through the caller's callback;
        // VentanaPuzle uses it to choose where the heading sits in the stacking order.
        r.sobreCubiertas = sobreCubiertas(r.nombre);
        rotulos.push_back(r);
    }
    return rotulos;
}

// The label copies the cover's rectangle and takes only a different left edge, so top, width and
// height always match the cover's.
CeldaPuzle Celda(const QString &simbolo, const Sitio &cubierta, int izquierdaEtiqueta)
{
    Sitio etiqueta = cubierta;
    etiqueta.izquierda = izquierdaEtiqueta;
    return {simbolo, NombreSimbolo(simbolo), cubierta, etiqueta, ColorEstadoFisico(simbolo)};
}

// Full board: the f-block rows get fixed tops below the main table, and their two captions are
// added at the end.
DisenoPuzle Construir109()
{
    DisenoPuzle d;
    d.elementos = NumeroElementos;
    d.anchoTwips = 12390;
    d.altoTwips = 6960;
    d.fondo = ColorDiseno(0x00404000);
    d.label1 = {4440, 480, 1575, 1305};
    d.commandStart = {1920, 480, 615, 555};
    d.shape1 = {2700, 510, 1575, 555};
    d.labelMinutos = {2730, 660, 255, 375};
    d.labelmin = {3090, 660, 375, 375};
    d.labelSegundos = {3630, 660, 255, 375};
    d.unidadSegundos = {3990, 660, 255, 375};
    d.nombreUnidadSegundos = QStringLiteral("Label3");
    d.labelFallos = {10680, 180, 495, 315};
    d.palabraFallos = {11280, 180, 795, 315};
    d.nombrePalabraFallos = QStringLiteral("Label4");
    d.list1 = {11520, 600, 645, 6105};

    for (int32_t z = 1; z <= NumeroElementos; ++z) {
        const PosicionTabla p = PosicionEnTabla(z);
        const bool filaF = p.fila > 7;
        // The lanthanide and actinide rows get fixed tops. Every other row steps PasoFila down
        // from 1320, so period 3 starts at 1320 + 2 * PasoFila.
        const int arriba = p.fila == FilaLantanidos ? 5160 : p.fila == FilaActinidos ? 6000 : 1320 + PasoFila * (p.fila - 1);
        // Group 2's covers stand one pixel right of the rule; groups 1 and 2 and Pb have
        // their symbols exactly on their covers, every other symbol one pixel right.
        const int izquierda = !filaF && p.columna == 2 ? 1095 : IzquierdaColumna(p.columna);
        const QString simbolo = Calculos::SimboloElemento(z);
        // The !filaF test matters: in rows 8 and 9 the column counts the position within the
        // f-block, so f-row columns 1 and 2 still get the 15-twip shift.
        const bool enCubierta = (!filaF && p.columna <= 2) || simbolo == u"Pb";
        d.celdas.push_back(Celda(simbolo, {izquierda, arriba, AnchoCelda, AltoCelda},
                                 izquierda + (enCubierta ? 0 : 15)));
    }

    // In this layout only Label5 lies above the covers. The two f-row captions below are added
    // with both filaF and sobreCubiertas set; the aggregate fields are nombre, texto, sitio, filaF
    // and sobreCubiertas.
    d.rotulos = RotulosDeGrupo(1320, [](const QString &nombre) { return nombre == u"Label5"; });
    d.rotulos.push_back({QStringLiteral("Lantánidos"), QStringLiteral("Lantánidos"), {495, 4860, 1215, 375}, true, true});
    d.rotulos.push_back({QStringLiteral("Actínidos"), QStringLiteral("Actínidos"), {495, 5700, 1095, 375}, true, true});
    return d;
}

DisenoPuzle Construir75()
{
    DisenoPuzle d;
    // Set independently of the loop. The window ends the game when Posicion reaches elementos + 1,
    // and each correct cover adds one, so this count has to equal the number of cells the loop
    // keeps.
    d.elementos = 75;
    d.anchoTwips = 12375;
    d.altoTwips = 6960;
    d.fondo = ColorDiseno(0x00400000);
    d.botonesMinMax = false;
    d.seleccionExtendida = true;
    d.label1 = {4020, 1530, 1575, 1305};
    d.commandStart = {3120, 720, 615, 555};
    d.shape1 = {4020, 720, 1575, 555};
    d.labelMinutos = {4050, 870, 255, 375};
    d.labelmin = {4410, 870, 375, 375};
    d.labelSegundos = {4950, 870, 255, 375};
    d.unidadSegundos = {5310, 870, 255, 375};
    d.nombreUnidadSegundos = QStringLiteral("Labelsg");
    d.labelFallos = {10800, 300, 495, 375};
    d.palabraFallos = {11400, 300, 795, 375};
    d.nombrePalabraFallos = QStringLiteral("Label18");
    d.list1 = {11520, 720, 645, 6105};

    for (int32_t z = 1; z <= 89; ++z) {
        const QString simbolo = Calculos::SimboloPuzle75(z);
        // An empty symbol means this atomic number gets no cell, so the board has gaps.
        if (simbolo.isEmpty())
            continue;
        const PosicionTabla p = PosicionEnTabla(z);
        // Only H and Pb keep their labels flush with the cover; every other label is shifted 15
        // twips. There is no special case for group 2 or the f-rows here.
        const int izquierda = IzquierdaColumna(p.columna);
        const bool enCubierta = simbolo == u"H" || simbolo == u"Pb";
        d.celdas.push_back(Celda(simbolo, {izquierda, 2250 + PasoFila * (p.fila - 1), AnchoCelda, AltoCelda},
                                 izquierda + (enCubierta ? 0 : 15)));
    }

    // Period 1 starts at 2250 here, and every heading in this layout is placed above the covers.
    d.rotulos = RotulosDeGrupo(2250, [](const QString &) { return true; });
    return d;
}

} // namespace

PosicionTabla PosicionEnTabla(int32_t z)
{
    // Numbers outside 1 … NumeroElementos get the default {0, 0}; valid ones index the table at z
    // - 1.
    if (z < 1 || z > NumeroElementos)
        return {};
    const Elemento &e = TablaElementos()[z - 1];
    return {e.columna, e.fila};
}

QString NombreSimbolo(const QString &simbolo)
{
    // The puzzles name iodine's label in full; the other names are the main window's.
    if (simbolo == u"I")
        return QStringLiteral("Yodo");
    // A symbol missing from the table is returned unchanged as its own layout name.
    const Elemento *e = ElementoDeSimbolo(simbolo);
    return e ? e->textoCelda() : simbolo;
}

QColor ColorEstadoFisico(const QString &simbolo)
{
    const Elemento *e = ElementoDeSimbolo(simbolo);
    // Mn is forced to the synthetic shade whatever the table says. Unknown symbols count as solid
    // and fall through to the default colour at the end.
    const EstadoFisico estado = simbolo == u"Mn" ? EstadoFisico::Sintetico
                                : e          ? e->estado
                                             : EstadoFisico::Solido;
    switch (estado) {
    case EstadoFisico::Gas:
        return ColorDiseno(0x00000080);
    case EstadoFisico::Liquido:
        return ColorDiseno(0x00800000);
    case EstadoFisico::Sintetico:
        return ColorDiseno(0x00404040);
    case EstadoFisico::Solido:
        break;
    }
    return ColorDiseno(0x00000000);
}

const DisenoPuzle &DisenoPuzle109()
{
    // A function-local static is built once, on the first call, with initialisation guarded by the
    // language. The returned reference stays valid for the rest of the program.
    static const DisenoPuzle diseno = Construir109();
    return diseno;
}

const DisenoPuzle &DisenoPuzle75()
{
    static const DisenoPuzle diseno = Construir75();
    return diseno;
}

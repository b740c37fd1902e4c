/*
 * Builds the main window: a menu bar that opens each tool, an introductory text box, a small sheet
 * previewing one element, one cell per element, and the group and f-block captions. Cells take
 * their background from the element's family and their text colour from its physical state.
 * Pressing a cell drops its border, moving refreshes the sheet, and releasing restores the border,
 * fills the sheet and opens that element's data-sheet window. A release on the window toggles the
 * information panel.
 */
#include "shell/FormPrincipal.h"

#include "calculators/FormCalculadoraMolar.h"
#include "calculators/FormDisoluciones.h"
#include "calculators/FormRendimiento.h"
#include "platform/Colores.h"
#include "platform/Fuentes.h"
#include "platform/PanelInformacion.h"
#include "platform/Programa.h"
#include "puzzles/FormPuzle.h"
#include "puzzles/FormPuzle2.h"
#include "shell/FichasElementos.h"
#include "shell/FormAcercaDe.h"
#include "tools/FormDecay.h"
#include "tools/FormEcCuadratica.h"
#include "tools/FormEnergia.h"
#include "tools/FormPresion.h"
#include "tools/FormTemperatura.h"

#include <QMenu>
#include <QMenuBar>

namespace {

// An unlisted family falls through to a default, invalid QColor.
QColor ColorFamilia(Familia familia)
{
    switch (familia) {
    case Familia::NoMetal: return ColorDiseno(0x00FFFF80);
    case Familia::Alcalino: return ColorDiseno(0x00C0C0FF);
    case Familia::Alcalinoterreo: return ColorDiseno(0x008080FF);
    case Familia::Transicion: return ColorDiseno(0x00C0FFFF);
    case Familia::Lantanido: return ColorDiseno(0x00C0E0FF);
    case Familia::Actinido: return ColorDiseno(0x0080C0FF);
    case Familia::Metaloide: return ColorDiseno(0x00FFFFC0);
    case Familia::OtroMetal: return ColorDiseno(0x00C0FFC0);
    case Familia::Halogeno: return ColorDiseno(0x00FFC0C0);
    case Familia::GasNoble: return ColorDiseno(0x00FFFF00);
    }
    return {};
}

// Uses the same default fallback as ColorFamilia.
QColor ColorEstado(EstadoFisico estado)
{
    switch (estado) {
    case EstadoFisico::Gas: return ColorDiseno(0x000000C0);
    case EstadoFisico::Liquido: return ColorDiseno(0x00FF0000);
    case EstadoFisico::Sintetico: return ColorDiseno(0x00808080);
    case EstadoFisico::Solido: return ColorDiseno(0x00000000);
    }
    return {};
}

// The cells whose border comes back at the first move after their press.
bool BordeVuelveAlMover(const Elemento &elemento)
{
    static const QStringList celdas = {QStringLiteral("B"), QStringLiteral("Rh"), QStringLiteral("Ac"),
                                       QStringLiteral("Mt")};
    // Matches on textoCelda, the same text the cell carries as its object name. Other cells regain
    // their border only in Celda_MouseUp.
    return celdas.contains(elemento.textoCelda());
}

// Place of an element's cell: the periods from 930 down, the f-block rows below them.
Sitio SitioCelda(const Elemento &elemento)
{
    // Periods step down by PasoFila from 930, and the two f-block rows use fixed tops instead. For
    // example, fila 3 gives 930 + 2 × PasoFila. Columns start at 495 and step by PasoColumna.
    int arriba = 930 + PasoFila * (elemento.fila - 1);
    if (elemento.fila == FilaLantanidos)
        arriba = 4770;
    else if (elemento.fila == FilaActinidos)
        arriba = 5610;
    return {495 + PasoColumna * (elemento.columna - 1), arriba, AnchoCelda, AltoCelda};
}

struct Rotulo
{
    // A UTF-8 object name; for filasF it is also the shown text.
    const char *nombre;
    Sitio sitio;
};

// The group headings, white on the gradient, each above its column; their captions are
// TextosEncabezados, in the same order.
const std::array<Rotulo, TextosEncabezados.size()> encabezados = {{
    {"Label5", {615, 330, 375, 435}},
    {"Label6", {1275, 810, 390, 495}},
    {"Label7", {1815, 1830, 375, 495}},
    {"Label8", {2415, 1830, 375, 495}},
    {"Label9", {3015, 1830, 315, 495}},
    {"Label10", {3615, 1830, 375, 495}},
    {"Label11", {4215, 1830, 375, 495}},
    {"Label21", {4815, 1830, 375, 255}},
    {"Label23", {5415, 1830, 375, 255}},
    {"Label22", {6015, 1830, 375, 255}},
    {"Label12", {4920, 2100, 1395, 255}},
    {"Label13", {6615, 1830, 375, 495}},
    {"Label14", {7215, 1830, 375, 495}},
    {"Label15", {7815, 870, 375, 495}},
    {"Label16", {8415, 870, 375, 495}},
    {"Label17", {9015, 870, 375, 495}},
    {"Label18", {9615, 870, 375, 495}},
    {"Label19", {10215, 870, 375, 495}},
    {"Label20", {10755, 390, 495, 495}},
}};

// The captions of the two f-block rows, named by their text.
const Rotulo filasF[] = {
    {"Lantánidos", {555, 4470, 1095, 375}},
    {"Actínidos", {555, 5310, 1095, 375}},
};

// Every caption starts left-aligned in white; callers change the alignment afterwards where
// needed.
Etiqueta *CrearRotulo(Ventana *ventana, const Rotulo &rotulo, const char *texto, const QFont &fuente)
{
    return EtiquetaConAspecto(ventana, QString::fromUtf8(rotulo.nombre), rotulo.sitio, QString::fromUtf8(texto),
                              {fuente, Qt::AlignLeft, ColorDiseno(0x00FFFFFF)});
}

} // namespace

FormPrincipal::FormPrincipal()
{
    setWindowTitle(QLatin1Char(' ') + NombreProducto);
    setWindowIcon(QIcon(QStringLiteral(":/resources/icono_programa.png")));
    crearMenu();
    ponerTamanoCliente(11790, 6660);
    ponerFondo(ColorDiseno(0x00404000));

    RichTextBox1 = new RichTextBox(this, QStringLiteral("RichTextBox1"), {2040, 30, 5355, 1665});
    PonerFondo(RichTextBox1, ColorDiseno(0x00C0FFFF));
    RichTextBox1->cargarArchivo(QStringLiteral(":/Textos/TextoPrincipal.rtf"));

    crearFicha();
    crearCeldas();
    crearRotulos();
    PanelInformacion::Preparar(RichTextBox1);

    connect(this, &Ventana::MouseUp, this, &FormPrincipal::Form_MouseUp);
}

void FormPrincipal::crearMenu()
{
    QMenuBar *barra = menuBar();
    // The system's menu font, small enough for the whole bar to fit the window's width.
    barra->setFont(Fuente(QStringLiteral("MS Sans Serif"), 8.25));
    // Adds a named action to a menu or to the bar itself. Using this as the connection context
    // ends the connection when the window goes.
    auto entrada = [this](QWidget *menu, const char *nombre, const char *titulo, void (*accion)()) {
        auto *accionMenu = new QAction(QString::fromUtf8(titulo), menu);
        accionMenu->setObjectName(QString::fromUtf8(nombre));
        menu->addAction(accionMenu);
        connect(accionMenu, &QAction::triggered, this, accion);
    };
    // The menu and its bar action share one object name, so either can be found by it.
    auto submenu = [barra](const char *nombre, const char *titulo) {
        QMenu *menu = barra->addMenu(QString::fromUtf8(titulo));
        menu->setObjectName(QString::fromUtf8(nombre));
        menu->menuAction()->setObjectName(QString::fromUtf8(nombre));
        return menu;
    };

    // Captureless lambdas convert to the plain function pointer that entrada takes.
    entrada(barra, "CalculadoraMolar", "Calculadora molar", [] { FormCalculadoraMolar::Mostrar(); });
    entrada(barra, "Disoluciones", "Disoluciones", [] { FormDisoluciones::Mostrar(); });
    entrada(barra, "Rendimientos", "Rendimientos", [] { FormRendimiento::Mostrar(); });
    QMenu *unidades = submenu("ConversionUnidades", "Unidades");
    entrada(unidades, "Temperatura", "Temperatura", [] { FormTemperatura::Mostrar(); });
    entrada(unidades, "Energia", "Energía", [] { FormEnergia::Mostrar(); });
    entrada(unidades, "Presión", "Presión", [] { FormPresion::Mostrar(); });
    entrada(barra, "Decay", "Decaimiento radiactivo", [] { FormDecay::Mostrar(); });
    entrada(barra, "EcuacionCuadratica", "Ecuación cuadrática", [] { FormEcCuadratica::Mostrar(); });
    QMenu *jugar = submenu("Puzle", "Jugar");
    entrada(jugar, "Puzle75", "Puzle 75 elementos", [] { FormPuzle2::Mostrar(); });
    entrada(jugar, "Puzle109", "Puzle 109 elementos", [] { FormPuzle::Mostrar(); });
    // The about box is the only entry here opened modally.
    entrada(barra, "Acercade", "Acerca de ...", [] { FormAcercaDe::MostrarModal(); });
    entrada(barra, "Cerrar", "Cerrar", [] { TerminarPrograma(); });
}

void FormPrincipal::crearCeldas()
{
    const QFont fuente = Fuente(QStringLiteral("MS Sans Serif"), 13.5);
    // Cells are stored by atomic number, so each numero must lie between 1 and the size of celdas.
    for (const Elemento &elemento : TablaElementos()) {
        auto *celda = new Etiqueta(this, elemento.textoCelda(), SitioCelda(elemento), elemento.textoSimbolo());
        celda->ponerBorde(1);
        celda->ponerAlineacion(Qt::AlignHCenter);
        celda->setFont(fuente);
        PonerFondo(celda, ColorFamilia(elemento.familia));
        PonerColorTexto(celda, ColorEstado(elemento.estado));
        celdas[elemento.numero - 1] = celda;

        // The lambdas keep a pointer to the table entry, so that entry must outlive the cell.
        const Elemento *e = &elemento;
        connect(celda, &Etiqueta::MouseDown, this, [this, celda] { Celda_MouseDown(celda); });
        connect(celda, &Etiqueta::MouseMove, this, [this, celda, e] { Celda_MouseMove(celda, *e); });
        connect(celda, &Etiqueta::MouseUp, this, [this, celda, e] { Celda_MouseUp(celda, *e); });
    }
}

void FormPrincipal::crearRotulos()
{
    const QFont times = Fuente(QStringLiteral("Times New Roman"), 9.75);
    // encabezados takes its size from TextosEncabezados, so the headings and their captions pair
    // by index with equal counts.
    for (std::size_t i = 0; i < encabezados.size(); ++i) {
        Etiqueta *encabezado = CrearRotulo(this, encabezados[i], TextosEncabezados[i], times);
        encabezado->ponerAlineacion(Qt::AlignHCenter);
        AnchoParaSusPalabras(encabezado);
    }
    const QFont arial = Fuente(QStringLiteral("Arial"), 9.75);
    // The f-block captions show their own object name as text.
    for (const Rotulo &rotulo : filasF)
        CrearRotulo(this, rotulo, rotulo.nombre, arial);
}

void FormPrincipal::crearFicha()
{
    Picture1 = new CajaImagen(this, QStringLiteral("Picture1"), {9390, 4500, 1935, 1575});
    PonerFondo(Picture1, ColorDiseno(0x0080FFFF));
    auto etiqueta = [this](const char *nombre, const Sitio &sitio, const QString &texto, double puntos,
                           Qt::Alignment alineacion) {
        auto *label = new Etiqueta(Picture1, QString::fromLatin1(nombre), sitio, texto);
        PonerTransparente(label);
        PonerColorTexto(label, ColorDiseno(0x00C00000));
        label->setFont(Fuente(QStringLiteral("MS Sans Serif"), puntos));
        label->ponerAlineacion(alineacion);
        return label;
    };
    // The sheet starts on the first table entry, using the same texto accessors as llenarFicha.
    const Elemento &hidrogeno = TablaElementos().front();
    Label1 = etiqueta("Label1", {120, 480, 1575, 615}, hidrogeno.textoSimbolo(), 24, Qt::AlignHCenter);
    Label2 = etiqueta("Label2", {180, 1080, 1575, 375}, hidrogeno.textoNombre(), 13.5, Qt::AlignHCenter);
    Label3 = etiqueta("Label3", {0, 0, 615, 375}, hidrogeno.textoNumero(), 13.5, Qt::AlignHCenter);
    Label3->setToolTip(QStringLiteral("Número atómico"));
    Label4 = etiqueta("Label4", {840, 0, 975, 375}, hidrogeno.textoMasa(), 13.5, Qt::AlignRight);
    Label4->setToolTip(QStringLiteral("Masa atómica"));
}

// The gradient, drawn once into the persistent image: 256 bands of 2 units of a scale that
// makes the client area 160 high, so that 80 of them cover it.
void FormPrincipal::Form_Load()
{
    Dibujo &dibujo = this->dibujo();
    dibujo.grosorPluma(2);
    dibujo.escalaPixeles();
    dibujo.altoEscala(160);
    // v.X is both the loop counter and the blue level, from 0 to 255. Each band is 2 units tall,
    // so with v.Y starting at 0, band k spans 2k to 2k+2.
    for (v.X = 0; v.X <= 255; v.X += 1) {
        // Each band is as wide as the whole frame, converted by TwipsPorPixel.
        const double ancho = frameGeometry().width() * TwipsPorPixel;
        dibujo.caja(0, v.Y, ancho, v.Y + 2, QColor(0, 0, int(v.X)), true);
        v.Y += 2;
    }
}

void FormPrincipal::Form_MouseUp()
{
    PanelInformacion::Alternar(RichTextBox1);
}

void FormPrincipal::Celda_MouseDown(Etiqueta *celda)
{
    // The missing border marks the cell as pressed until a move on one of the listed cells, or the
    // release, restores it.
    celda->ponerBorde(0);
}

void FormPrincipal::Celda_MouseMove(Etiqueta *celda, const Elemento &elemento)
{
    if (BordeVuelveAlMover(elemento))
        celda->ponerBorde(1);
    llenarFicha(elemento);
}

void FormPrincipal::Celda_MouseUp(Etiqueta *celda, const Elemento &elemento)
{
    celda->ponerBorde(1);
    llenarFicha(elemento);
    // The sheet is filled first, so the sheet and the data-sheet window show the same element.
    MostrarFichaElemento(elemento.textoSimbolo());
}

void FormPrincipal::llenarFicha(const Elemento &elemento)
{
    Label1->setText(elemento.textoSimbolo());
    Label2->setText(elemento.textoNombre());
    Label3->setText(elemento.textoNumero());
    Label4->setText(elemento.textoMasa());
}

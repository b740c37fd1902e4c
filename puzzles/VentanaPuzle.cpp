/*
 * Builds the shared puzzle window's controls from a DisenoPuzle and runs the placing game. Label1
 * shows the symbol to place and the player clicks a cover. A cover whose own label text matches is
 * hidden and Posicion advances; any other click counts a fault and adds the prompt to List1. Game
 * state lives in the EstadoPuzle returned by the subclass's juego(), and mostrarPregunta puts up
 * the next prompt. construir must run before any handler fires, because the handlers use the
 * pointers it sets.
 */
#include "puzzles/VentanaPuzle.h"

#include "platform/Colores.h"
#include "platform/Fuentes.h"
#include "platform/Mensajes.h"
#include "puzzles/FormFinTabla.h"

#include <QIcon>

namespace {

const QColor Blanco = ColorDiseno(0x00FFFFFF);
const QColor FondoCelda = ColorDiseno(0x00C0C000);

// The clock, the error count and the headings: white over the background.
Aspecto EnBlanco(const QFont &fuente, Qt::Alignment alineacion)
{
    return {fuente, alineacion, Blanco};
}

// Symbol labels and covers are both made here with the same fill and border, so a cover hides its
// label only by being stacked above it.
Etiqueta *EtiquetaCelda(Ventana *ventana, const QString &nombre, const Sitio &sitio, const QString &texto = {})
{
    auto *etiqueta = new Etiqueta(ventana, nombre, sitio, texto);
    PonerFondo(etiqueta, FondoCelda);
    etiqueta->ponerBorde(1);
    return etiqueta;
}

} // namespace

VentanaPuzle::VentanaPuzle(const QString &nombre) : Ventana(nombre) {}

void VentanaPuzle::construir(const DisenoPuzle &d)
{
    // Kept for the end-of-game tests in Timer1_Timer and Cubierta_Click.
    elementos = d.elementos;
    setWindowIcon(QIcon(QStringLiteral(":/resources/icono_programa.png")));
    ponerBorde(d.botonesMinMax ? Borde::Redimensionable : Borde::RedimensionableSoloCierre);
    ponerTamanoCliente(d.anchoTwips, d.altoTwips);
    ponerFondo(d.fondo);
    setFont(Fuente(QStringLiteral("MS Sans Serif"), 8.25));

    Label1 = new Etiqueta(this, QStringLiteral("Label1"), d.label1, QStringLiteral("Se"));
    PonerFondo(Label1, ColorDiseno(0x00808000));
    PonerColorTexto(Label1, ColorDiseno(0x0080FFFF));
    Label1->ponerBorde(1);
    Label1->ponerAlineacion(Qt::AlignHCenter);
    Label1->setFont(Fuente(QStringLiteral("Times New Roman"), 48));

    CommandStart = new Boton(this, QStringLiteral("CommandStart"), d.commandStart);
    CommandStart->ponerImagen(QPixmap(QStringLiteral(":/resources/cronometro.png")));
    CommandStart->setToolTip(QStringLiteral("Activar cronómetro"));
    // The timer only gets its one-second interval in CommandStart_Click.
    Timer1 = new Temporizador(this, QStringLiteral("Timer1"));

    new Figura(this, QStringLiteral("Shape1"), d.shape1, Blanco, 2);
    const QFont reloj = Fuente(QStringLiteral("Arial"), 9.75, true);
    LabelMinutos = EtiquetaConAspecto(this, QStringLiteral("LabelMinutos"), d.labelMinutos, QStringLiteral("0"),
                                      EnBlanco(reloj, Qt::AlignRight));
    EtiquetaConAspecto(this, QStringLiteral("Labelmin"), d.labelmin, QStringLiteral("min"),
                       EnBlanco(reloj, Qt::AlignLeft));
    LabelSegundos = EtiquetaConAspecto(this, QStringLiteral("LabelSegundos"), d.labelSegundos, QStringLiteral("0"),
                                       EnBlanco(reloj, Qt::AlignRight));
    EtiquetaConAspecto(this, d.nombreUnidadSegundos, d.unidadSegundos, QStringLiteral("s"),
                       EnBlanco(reloj, Qt::AlignLeft));

    const QFont fallos = Fuente(QStringLiteral("Arial"), 14.25, true);
    LabelFallos = EtiquetaConAspecto(this, QStringLiteral("LabelFallos"), d.labelFallos, QStringLiteral("0"),
                                     EnBlanco(fallos, Qt::AlignRight));
    LabelPalabra = EtiquetaConAspecto(this, d.nombrePalabraFallos, d.palabraFallos, QStringLiteral("fallos"),
                                      EnBlanco(fallos, Qt::AlignLeft));

    List1 = new Lista(this, QStringLiteral("List1"), d.list1);
    PonerFondo(List1, d.fondo);
    PonerColorTexto(List1, Blanco);
    // Only the 75-cell layout asks for extended selection.
    if (d.seleccionExtendida)
        List1->setSelectionMode(QAbstractItemView::ExtendedSelection);

    // Stacking: symbol labels, the headings the covers lie above, the covers, the rest.
    std::vector<const Etiqueta *> simbolos;
    const QFont fuenteSimbolo = Fuente(QStringLiteral("Times New Roman"), 15.75);
    // simbolos keeps the labels in the order of d.celdas, so the cover loop below can pair index i
    // with its label.
    for (const CeldaPuzle &celda : d.celdas) {
        Etiqueta *simbolo = EtiquetaCelda(this, celda.nombre, celda.etiqueta, celda.simbolo);
        simbolo->ponerAlineacion(Qt::AlignHCenter);
        simbolo->setFont(fuenteSimbolo);
        PonerColorTexto(simbolo, celda.color);
        simbolos.push_back(simbolo);
    }
    const auto ponerRotulos = [&](bool sobreCubiertas) {
        for (const RotuloPuzle &r : d.rotulos) {
            if (r.sobreCubiertas != sobreCubiertas)
                continue;
            // f-row captions are left aligned in another font. Group headings are centred and then
            // widened by AnchoParaSusPalabras.
            if (r.filaF)
                EtiquetaConAspecto(this, r.nombre, r.sitio, r.texto,
                                   EnBlanco(Fuente(QStringLiteral("MS Sans Serif"), 9.75, true), Qt::AlignLeft));
            else
                AnchoParaSusPalabras(EtiquetaConAspecto(
                    this, r.nombre, r.sitio, r.texto,
                    EnBlanco(Fuente(QStringLiteral("Times New Roman"), 9.75, true), Qt::AlignHCenter)));
        }
    };
    ponerRotulos(false);
    for (size_t i = 0; i < d.celdas.size(); ++i) {
        Etiqueta *cubierta = EtiquetaCelda(this, QStringLiteral("Label") + d.celdas[i].nombre, d.celdas[i].cubierta);
        const Etiqueta *simbolo = simbolos[i];
        // Each cover captures its own label. A cover accepts a prompt whenever that label's text
        // equals Label1, so two cells with the same text would both accept it.
        connect(cubierta, &Etiqueta::Click, this, [this, cubierta, simbolo] { Cubierta_Click(cubierta, simbolo); });
    }
    ponerRotulos(true);

    // Connected only after every control exists and has its starting text, so the initial texts
    // set above never reach the change handlers.
    connect(CommandStart, &Boton::Click, this, &VentanaPuzle::CommandStart_Click);
    connect(Timer1, &Temporizador::Timer, this, &VentanaPuzle::Timer1_Timer);
    connect(Label1, &Etiqueta::Change, this, &VentanaPuzle::Label1_Change);
    connect(LabelFallos, &Etiqueta::Change, this, &VentanaPuzle::LabelFallos_Change);
}

void VentanaPuzle::empezarJuego()
{
    EstadoPuzle &j = juego();
    // Zeroed before Label1 is cleared, so the clear itself is counted by Label1_Change if it fires
    // Change.
    j.CambiosLabel1 = 0;
    j.Segundos = 0;
    j.Minutos = 0;
    SembrarGeneradorPuzles();
    j.Fallos = 0;
    Label1->setText(QString());
}

void VentanaPuzle::repartir(int32_t numero)
{
    EstadoPuzle &j = juego();
    // Draws from GeneradorPuzles, which empezarJuego seeds. Calling repartir after empezarJuego
    // therefore deals from the new seed.
    j.Orden = RepartirOrden(numero, [] { return GeneradorPuzles().siguiente(); });
    j.Posicion = 1;
}

void VentanaPuzle::CommandStart_Click()
{
    Timer1->ponerIntervalo(1000);
}

void VentanaPuzle::Timer1_Timer()
{
    EstadoPuzle &j = juego();
    // Once every cover is placed, Posicion is elementos + 1. The timer keeps firing but the clock
    // no longer advances.
    if (j.Posicion == elementos + 1)
        return;
    AvanzarCronometro(j.Minutos, j.Segundos);
    LabelMinutos->setText(QString::number(j.Minutos));
    LabelSegundos->setText(QString::number(j.Segundos));
}

void VentanaPuzle::Label1_Change()
{
    EstadoPuzle &j = juego();
    // Every change of Label1 is counted. Changes that find the count at 0 or 1 leave the button
    // alone, and the first one that finds it at 2 or more disables CommandStart.
    if (j.CambiosLabel1 > 1)
        CommandStart->setEnabled(false);
    ++j.CambiosLabel1;
}

void VentanaPuzle::LabelFallos_Change()
{
    // The word is chosen from j.Fallos, not from the label text, so Fallos must be raised before
    // LabelFallos changes. Any fault also disables the start button.
    LabelPalabra->setText(PalabraFallos(juego().Fallos));
    CommandStart->setEnabled(false);
}

void VentanaPuzle::Cubierta_Click(Etiqueta *cubierta, const Etiqueta *simbolo)
{
    EstadoPuzle &j = juego();
    if (Label1->text() == simbolo->text()) {
        cubierta->hide();
        ++j.Posicion;
        // The last correct cover shows the end form instead of a new prompt.
        if (j.Posicion == elementos + 1) {
            FormFinTabla::MostrarModal();
            return;
        }
        mostrarPregunta();
        return;
    }
    MensajeError(QStringLiteral("Posición incorrecta."));
    // Incremented before setText, so LabelFallos_Change reads the new count.
    ++j.Fallos;
    LabelFallos->setText(QString::number(j.Fallos));
    // The missed prompt is appended each time, so a symbol missed twice appears twice.
    List1->addItem(Label1->text());
}

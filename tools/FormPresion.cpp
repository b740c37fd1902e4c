/*
 * Builds the pressure window and keeps the six value boxes and their units in casillas, which
 * every event handler walks. A key press in any box empties the other five and filters the key. On
 * key release, a numeric value is first expressed in atmospheres and written to TextAtm. The
 * remaining boxes are then filled from TextAtm, and TextAtm is rounded last. Values typed into
 * TextAtm skip the first step. The information button toggles a rich text panel.
 */
#include "tools/FormPresion.h"

#include "chem/TextoNumerico.h"
#include "platform/Colores.h"
#include "platform/Controles.h"
#include "platform/EventosTexto.h"
#include "platform/FiltroNumerico.h"
#include "platform/Fuentes.h"
#include "platform/PanelInformacion.h"
#include "platform/RichTextBox.h"

#include <QIcon>

using namespace Conversiones::Presion;

namespace {

// Formats a converted value with the pressure module's Decimales, so every box shows the same
// rounding.
QString Resultado(double x)
{
    return Conversiones::Resultado(x, Decimales);
}

} // namespace

FormPresion::FormPresion()
{
    setWindowTitle(TituloVentana(QStringLiteral("Unidades de presión"), 31));
    setWindowIcon(QIcon(QStringLiteral(":/resources/icono_programa.png")));
    ponerTamanoCliente(7770, 2370);
    ponerFondo(ColorDiseno(0x00C0C000));
    ponerImagen(QPixmap(QStringLiteral(":/resources/globo.png")));

    const QFont fuente = Fuente(QStringLiteral("Arial"), 11.25);
    // Value boxes are right-aligned; unit labels keep the default alignment.
    const Aspecto aspectoCaja{fuente, Qt::AlignRight};
    const Aspecto rotulo{fuente};
    const Aspecto exponente{Fuente(QStringLiteral("Arial"), 8.25)};
    TextAtm = CajaTextoConAspecto(this, QStringLiteral("TextAtm"), {540, 360, 1695, 375}, aspectoCaja);
    Label1 = EtiquetaConAspecto(this, QStringLiteral("Label1"), {2340, 420, 495, 315}, QStringLiteral("atm."), rotulo);
    TextHg = CajaTextoConAspecto(this, QStringLiteral("TextHg"), {540, 900, 1695, 375}, aspectoCaja);
    Label2 = EtiquetaConAspecto(this, QStringLiteral("Label2"), {2340, 960, 1335, 315}, QStringLiteral("mmHg (torr)"),
                                rotulo);
    TextBar = CajaTextoConAspecto(this, QStringLiteral("TextBar"), {540, 1440, 1695, 375}, aspectoCaja);
    Label3 = EtiquetaConAspecto(this, QStringLiteral("Label3"), {2340, 1500, 375, 255}, QStringLiteral("bar"), rotulo);
    TextPa = CajaTextoConAspecto(this, QStringLiteral("TextPa"), {3900, 360, 1695, 375}, aspectoCaja);
    Label4 = EtiquetaConAspecto(this, QStringLiteral("Label4"), {5700, 420, 1215, 255}, QStringLiteral("N/m   (Pa) "),
                                rotulo);
    // The lone "2" labels use a smaller font and sit just after their unit text, acting as the
    // exponent of the squared units.
    Label5 = EtiquetaConAspecto(this, QStringLiteral("Label5"), {6120, 360, 135, 255}, QStringLiteral("2"), exponente);
    TextDina = CajaTextoConAspecto(this, QStringLiteral("TextDina"), {3900, 900, 1695, 375}, aspectoCaja);
    Label6 =
        EtiquetaConAspecto(this, QStringLiteral("Label6"), {5700, 960, 975, 255}, QStringLiteral("dina/cm"), rotulo);
    Label7 = EtiquetaConAspecto(this, QStringLiteral("Label7"), {6540, 900, 135, 255}, QStringLiteral("2"), exponente);
    TextKg = CajaTextoConAspecto(this, QStringLiteral("TextKg"), {3900, 1440, 1695, 375}, aspectoCaja);
    Label8 =
        EtiquetaConAspecto(this, QStringLiteral("Label8"), {5760, 1500, 675, 315}, QStringLiteral("kg/cm"), rotulo);
    Label9 = EtiquetaConAspecto(this, QStringLiteral("Label9"), {6420, 1440, 135, 255}, QStringLiteral("2"), exponente);

    Informacion = BotonConImagen(this, QStringLiteral("Información"), {6960, 60, 675, 615},
                                 QStringLiteral(":/resources/boton_informacion.png"), QStringLiteral("Información"));

    // The panel's rectangle overlaps the boxes; Informacion_Click toggles it.
    RichTextBox1 = PanelInformacion::Crear(this, QStringLiteral("RichTextBox1"), {720, 180, 5775, 1995},
                                           QStringLiteral(":/Textos/TextoPresion.rtf"));

    // Each box is paired with its own unit. This list must be filled before the connection loop
    // below, and conversion walks it in this order.
    casillas = {{TextAtm, Unidad::Atmosfera}, {TextHg, Unidad::MmHg},    {TextBar, Unidad::Bar},
                {TextPa, Unidad::Pascal},     {TextDina, Unidad::DinaCm2}, {TextKg, Unidad::KgCm2}};

    connect(Informacion, &Boton::Click, this, &FormPresion::Informacion_Click);
    for (const Casilla &casilla : std::as_const(casillas)) {
        CajaTexto *c = casilla.caja;
        // The box pointer is captured by value, so each lambda clears around its own box.
        connect(Eventos(c), &EventosTexto::KeyPress, this, [this, c](QChar tecla) { Caja_KeyPress(c, tecla); });
        // TextAtm already holds atmospheres and needs no conversion to reach the hub. The other
        // boxes capture a copy of their Casilla, so KeyUp knows the unit without a lookup.
        if (c == TextAtm)
            connect(Eventos(c), &EventosTexto::KeyUp, this, &FormPresion::TextAtm_KeyUp);
        else
            connect(Eventos(c), &EventosTexto::KeyUp, this, [this, casilla] { Caja_KeyUp(casilla); });
    }
}

void FormPresion::Informacion_Click()
{
    PanelInformacion::Alternar(RichTextBox1);
}

void FormPresion::Caja_KeyPress(CajaTexto *caja, QChar KeyAscii)
{
    // Emptying the other boxes on every key keeps old results from standing beside a value still
    // being typed.
    for (const Casilla &otra : std::as_const(casillas)) {
        if (otra.caja != caja)
            otra.caja->clear();
    }
    FiltroNumerico(KeyAscii, Filtro::Base);
}

void FormPresion::TextAtm_KeyUp()
{
    // Empty or partial text leaves the other boxes as KeyPress left them, that is, empty.
    if (TextoNumerico::EsNumerico(TextAtm->text()))
        convertirDesdeAtmosferas(TextAtm);
}

void FormPresion::Caja_KeyUp(const Casilla &casilla)
{
    const QString texto = casilla.caja->text();
    if (!TextoNumerico::EsNumerico(texto))
        return;
    // The atmosphere value goes through TextAtm at 15 significant digits.
    TextAtm->setText(TextoNumerico::Escribir(Atmosferas(casilla.unidad, TextoNumerico::Leer(texto))));
    // Passing the typed box keeps it from being overwritten while the user edits it.
    convertirDesdeAtmosferas(casilla.caja);
    // Rounding comes only after the other boxes were computed from the 15-digit value. Rounding
    // first would carry the display rounding into every other unit.
    TextAtm->setText(Resultado(TextoNumerico::Leer(TextAtm->text())));
}

void FormPresion::convertirDesdeAtmosferas(const CajaTexto *escrita)
{
    // Called from TextAtm_KeyUp, escrita is TextAtm, so five boxes are written. Called from
    // Caja_KeyUp, four boxes are written.
    for (const Casilla &casilla : std::as_const(casillas)) {
        if (casilla.caja != TextAtm && casilla.caja != escrita)
            casilla.caja->setText(Resultado(DesdeAtmosferas(casilla.unidad, TextoNumerico::Leer(TextAtm->text()))));
    }
}

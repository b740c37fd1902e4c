/*
 * Converts energies in two separate groups: J and cal in the top row, and kJ/mol, eV and kcal/mol
 * in the bottom row, with Line1 drawn between them. Each box uses a pair of handlers. KeyPress
 * clears the other boxes of its own group and filters the key; KeyUp then, if the box's text is
 * numeric, writes the converted values into those boxes, rounded by the local Resultado. Editing
 * one group never changes the other. Informacion toggles a text panel that lies over both rows.
 */
#include "tools/FormEnergia.h"

#include "chem/TextoNumerico.h"
#include "platform/Colores.h"
#include "platform/Controles.h"
#include "platform/EventosTexto.h"
#include "platform/FiltroNumerico.h"
#include "platform/Fuentes.h"
#include "platform/PanelInformacion.h"
#include "platform/RichTextBox.h"
#include "tools/Conversiones.h"

#include <QIcon>

using namespace Conversiones::Energia;

namespace {

// Every value written to a box goes through here, so all boxes show the same number of decimals.
QString Resultado(double x)
{
    return Conversiones::Resultado(x, Decimales);
}

} // namespace

FormEnergia::FormEnergia()
{
    setWindowTitle(TituloVentana(QStringLiteral("Unidades de energía"), 27, 30));
    setWindowIcon(QIcon(QStringLiteral(":/resources/icono_programa.png")));
    ponerTamanoCliente(7545, 2610);
    ponerFondo(ColorDiseno(0x00C0C000));
    ponerImagen(QPixmap(QStringLiteral(":/resources/termometro_bano.png")));

    const QFont fuente = Fuente(QStringLiteral("Arial"), 11.25);
    const Aspecto aspectoCaja{fuente, Qt::AlignHCenter};
    const Aspecto rotulo{fuente};
    TextJ = CajaTextoConAspecto(this, QStringLiteral("TextJ"), {1380, 420, 1515, 375}, aspectoCaja);
    Label2 = EtiquetaConAspecto(this, QStringLiteral("Label2"), {3000, 540, 495, 255}, QStringLiteral("J"), rotulo);
    TextCal = CajaTextoConAspecto(this, QStringLiteral("TextCal"), {3840, 420, 1515, 375}, aspectoCaja);
    Label1 = EtiquetaConAspecto(this, QStringLiteral("Label1"), {5520, 540, 375, 255}, QStringLiteral("cal"), rotulo);
    // Draws the divider between the J/cal row and the molar row.
    Line1 = new Linea(this, QStringLiteral("Line1"), 360, 1260, 6960, 1260, ColorDiseno(0x80000008));
    TextJMol = CajaTextoConAspecto(this, QStringLiteral("TextJMol"), {300, 1740, 1515, 375}, aspectoCaja);
    Label6 =
        EtiquetaConAspecto(this, QStringLiteral("Label6"), {1920, 1860, 615, 255}, QStringLiteral("kJ/mol"), rotulo);
    TexteV = CajaTextoConAspecto(this, QStringLiteral("TexteV"), {2760, 1740, 1515, 375}, aspectoCaja);
    Label4 = EtiquetaConAspecto(this, QStringLiteral("Label4"), {4320, 1860, 315, 255}, QStringLiteral("eV"), rotulo);
    TextCalMol = CajaTextoConAspecto(this, QStringLiteral("TextCalMol"), {4800, 1740, 1515, 375}, aspectoCaja);
    Label5 =
        EtiquetaConAspecto(this, QStringLiteral("Label5"), {6420, 1860, 975, 255}, QStringLiteral("kcal/mol"), rotulo);
    // One word each: "kJ/mol" must not break at its slash.
    for (Etiqueta *unidad : {Label2, Label1, Label6, Label4, Label5}) {
        unidad->setWordWrap(false);
        AnchoParaSusPalabras(unidad);
    }

    Informacion = BotonConImagen(this, QStringLiteral("Información"), {6660, 180, 660, 660},
                                 QStringLiteral(":/resources/boton_informacion.png"), QStringLiteral("Información"));

    // The panel spans parts of both rows, so it is toggled rather than shown permanently.
    RichTextBox1 = PanelInformacion::Crear(this, QStringLiteral("RichTextBox1"), {1080, 600, 5475, 1215},
                                           QStringLiteral(":/Textos/TextoEnergia.rtf"));

    connect(Informacion, &Boton::Click, this, &FormEnergia::Informacion_Click);
    // KeyPress fires before KeyUp for each key, so the other boxes are cleared before the new text
    // is converted into them.
    connect(Eventos(TextJ), &EventosTexto::KeyPress, this, &FormEnergia::TextJ_KeyPress);
    connect(Eventos(TextJ), &EventosTexto::KeyUp, this, &FormEnergia::TextJ_KeyUp);
    connect(Eventos(TextCal), &EventosTexto::KeyPress, this, &FormEnergia::TextCal_KeyPress);
    connect(Eventos(TextCal), &EventosTexto::KeyUp, this, &FormEnergia::TextCal_KeyUp);
    connect(Eventos(TextJMol), &EventosTexto::KeyPress, this, &FormEnergia::TextJMol_KeyPress);
    connect(Eventos(TextJMol), &EventosTexto::KeyUp, this, &FormEnergia::TextJMol_KeyUp);
    connect(Eventos(TexteV), &EventosTexto::KeyPress, this, &FormEnergia::TexteV_KeyPress);
    connect(Eventos(TexteV), &EventosTexto::KeyUp, this, &FormEnergia::TexteV_KeyUp);
    connect(Eventos(TextCalMol), &EventosTexto::KeyPress, this, &FormEnergia::TextCalMol_KeyPress);
    connect(Eventos(TextCalMol), &EventosTexto::KeyUp, this, &FormEnergia::TextCalMol_KeyUp);
}

void FormEnergia::Informacion_Click()
{
    PanelInformacion::Alternar(RichTextBox1);
}

void FormEnergia::TextJ_KeyPress(QChar KeyAscii)
{
    // If the edited text ends up non-numeric, KeyUp writes nothing, and this clearing keeps
    // TextCal from showing a value converted from the old text.
    TextCal->clear();
    FiltroNumerico(KeyAscii, Filtro::Base);
}

void FormEnergia::TextCal_KeyPress(QChar KeyAscii)
{
    TextJ->clear();
    FiltroNumerico(KeyAscii, Filtro::Base);
}

void FormEnergia::TextJMol_KeyPress(QChar KeyAscii)
{
    TexteV->clear();
    TextCalMol->clear();
    FiltroNumerico(KeyAscii, Filtro::Base);
}

void FormEnergia::TexteV_KeyPress(QChar KeyAscii)
{
    TextJMol->clear();
    TextCalMol->clear();
    FiltroNumerico(KeyAscii, Filtro::Base);
}

void FormEnergia::TextCalMol_KeyPress(QChar KeyAscii)
{
    TextJMol->clear();
    TexteV->clear();
    FiltroNumerico(KeyAscii, Filtro::Base);
}

void FormEnergia::TextJ_KeyUp()
{
    // When EsNumerico rejects the text, TextCal stays empty as KeyPress left it.
    if (TextoNumerico::EsNumerico(TextJ->text()))
        TextCal->setText(Resultado(CaloriasDesdeJulios(TextoNumerico::Leer(TextJ->text()))));
}

void FormEnergia::TextCal_KeyUp()
{
    if (TextoNumerico::EsNumerico(TextCal->text()))
        TextJ->setText(Resultado(JuliosDesdeCalorias(TextoNumerico::Leer(TextCal->text()))));
}

void FormEnergia::TextJMol_KeyUp()
{
    if (!TextoNumerico::EsNumerico(TextJMol->text()))
        return;
    // Both targets are computed from the exact parsed kJ/mol value, not from each other's rounded
    // text.
    TexteV->setText(Resultado(ElectronVoltiosDesdeKJMol(TextoNumerico::Leer(TextJMol->text()))));
    TextCalMol->setText(Resultado(KcalMolDesdeKJMol(TextoNumerico::Leer(TextJMol->text()))));
}

// The kJ/mol box is the hub of the molar group: the third unit comes from its rounded text.
// A kJ/mol result too large to show leaves the third box empty.
void FormEnergia::TexteV_KeyUp()
{
    if (!TextoNumerico::EsNumerico(TexteV->text()))
        return;
    TextJMol->setText(Resultado(KJMolDesdeElectronVoltios(TextoNumerico::Leer(TexteV->text()))));
    // Only writes kcal/mol when the rounded kJ/mol text parses again; otherwise kcal/mol keeps the
    // empty state its KeyPress gave it.
    if (TextoNumerico::EsNumerico(TextJMol->text()))
        TextCalMol->setText(Resultado(KcalMolDesdeKJMol(TextoNumerico::Leer(TextJMol->text()))));
}

void FormEnergia::TextCalMol_KeyUp()
{
    if (!TextoNumerico::EsNumerico(TextCalMol->text()))
        return;
    // Mirrors TexteV_KeyUp with eV as the third unit, so eV carries the rounding of the kJ/mol box
    // rather than coming straight from kcal/mol.
    TextJMol->setText(Resultado(KJMolDesdeKcalMol(TextoNumerico::Leer(TextCalMol->text()))));
    if (TextoNumerico::EsNumerico(TextJMol->text()))
        TexteV->setText(Resultado(ElectronVoltiosDesdeKJMol(TextoNumerico::Leer(TextJMol->text()))));
}

/*
 * Builds the solutions window's controls and routes their events into one calculation,
 * CalcularDisol. That method checks the solute (formula or molar mass) and, when a formula is
 * typed, replaces TextPm with that formula's molar mass. It then gathers every box and combo into
 * CalculoDisoluciones::Entradas through LeerEntradas, checks the quantities and writes the two
 * result rows. The window keeps no state beyond its controls, and most edits, focus changes and
 * mode clicks call limpiarResultados, so a shown result does not outlast the inputs it came from.
 * Focusing the density or initial-concentration fields selects the matching mode, and Enter in a
 * number box calculates.
 */
#include "calculators/FormDisoluciones.h"

#include "calculators/CajaFormula.h"
#include "calculators/CalculoDisoluciones.h"
#include "calculators/RechazoCero.h"
#include "platform/Colores.h"
#include "platform/Controles.h"
#include "platform/EventosTexto.h"
#include "platform/FiltroNumerico.h"
#include "platform/Fuentes.h"
#include "platform/Mensajes.h"
#include "platform/PanelInformacion.h"
#include "platform/RichTextBox.h"
#include "platform/Teclado.h"

#include <QIcon>
#include <QPalette>

namespace {

// Shared font for the labels, number boxes, options and frame captions; the formula box and the
// unit combos use Times New Roman instead.
QFont Arial(double puntos, bool negrita = false)
{
    return Fuente(QStringLiteral("Arial"), puntos, negrita);
}

// The frames' captions: on the window's colour, in black.
Aspecto Rotulo(Qt::Alignment alineacion = Qt::AlignLeft)
{
    return {Arial(9.75), alineacion, Qt::black};
}

// Look shared by the four result labels in Frame2; only the alignment differs, right for the value
// columns and left for the unit columns.
Aspecto Resultado(Qt::Alignment alineacion)
{
    return {Arial(12, true), alineacion, ColorDiseno(0x00C00000)};
}

// Centred number box whose starting text is texto, empty when omitted; for example TextDensidad
// starts at 1,00 and TextVolumen at 500.
CajaTexto *Numero(QWidget *marco, const QString &nombre, const Sitio &sitio, const QString &texto = {})
{
    CajaTexto *caja = CajaTextoConAspecto(marco, nombre, sitio, {Arial(11.25), Qt::AlignCenter});
    caja->setText(texto);
    return caja;
}

// Unit combos are created empty; Form_Load adds their items and selects the default entry.
Combo *Unidades(QWidget *marco, const QString &nombre, const Sitio &sitio)
{
    auto *combo = new Combo(marco, nombre, sitio);
    combo->setFont(Fuente(QStringLiteral("Times New Roman"), 11.25));
    return combo;
}

// Mode option button in black; puntos differs per option, 9 for OptionLiquido and 9.75 for the
// other two.
Opcion *Modo(QWidget *marco, const QString &nombre, const Sitio &sitio, const QString &texto, double puntos)
{
    auto *opcion = new Opcion(marco, nombre, sitio, texto);
    opcion->setFont(Arial(puntos));
    PonerColorTexto(opcion, Qt::black);
    return opcion;
}

// Frame whose caption colour is set through the palette's WindowText role.
Marco *Recuadro(QWidget *ventana, const QString &nombre, const Sitio &sitio, const QString &texto)
{
    auto *marco = new Marco(ventana, nombre, sitio, texto);
    marco->setFont(Arial(11.25));
    QPalette paleta = marco->palette();
    paleta.setColor(QPalette::WindowText, ColorDiseno(0x00800000)); // the caption only
    marco->setPalette(paleta);
    return marco;
}

}

// Lays out every control at its Sitio and connects its events; the combos stay empty until
// Form_Load runs.
FormDisoluciones::FormDisoluciones()
{
    setWindowTitle(TituloVentana(QStringLiteral("Disoluciones"), 38));
    setWindowIcon(QIcon(QStringLiteral(":/resources/icono_programa.png")));
    ponerTamanoCliente(8115, 5925);
    ponerFondo(ColorDiseno(0x00C0FFFF));
    ponerImagen(QPixmap(QStringLiteral(":/resources/matraz.png")));

    Frame1 = Recuadro(this, QStringLiteral("Frame1"), {480, 960, 7155, 2055}, QStringLiteral("Datos del soluto"));
    Label2 = EtiquetaConAspecto(Frame1, QStringLiteral("Label2"), {60, 480, 1395, 285}, QStringLiteral("Fórmula"),
                                Rotulo(Qt::AlignRight));
    RTBFormula = CajaFormula::Crear(Frame1, QStringLiteral("RTBFormula"), {1560, 390, 2535, 435});
    RTBFormula->setFont(Fuente(QStringLiteral("Times New Roman"), 12));
    Label3 = EtiquetaConAspecto(Frame1, QStringLiteral("Label3"), {60, 1140, 1395, 285},
                                QStringLiteral("Masa molecular"), Rotulo(Qt::AlignRight));
    TextPm = Numero(Frame1, QStringLiteral("TextPm"), {1560, 1080, 1335, 375});
    Label4 =
        EtiquetaConAspecto(Frame1, QStringLiteral("Label4"), {2970, 1140, 735, 285}, QStringLiteral("g/mol"), Rotulo());
    OptionSolido = Modo(Frame1, QStringLiteral("OptionSolido"), {4200, 420, 1335, 315}, QStringLiteral("Sólido"), 9.75);
    OptionLiquido = Modo(Frame1, QStringLiteral("OptionLiquido"), {4200, 960, 1935, 315},
                         QStringLiteral("Líquido   densidad"), 9);
    TextDensidad = Numero(Frame1, QStringLiteral("TextDensidad"), {6135, 930, 555, 375}, QStringLiteral("1,00"));
    Label1 =
        EtiquetaConAspecto(Frame1, QStringLiteral("Label1"), {6735, 990, 405, 285}, QStringLiteral("g/ml"), Rotulo());
    OptionDisol = Modo(Frame1, QStringLiteral("OptionDisol"), {4200, 1500, 1275, 315}, QStringLiteral("Disolución"), 9.75);
    TextConcInicial = Numero(Frame1, QStringLiteral("TextConcInicial"), {5475, 1470, 615, 375}, QStringLiteral("1"));
    ComboConcInicial = Unidades(Frame1, QStringLiteral("ComboConcInicial"), {6135, 1470, 900, 375});

    Frame3 = Recuadro(this, QStringLiteral("Frame3"), {480, 3600, 3975, 1815}, QStringLiteral("Datos de la disolución"));
    Label8 = EtiquetaConAspecto(Frame3, QStringLiteral("Label8"), {60, 600, 1380, 285}, QStringLiteral("Concentración"),
                                Rotulo(Qt::AlignRight));
    TextConcFinal = Numero(Frame3, QStringLiteral("TextConcFinal"), {1500, 540, 1095, 375}, QStringLiteral("1"));
    ComboConcFinal = Unidades(Frame3, QStringLiteral("ComboConcFinal"), {2700, 540, 1095, 375});
    Label7 = EtiquetaConAspecto(Frame3, QStringLiteral("Label7"), {60, 1200, 1380, 285}, QStringLiteral("Volumen"),
                                Rotulo(Qt::AlignRight));
    TextVolumen = Numero(Frame3, QStringLiteral("TextVolumen"), {1500, 1140, 1095, 375}, QStringLiteral("500"));
    ComboVolumen = Unidades(Frame3, QStringLiteral("ComboVolumen"), {2700, 1140, 1095, 375});

    cbCalcular = BotonConImagen(this, QStringLiteral("cbCalcular"), {5640, 3240, 735, 615},
                                QStringLiteral(":/resources/boton_calcular.png"), QStringLiteral("Calcular"));

    Frame2 = Recuadro(this, QStringLiteral("Frame2"), {4830, 4080, 2835, 1335}, QStringLiteral("Cantidad de soluto"));
    LabelResultado = EtiquetaConAspecto(Frame2, QStringLiteral("LabelResultado"), {120, 420, 1815, 345}, {},
                                        Resultado(Qt::AlignRight));
    UnidadResul =
        EtiquetaConAspecto(Frame2, QStringLiteral("UnidadResul"), {2010, 420, 735, 345}, {}, Resultado(Qt::AlignLeft));
    LabelResultado2 = EtiquetaConAspecto(Frame2, QStringLiteral("LabelResultado2"), {120, 840, 1815, 345}, {},
                                         Resultado(Qt::AlignRight));
    UnidadResul2 =
        EtiquetaConAspecto(Frame2, QStringLiteral("UnidadResul2"), {2010, 840, 735, 345}, {}, Resultado(Qt::AlignLeft));
    // Placeholder texts for the result rows; Form_Load empties all four labels again.
    for (Etiqueta *e : {LabelResultado, LabelResultado2})
        e->setText(QStringLiteral("Resultado"));
    for (Etiqueta *e : {UnidadResul, UnidadResul2})
        e->setText(QStringLiteral("g"));

    Informacion = BotonConImagen(this, QStringLiteral("Información"), {7260, 135, 660, 660},
                                 QStringLiteral(":/resources/boton_informacion.png"), QStringLiteral("Información"));

    // The information panel spans most of the window, over the frames, and Informacion_Click shows
    // or hides it; it is given bars and locked.
    RichTextBox1 = PanelInformacion::Crear(this, QStringLiteral("RichTextBox1"), {120, 960, 7875, 4755},
                                           QStringLiteral(":/Textos/TextoDisoluciones.rtf"));
    RichTextBox1->ponerBarras(true);
    RichTextBox1->ponerBloqueado(true);

    // Key presses in the combos calculate at once, while their focus only clears the results; the
    // number boxes pass keys through filtrarNumero.
    connect(cbCalcular, &Boton::Click, this, &FormDisoluciones::cbCalcular_Click);
    connect(Eventos(ComboConcInicial), &EventosTexto::KeyPress, this, &FormDisoluciones::ComboConcInicial_KeyPress);
    connect(Eventos(ComboConcFinal), &EventosTexto::KeyPress, this, &FormDisoluciones::ComboConcFinal_KeyPress);
    connect(Eventos(ComboVolumen), &EventosTexto::KeyPress, this, &FormDisoluciones::ComboVolumen_KeyPress);
    connect(Eventos(ComboConcInicial), &EventosTexto::GotFocus, this, &FormDisoluciones::ComboConcInicial_GotFocus);
    connect(Eventos(ComboConcFinal), &EventosTexto::GotFocus, this, &FormDisoluciones::ComboConcFinal_GotFocus);
    connect(Eventos(ComboVolumen), &EventosTexto::GotFocus, this, &FormDisoluciones::ComboVolumen_GotFocus);
    connect(Eventos(TextConcInicial), &EventosTexto::GotFocus, this, &FormDisoluciones::TextConcInicial_GotFocus);
    connect(Eventos(TextDensidad), &EventosTexto::GotFocus, this, &FormDisoluciones::TextDensidad_GotFocus);
    connect(OptionSolido, &Opcion::Click, this, &FormDisoluciones::OptionSolido_Click);
    connect(OptionLiquido, &Opcion::Click, this, &FormDisoluciones::OptionLiquido_Click);
    connect(OptionDisol, &Opcion::Click, this, &FormDisoluciones::OptionDisol_Click);
    connect(Eventos(RTBFormula), &EventosTexto::KeyPress, this, &FormDisoluciones::RTBFormula_KeyPress);
    connect(Eventos(TextPm), &EventosTexto::KeyPress, this, &FormDisoluciones::TextPm_KeyPress);
    connect(Eventos(TextDensidad), &EventosTexto::KeyPress, this, &FormDisoluciones::TextDensidad_KeyPress);
    connect(Eventos(TextConcInicial), &EventosTexto::KeyPress, this, &FormDisoluciones::TextConcInicial_KeyPress);
    connect(Eventos(TextConcFinal), &EventosTexto::KeyPress, this, &FormDisoluciones::TextConcFinal_KeyPress);
    connect(Eventos(TextVolumen), &EventosTexto::KeyPress, this, &FormDisoluciones::TextVolumen_KeyPress);
    connect(Eventos(TextConcInicial), &EventosTexto::LostFocus, this, &FormDisoluciones::TextConcInicial_LostFocus);
    connect(Eventos(TextDensidad), &EventosTexto::LostFocus, this, &FormDisoluciones::TextDensidad_LostFocus);
    connect(Informacion, &Boton::Click, this, &FormDisoluciones::Informacion_Click);
}

// Solid is the starting mode. Each combo's list comes from CalculoDisoluciones; the concentration
// combos start at index 0 and ComboVolumen at index 1.
void FormDisoluciones::Form_Load()
{
    OptionSolido->setChecked(true);
    for (Etiqueta *e : {LabelResultado, UnidadResul, LabelResultado2, UnidadResul2})
        e->setText(QString());
    ComboConcInicial->addItems(CalculoDisoluciones::UnidadesConcInicial());
    ComboConcInicial->setListIndex(0);
    ComboConcFinal->addItems(CalculoDisoluciones::UnidadesConcFinal());
    ComboConcFinal->setListIndex(0);
    ComboVolumen->addItems(CalculoDisoluciones::UnidadesVolumen());
    ComboVolumen->setListIndex(1);
}

// Copies the box's text out, then asks CajaFormula for the mass, passing the Disoluciones window
// identifier.
double FormDisoluciones::MasaMolecular(QString &Formula)
{
    Formula = RTBFormula->texto();
    return CajaFormula::MasaMolecular(RTBFormula, ParserFormula::VentanaFormula::Disoluciones);
}

// Takes every input as raw text or list index; parsing and range checks are left to
// CalculoDisoluciones. The mode falls to Disolucion when neither Solido nor Liquido is checked,
// and the initial-concentration combo contributes both its visible text and its index.
CalculoDisoluciones::Entradas FormDisoluciones::LeerEntradas() const
{
    using CalculoDisoluciones::Modo;
    CalculoDisoluciones::Entradas e;
    e.formula = RTBFormula->texto();
    e.masaMolecular = TextPm->text();
    e.modo = OptionSolido->isChecked() ? Modo::Solido : OptionLiquido->isChecked() ? Modo::Liquido : Modo::Disolucion;
    e.densidad = TextDensidad->text();
    e.concInicial = TextConcInicial->text();
    e.textoConcInicial = ComboConcInicial->text();
    e.unidadConcInicial = ComboConcInicial->listIndex();
    e.concFinal = TextConcFinal->text();
    e.unidadConcFinal = ComboConcFinal->listIndex();
    e.volumen = TextVolumen->text();
    e.unidadVolumen = ComboVolumen->listIndex();
    return e;
}

// Order matters: the solute check reads TextPm before it is overwritten, and LeerEntradas runs
// after the overwrite, so Entradas carries the mass computed from the formula. Each MostrarFallo
// that reports a failure ends the method there.
void FormDisoluciones::CalcularDisol()
{
    if (MostrarFallo(this, CalculoDisoluciones::ComprobarSoluto(RTBFormula->texto(), TextPm->text())))
        return;
    // A typed formula takes precedence over a typed mass: its computed mass replaces whatever
    // TextPm held, and the copied formula string is not used further.
    if (!RTBFormula->texto().isEmpty()) {
        QString formula;
        TextPm->setText(CalculoDisoluciones::TextoMasaMolecular(MasaMolecular(formula)));
    }
    const CalculoDisoluciones::Entradas entradas = LeerEntradas();
    if (MostrarFallo(this, CalculoDisoluciones::ComprobarCantidades(entradas)))
        return;

    // Row 2 is emptied before Calcular, so when Calcular fails, row 2 stays empty while row 1
    // keeps its earlier text.
    LabelResultado2->setText(QString());
    UnidadResul2->setText(QString());

    const CalculoDisoluciones::Resultado r = CalculoDisoluciones::Calcular(entradas);
    if (MostrarFallo(this, r.fallo))
        return;
    LabelResultado->setText(r.fila1.valor);
    UnidadResul->setText(r.fila1.unidad);
    LabelResultado2->setText(r.fila2.valor);
    UnidadResul2->setText(r.fila2.unidad);
}

void FormDisoluciones::limpiarResultados()
{
    for (Etiqueta *e : {LabelResultado, LabelResultado2, UnidadResul, UnidadResul2})
        e->setText(QString());
}

// Passes the key through the Base numeric filter, then calculates when it is Enter.
void FormDisoluciones::filtrarNumero(QChar KeyAscii)
{
    FiltroNumerico(KeyAscii, Filtro::Base);
    if (KeyAscii == TeclaIntro)
        CalcularDisol();
}

void FormDisoluciones::cbCalcular_Click() { CalcularDisol(); }
void FormDisoluciones::ComboConcInicial_KeyPress(QChar) { CalcularDisol(); }
void FormDisoluciones::ComboConcFinal_KeyPress(QChar) { CalcularDisol(); }
void FormDisoluciones::ComboVolumen_KeyPress(QChar) { CalcularDisol(); }
void FormDisoluciones::ComboConcFinal_GotFocus() { limpiarResultados(); }
void FormDisoluciones::ComboVolumen_GotFocus() { limpiarResultados(); }

// Focusing the initial-concentration combo both clears the results and switches the mode to
// Disolucion.
void FormDisoluciones::ComboConcInicial_GotFocus()
{
    limpiarResultados();
    OptionDisol->setChecked(true);
}

// Focusing a mode's own input field selects that mode.
void FormDisoluciones::TextConcInicial_GotFocus() { OptionDisol->setChecked(true); }
void FormDisoluciones::TextDensidad_GotFocus() { OptionLiquido->setChecked(true); }
void FormDisoluciones::OptionSolido_Click() { limpiarResultados(); }
void FormDisoluciones::OptionLiquido_Click() { limpiarResultados(); }
void FormDisoluciones::OptionDisol_Click() { limpiarResultados(); }

// Any key in the formula box invalidates the results and the typed molar mass, which CalcularDisol
// recomputes from the formula. Enter does not calculate here: a backspace is sent and the box is
// emptied; any other key goes to CajaFormula::TamanoDeTecla.
void FormDisoluciones::RTBFormula_KeyPress(QChar KeyAscii)
{
    limpiarResultados();
    TextPm->setText(QString());
    if (KeyAscii == TeclaIntro) {
        EnviarTecla(TeclaRetroceso);
        RTBFormula->ponerTexto(QString());
    } else {
        CajaFormula::TamanoDeTecla(RTBFormula, KeyAscii);
    }
}

// Typing a molar mass empties the formula box, just as typing a formula empties TextPm, so
// CalcularDisol then uses this mass as entered.
void FormDisoluciones::TextPm_KeyPress(QChar KeyAscii)
{
    limpiarResultados();
    RTBFormula->ponerTexto(QString());
    filtrarNumero(KeyAscii);
}

void FormDisoluciones::TextDensidad_KeyPress(QChar KeyAscii)
{
    limpiarResultados();
    filtrarNumero(KeyAscii);
}

void FormDisoluciones::TextConcInicial_KeyPress(QChar KeyAscii)
{
    limpiarResultados();
    filtrarNumero(KeyAscii);
}

void FormDisoluciones::TextConcFinal_KeyPress(QChar KeyAscii)
{
    limpiarResultados();
    filtrarNumero(KeyAscii);
}

void FormDisoluciones::TextVolumen_KeyPress(QChar KeyAscii)
{
    limpiarResultados();
    filtrarNumero(KeyAscii);
}

// Only an empty text or the exact text 0 is reset to 1, the box's starting value.
void FormDisoluciones::TextConcInicial_LostFocus()
{
    const QString texto = TextConcInicial->text();
    if (texto.isEmpty() || texto == QLatin1String("0"))
        TextConcInicial->setText(QStringLiteral("1"));
}

// The density box uses the shared RechazoCero routine rather than the inline reset above.
void FormDisoluciones::TextDensidad_LostFocus() { RechazoCero(TextDensidad); }

// The same button both shows and hides the information panel.
void FormDisoluciones::Informacion_Click() { PanelInformacion::Alternar(RichTextBox1); }

/*
 * Builds and drives the percent-yield window: captions, two formula boxes, coefficient and mass
 * boxes for reactant and product, three hidden boxes that carry intermediate texts, three image
 * buttons and an information panel drawn over the inputs. Calcular snapshots the six inputs and
 * lets CalculoRendimiento check them. It then computes and checks the product's molar mass, then
 * the reactant's, through CajaFormula, and hands the texts to CalculoRendimiento::Calcular; any
 * failure goes through fallar and ends the run. After a success the Calcular button stays disabled
 * until a key is pressed in an input or Borrar is clicked, and any change to an input empties the
 * shown yield.
 */
#include "calculators/FormRendimiento.h"

#include "calculators/CajaFormula.h"
#include "calculators/CalculoRendimiento.h"
#include "calculators/RechazoCero.h"
#include "platform/Colores.h"
#include "platform/Controles.h"
#include "platform/EventosTexto.h"
#include "platform/FiltroNumerico.h"
#include "platform/Fuentes.h"
#include "platform/Mensajes.h"
#include "platform/PanelInformacion.h"
#include "platform/RichTextBox.h"

#include <QIcon>

namespace {

// Caption colour shared by every label built through Rotulo.
const QColor AzulOscuro = ColorDiseno(0x00800000);

// Every Arial font of the window comes from here; only the result row passes negrita.
QFont Arial(double puntos, bool negrita = false)
{
    return Fuente(QStringLiteral("Arial"), puntos, negrita);
}

// The labels: dark blue over the background.
Aspecto Rotulo(const QFont &fuente, Qt::Alignment alineacion)
{
    return {fuente, alineacion, AzulOscuro};
}

// A centred Arial 12 quantity box; texto defaults to empty, so the mass boxes start blank while
// the coefficient boxes are given "1".
CajaTexto *Cantidad(QWidget *ventana, const QString &nombre, const Sitio &sitio, const QString &texto = {})
{
    CajaTexto *caja = CajaTextoConAspecto(ventana, nombre, sitio, {Arial(12), Qt::AlignCenter});
    caja->setText(texto);
    return caja;
}

// The font and background are set after CajaFormula::Crear returns, so they replace whatever Crear
// gave the box.
RichTextBox *Formula(QWidget *ventana, const QString &nombre, const Sitio &sitio)
{
    RichTextBox *caja = CajaFormula::Crear(ventana, nombre, sitio);
    caja->setFont(Fuente(QStringLiteral("Times New Roman"), 14.25));
    PonerFondo(caja, ColorDiseno(ColorFondoVentana));
    return caja;
}

// A never-shown box with an empty Sitio: it only holds a text between steps of Calcular, such as a
// molar mass written through TextoMasaMolecular and read back for the check and the calculation.
CajaTexto *Oculta(QWidget *ventana, const QString &nombre)
{
    auto *caja = new CajaTexto(ventana, nombre, {});
    caja->setVisible(false);
    return caja;
}

}

FormRendimiento::FormRendimiento()
{
    setWindowTitle(TituloVentana(QStringLiteral("Rendimiento de reacción"), 21));
    setWindowIcon(QIcon(QStringLiteral(":/resources/icono_programa.png")));
    ponerTamanoCliente(8070, 4665);
    ponerFondo(QColor(0, 128, 128));
    setFont(Fuente(QStringLiteral("Times New Roman"), 12));

    const QFont rotulos = Arial(14.25);
    Label1 = EtiquetaConAspecto(this, QStringLiteral("Label1"), {2040, 1020, 2535, 375},
                                QStringLiteral("Reactivo limitante"), Rotulo(rotulos, Qt::AlignHCenter));
    Label2 = EtiquetaConAspecto(this, QStringLiteral("Label2"), {4980, 1020, 2535, 375}, QStringLiteral("Producto"),
                                Rotulo(rotulos, Qt::AlignHCenter));
    Label5 = EtiquetaConAspecto(this, QStringLiteral("Label5"), {120, 1590, 1815, 375}, QStringLiteral("Fórmula:"),
                                Rotulo(rotulos, Qt::AlignRight));
    Label6 = EtiquetaConAspecto(this, QStringLiteral("Label6"), {120, 2100, 1815, 375}, QStringLiteral("Coeficiente:"),
                                Rotulo(rotulos, Qt::AlignRight));
    Label7 = EtiquetaConAspecto(this, QStringLiteral("Label7"), {120, 2580, 1815, 375}, QStringLiteral("masa(g):"),
                                Rotulo(rotulos, Qt::AlignRight));

    BoxFormulaEmpReact = Formula(this, QStringLiteral("BoxFormulaEmpReact"), {2040, 1560, 2535, 435});
    BoxFormulaEmpProd = Formula(this, QStringLiteral("BoxFormulaEmpProd"), {4980, 1560, 2535, 435});
    TextCoefReact = Cantidad(this, QStringLiteral("TextCoefReact"), {2040, 2100, 2535, 375}, QStringLiteral("1"));
    TextCoefReact->setToolTip(QStringLiteral("Coeficiente estequiométrico del reactivo en la ecuación balanceada."));
    TextCoefProd = Cantidad(this, QStringLiteral("TextCoefProd"), {4980, 2100, 2535, 375}, QStringLiteral("1"));
    TextCoefProd->setToolTip(QStringLiteral("Coeficiente estequiométrico del producto en la ecuación balanceada."));
    TextMasaReact = Cantidad(this, QStringLiteral("TextMasaReact"), {2040, 2580, 2535, 375});
    TextMasaProd = Cantidad(this, QStringLiteral("TextMasaProd"), {4980, 2580, 2535, 375});

    const QFont resultado = Arial(15.75, true);
    Label3 = EtiquetaConAspecto(this, QStringLiteral("Label3"), {120, 3360, 4455, 435},
                                QStringLiteral("% de rendimiento   ="), Rotulo(resultado, Qt::AlignRight));
    LabelRendimiento = EtiquetaConAspecto(this, QStringLiteral("LabelRendimiento"), {4980, 3360, 2535, 435}, {},
                                          Rotulo(resultado, Qt::AlignLeft));

    PmReactivo = Oculta(this, QStringLiteral("PmReactivo"));
    PmProducto = Oculta(this, QStringLiteral("PmProducto"));
    MasaTeoricaProducto = Oculta(this, QStringLiteral("MasaTeoricaProducto"));

    cbCalcular = BotonConImagen(this, QStringLiteral("cbCalcular"), {5520, 120, 735, 615},
                                QStringLiteral(":/resources/boton_calcular.png"), QStringLiteral("Calcular"));
    Borrar = BotonConImagen(this, QStringLiteral("Borrar"), {6360, 120, 735, 615},
                            QStringLiteral(":/resources/boton_borrar.png"), QStringLiteral("Borrar"));
    Informacion = BotonConImagen(this, QStringLiteral("Información"), {7200, 120, 735, 615},
                                 QStringLiteral(":/resources/boton_informacion.png"), QStringLiteral("Información"));

    // The panel's rectangle (y 960 to 4395) covers every caption and input row, which lie between
    // y 1020 and 3795, so Calcular and Borrar hide it first; the buttons, ending at y 735, stay
    // outside it.
    RichTextBox1 = PanelInformacion::Crear(this, QStringLiteral("RichTextBox1"), {180, 960, 7635, 3435},
                                           QStringLiteral(":/Textos/TextoRendimiento.rtf"));
    PonerFondo(RichTextBox1, QColor(0, 128, 128));
    RichTextBox1->ponerBarras(true);
    RichTextBox1->ponerBloqueado(true);

    connect(cbCalcular, &Boton::Click, this, &FormRendimiento::cbCalcular_Click);
    connect(Borrar, &Boton::Click, this, &FormRendimiento::Borrar_Click);
    connect(Informacion, &Boton::Click, this, &FormRendimiento::Informacion_Click);
    connect(Eventos(BoxFormulaEmpReact), &EventosTexto::KeyPress, this, &FormRendimiento::BoxFormulaEmpReact_KeyPress);
    connect(Eventos(BoxFormulaEmpProd), &EventosTexto::KeyPress, this, &FormRendimiento::BoxFormulaEmpProd_KeyPress);
    connect(Eventos(TextCoefReact), &EventosTexto::KeyPress, this, &FormRendimiento::TextCoefReact_KeyPress);
    connect(Eventos(TextCoefProd), &EventosTexto::KeyPress, this, &FormRendimiento::TextCoefProd_KeyPress);
    connect(Eventos(TextMasaReact), &EventosTexto::KeyPress, this, &FormRendimiento::TextMasaReact_KeyPress);
    connect(Eventos(TextMasaProd), &EventosTexto::KeyPress, this, &FormRendimiento::TextMasaProd_KeyPress);
    // The Change of all six inputs goes to one slot, so editing any of them empties the yield that
    // was computed from the old values.
    for (QWidget *entrada : std::initializer_list<QWidget *>{BoxFormulaEmpReact, BoxFormulaEmpProd, TextCoefReact,
                                                             TextCoefProd, TextMasaReact, TextMasaProd})
        connect(Eventos(entrada), &EventosTexto::Change, this, &FormRendimiento::Entrada_Change);
    // Only the four quantity boxes refuse a zero on leaving; the formula boxes have no LostFocus
    // rule.
    connect(Eventos(TextCoefReact), &EventosTexto::LostFocus, this, &FormRendimiento::TextCoefReact_LostFocus);
    connect(Eventos(TextCoefProd), &EventosTexto::LostFocus, this, &FormRendimiento::TextCoefProd_LostFocus);
    connect(Eventos(TextMasaReact), &EventosTexto::LostFocus, this, &FormRendimiento::TextMasaReact_LostFocus);
    connect(Eventos(TextMasaProd), &EventosTexto::LostFocus, this, &FormRendimiento::TextMasaProd_LostFocus);
}

// Formula only receives the box's text; Calcular passes one scratch string to both methods and
// never reads it. The Rendimiento kind selects this window's handling of an unreadable formula.
double FormRendimiento::MasaMolecularReact(QString &Formula)
{
    Formula = BoxFormulaEmpReact->texto();
    return CajaFormula::MasaMolecular(BoxFormulaEmpReact, ParserFormula::VentanaFormula::Rendimiento);
}

double FormRendimiento::MasaMolecularProd(QString &Formula)
{
    Formula = BoxFormulaEmpProd->texto();
    return CajaFormula::MasaMolecular(BoxFormulaEmpProd, ParserFormula::VentanaFormula::Rendimiento);
}

// MostrarFallo returns false for a check that passed, and then nothing is touched; otherwise the
// yield caption is emptied, when the failure asks for it, only after MostrarFallo has run, and
// true tells Calcular to stop.
bool FormRendimiento::fallar(const CalculoRendimiento::FalloRendimiento &fallo)
{
    if (!MostrarFallo(this, fallo))
        return false;
    if (fallo.vaciarRendimiento)
        LabelRendimiento->setText(QString());
    return true;
}

void FormRendimiento::Calcular()
{
    using CalculoRendimiento::TextoMasaMolecular;
    using CalculoRendimiento::ComprobarMasaMolecular;

    PanelInformacion::Ocultar(RichTextBox1);
    // The inputs are read once here; ComprobarEntradas and CalculoRendimiento::Calcular both use
    // this snapshot, while the molar masses read the formula boxes again below.
    const CalculoRendimiento::Entradas entradas{BoxFormulaEmpReact->texto(), BoxFormulaEmpProd->texto(),
                                                TextCoefReact->text(),      TextCoefProd->text(),
                                                TextMasaReact->text(),      TextMasaProd->text()};
    if (fallar(CalculoRendimiento::ComprobarEntradas(entradas)))
        return;

    QString formula;
    // The product's molar mass is computed and checked before the reactant's, so when both
    // formulas are bad the message and focus concern the product box. Each mass passes through its
    // hidden box as text, so the check and the calculation read exactly what was stored.
    PmProducto->setText(TextoMasaMolecular(MasaMolecularProd(formula)));
    if (fallar(ComprobarMasaMolecular(PmProducto->text(), BoxFormulaEmpProd->objectName())))
        return;
    PmReactivo->setText(TextoMasaMolecular(MasaMolecularReact(formula)));
    if (fallar(ComprobarMasaMolecular(PmReactivo->text(), BoxFormulaEmpReact->objectName())))
        return;

    // Its own fallo is checked before any result is written, so a refused calculation leaves the
    // theoretical mass untouched.
    const CalculoRendimiento::Resultado r = CalculoRendimiento::Calcular(entradas, PmReactivo->text(), PmProducto->text());
    if (fallar(r.fallo))
        return;
    // Disabled so the same inputs are not computed twice; only a KeyPress in an input or Borrar
    // enables it again, since Entrada_Change does not.
    cbCalcular->setEnabled(false);
    MasaTeoricaProducto->setText(r.masaTeorica);
    LabelRendimiento->setText(r.rendimiento);
    // The aviso comes after the theoretical mass and yield are written, so both are in place while
    // it is shown.
    MostrarAviso(r.aviso);
}

void FormRendimiento::cbCalcular_Click() { Calcular(); }

void FormRendimiento::Borrar_Click()
{
    // Borrar empties the visible inputs and the yield but not the three hidden boxes, which the
    // next Calcular overwrites before reading; the coefficients become empty rather than "1".
    PanelInformacion::Ocultar(RichTextBox1);
    BoxFormulaEmpReact->ponerTexto(QString());
    BoxFormulaEmpProd->ponerTexto(QString());
    for (QLineEdit *caja : {TextCoefReact, TextCoefProd, TextMasaReact, TextMasaProd})
        caja->setText(QString());
    LabelRendimiento->setText(QString());
    BoxFormulaEmpReact->setFocus();
    cbCalcular->setEnabled(true);
}

void FormRendimiento::Informacion_Click() { PanelInformacion::Alternar(RichTextBox1); }

// Every key in any input re-enables Calcular before the key is handled; formula boxes hand it to
// CajaFormula, coefficient boxes filter with PuntoBorrado and mass boxes with Base.
void FormRendimiento::BoxFormulaEmpReact_KeyPress(QChar KeyAscii)
{
    cbCalcular->setEnabled(true);
    CajaFormula::TamanoDeTecla(BoxFormulaEmpReact, KeyAscii);
}

void FormRendimiento::BoxFormulaEmpProd_KeyPress(QChar KeyAscii)
{
    cbCalcular->setEnabled(true);
    CajaFormula::TamanoDeTecla(BoxFormulaEmpProd, KeyAscii);
}

void FormRendimiento::TextCoefReact_KeyPress(QChar KeyAscii)
{
    cbCalcular->setEnabled(true);
    FiltroNumerico(KeyAscii, Filtro::PuntoBorrado);
}

void FormRendimiento::TextCoefProd_KeyPress(QChar KeyAscii)
{
    cbCalcular->setEnabled(true);
    FiltroNumerico(KeyAscii, Filtro::PuntoBorrado);
}

void FormRendimiento::TextMasaReact_KeyPress(QChar KeyAscii)
{
    cbCalcular->setEnabled(true);
    FiltroNumerico(KeyAscii, Filtro::Base);
}

void FormRendimiento::TextMasaProd_KeyPress(QChar KeyAscii)
{
    cbCalcular->setEnabled(true);
    FiltroNumerico(KeyAscii, Filtro::Base);
}

// Only the yield caption is emptied; the button state and the hidden boxes stay as they are.
void FormRendimiento::Entrada_Change() { LabelRendimiento->setText(QString()); }

// Only the exact text "0" is refused; the focus returns to the box and the click that moved it
// away is voided.
void FormRendimiento::TextCoefReact_LostFocus() { RechazoCero(TextCoefReact); }
void FormRendimiento::TextCoefProd_LostFocus() { RechazoCero(TextCoefProd); }
void FormRendimiento::TextMasaReact_LostFocus() { RechazoCero(TextMasaReact); }
void FormRendimiento::TextMasaProd_LostFocus() { RechazoCero(TextMasaProd); }

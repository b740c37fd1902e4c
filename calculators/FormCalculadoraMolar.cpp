/*
 * Builds the molar mass calculator window and wires its events. The formula, moles and grams boxes
 * drive CalcularMasa. It checks the quantities, writes the molar mass caption, converts between
 * moles and grams through CalculoMolar, and then fills the composition rows through Porcentual.
 * The left frame's ten element and percentage rows feed FormulaEmpirica in CalcInd_Click, and any
 * edit in those rows empties the subscripts. cbCalcular is disabled after each calculation; a key
 * in the formula or quantity boxes enables it again, and so does cbBorrar.
 */
#include "calculators/FormCalculadoraMolar.h"

#include "calculators/CajaFormula.h"
#include "calculators/CalculoMolar.h"
#include "calculators/FormulaEmpirica.h"
#include "calculators/ParserFormula.h"
#include "calculators/RechazoCero.h"
#include "chem/Calculos.h"
#include "chem/TextoNumerico.h"
#include "platform/Controles.h"
#include "platform/EventosTexto.h"
#include "platform/FiltroNumerico.h"
#include "platform/Fuentes.h"
#include "platform/Mensajes.h"
#include "platform/PanelInformacion.h"
#include "platform/PulsacionAnulada.h"
#include "platform/RichTextBox.h"
#include "platform/Teclado.h"

#include <QIcon>

namespace {

const QString FamiliaArial = QStringLiteral("Arial");
const QString FamiliaTimes = QStringLiteral("Times New Roman");

// Control names are counted from 1, so row 0 gives names such as "LP1".
QString Numerado(const char *nombre, int fila)
{
    return QLatin1String(nombre) + QString::number(fila + 1);
}

bool EsLetra(QChar c)
{
    // Ñ and ñ count as letters alongside ASCII A–Z and a–z.
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u'Ñ' || c == u'ñ';
}

} // namespace

FormCalculadoraMolar::FormCalculadoraMolar()
{
    setWindowTitle(TituloVentana(QStringLiteral("Calculadora molar"), 28));
    setWindowIcon(QIcon(QStringLiteral(":/resources/icono_calculadora_molar.png")));
    ponerTamanoCliente(7755, 6990);
    setFont(Fuente(FamiliaArial, 8.25));

    const QFont arial11 = Fuente(FamiliaArial, 11.25);
    const QFont arial9 = Fuente(FamiliaArial, 9.75);
    const QFont times12 = Fuente(FamiliaTimes, 12);

    Label1 = EtiquetaConAspecto(this, QStringLiteral("Label1"), {165, 360, 975, 285}, QStringLiteral("Fórmula :"),
                                {arial11, Qt::AlignRight});
    BoxFormulaEmp = CajaFormula::Crear(this, QStringLiteral("BoxFormulaEmp"), {1185, 240, 4170, 435});
    BoxFormulaEmp->setFont(times12);
    Label2 = EtiquetaConAspecto(this, QStringLiteral("Label2"), {120, 960, 2700, 285},
                                QStringLiteral("Masa molecular (g/mol) ="), {arial11, Qt::AlignRight});
    LbMasaMolecular =
        EtiquetaConAspecto(this, QStringLiteral("LbMasaMolecular"), {2880, 960, 1635, 255}, {}, {arial11});
    Label3 = EtiquetaConAspecto(this, QStringLiteral("Label3"), {1560, 1560, 855, 285}, QStringLiteral("moles:"),
                                {arial11, Qt::AlignRight});
    BoxMoles = CajaTextoConAspecto(this, QStringLiteral("BoxMoles"), {2460, 1500, 1215, 375}, {arial11, Qt::AlignHCenter});
    Label4 = EtiquetaConAspecto(this, QStringLiteral("Label4"), {3780, 1560, 855, 285}, QStringLiteral("gramos:"),
                                {arial11, Qt::AlignRight});
    BoxGramos = CajaTextoConAspecto(this, QStringLiteral("BoxGramos"), {4680, 1500, 1215, 375}, {arial11, Qt::AlignHCenter});

    Frame2 = new Marco(this, QStringLiteral("Frame2"), {4320, 2040, 2895, 4695},
                       QStringLiteral("Composición porcentual"));
    Frame2->setFont(arial9);
    PonerColorTexto(Frame2, Qt::black);
    // Each composition row sits 360 units below the one before. The "%" and "=" labels start
    // hidden and appear only for rows that Porcentual fills.
    for (int k = 0; k < FilasCalculadoraMolar; ++k) {
        const int arriba = 720 + 360 * k;
        LP[k] = EtiquetaConAspecto(Frame2, Numerado("LP", k), {120, arriba, 255, 255}, QStringLiteral("%"),
                                   {arial9, Qt::AlignRight});
        LP[k]->hide();
        Atomo[k] = EtiquetaConAspecto(Frame2, Numerado("Atomo", k), {420, arriba, 315, 285}, {}, {times12});
        I[k] = EtiquetaConAspecto(Frame2, Numerado("I", k), {840, arriba, 195, 255}, QStringLiteral("="), {arial9});
        I[k]->hide();
        Porcentaje[k] = EtiquetaConAspecto(Frame2, Numerado("Porcentaje", k), {1080, arriba, 1695, 255}, {}, {arial9});
    }

    Frame1 = new Marco(this, QStringLiteral("Frame1"), {600, 2040, 3255, 4695},
                       QStringLiteral("Cálculo de fórmula empírica"));
    Frame1->setFont(arial9);
    PonerColorTexto(Frame1, Qt::black);
    // The column headings take the window's 8.25-point Arial rather than the frame's font.
    const QFont fuenteVentana = font();
    Label5 = EtiquetaConAspecto(Frame1, QStringLiteral("Label5"), {120, 240, 855, 195}, QStringLiteral("Elemento"),
                                {fuenteVentana});
    Label6 = EtiquetaConAspecto(Frame1, QStringLiteral("Label6"), {1080, 240, 1095, 195}, QStringLiteral("Porcentaje"),
                                {fuenteVentana});
    Label7 = EtiquetaConAspecto(Frame1, QStringLiteral("Label7"), {2280, 240, 855, 195}, QStringLiteral("Subíndice"),
                                {fuenteVentana});
    for (int i = 0; i < FilasCalculadoraMolar; ++i) {
        const int arriba = 480 + 360 * i;
        Elemento[i] = CajaTextoConAspecto(Frame1, Numerado("Elemento", i), {240, arriba, 375, 330}, {times12, Qt::AlignHCenter});
        Porcent[i] = CajaTextoConAspecto(Frame1, Numerado("Porcent", i), {900, arriba, 1095, 330}, {arial9, Qt::AlignHCenter});
        Indice[i] = CajaTextoConAspecto(Frame1, Numerado("Indice", i), {2220, arriba, 795, 330}, {Fuente(FamiliaArial, 11.25, true), Qt::AlignHCenter});
        // Subscripts are results only, so their boxes are disabled and cannot be typed into.
        Indice[i]->setEnabled(false);
    }
    CalcInd = new Boton(Frame1, QStringLiteral("CalcInd"), {780, 4200, 1755, 375}, QStringLiteral("Calcular"));
    CalcInd->setFont(arial9);

    // The tab order is the order of creation. The calculate button comes last, so that the
    // focus it loses when a calculation disables it goes on to the formula box.
    cbBorrar = BotonConImagen(this, QStringLiteral("cbBorrar"), {6240, 120, 615, 615},
                              QStringLiteral(":/resources/boton_borrar.png"), QStringLiteral("Borrar"));
    Informacion = BotonConImagen(this, QStringLiteral("Información"), {6960, 120, 615, 615},
                                 QStringLiteral(":/resources/boton_informacion.png"), QStringLiteral("Información"));
    cbCalcular = BotonConImagen(this, QStringLiteral("cbCalcular"), {5520, 120, 615, 615},
                                QStringLiteral(":/resources/boton_calcular.png"), QStringLiteral("Calcular"));

    // The information panel covers both frames. CalcularMasa and cbBorrar hide it, and Informacion
    // toggles it.
    RichTextBox1 = PanelInformacion::Crear(this, QStringLiteral("RichTextBox1"), {300, 1980, 7155, 4815},
                                           QStringLiteral(":/Textos/TextoCalculadoraMolar.rtf"));
    RichTextBox1->ponerBloqueado(true);
    RichTextBox1->ponerBarras(true);

    connect(cbCalcular, &Boton::Click, this, &FormCalculadoraMolar::cbCalcular_Click);
    connect(cbBorrar, &Boton::Click, this, &FormCalculadoraMolar::cbBorrar_Click);
    connect(Informacion, &Boton::Click, this, &FormCalculadoraMolar::Informacion_Click);
    connect(Eventos(BoxFormulaEmp), &EventosTexto::KeyPress, this, &FormCalculadoraMolar::BoxFormulaEmp_KeyPress);
    connect(Eventos(BoxMoles), &EventosTexto::KeyPress, this, &FormCalculadoraMolar::BoxMoles_KeyPress);
    connect(Eventos(BoxGramos), &EventosTexto::KeyPress, this, &FormCalculadoraMolar::BoxGramos_KeyPress);
    connect(CalcInd, &Boton::Click, this, &FormCalculadoraMolar::CalcInd_Click);
    for (int i = 0; i < FilasCalculadoraMolar; ++i) {
        // Releasing a key in any element or percentage box empties every subscript, so old
        // subscripts do not stay after an edit.
        connect(Eventos(Elemento[i]), &EventosTexto::KeyUp, this, &FormCalculadoraMolar::vaciarIndices);
        // Each lambda captures its row index by value, so every handler knows which row it serves.
        connect(Eventos(Elemento[i]), &EventosTexto::LostFocus, this, [this, i] { Elemento_LostFocus(i); });
        connect(Eventos(Porcent[i]), &EventosTexto::KeyPress, this,
                [this, i](QChar KeyAscii) { Porcent_KeyPress(i, KeyAscii); });
        connect(Eventos(Porcent[i]), &EventosTexto::KeyUp, this, &FormCalculadoraMolar::vaciarIndices);
        connect(Eventos(Porcent[i]), &EventosTexto::LostFocus, this, [this, i] { Porcent_LostFocus(i); });
    }
}

void FormCalculadoraMolar::Form_Load()
{
    LbMasaMolecular->setText(QString());
}

double FormCalculadoraMolar::MasaMolecular(QString &Formula)
{
    // Formula is an out parameter that receives the box's text.
    Formula = BoxFormulaEmp->texto();
    const ParserFormula::AnalisisFormula analisis = ParserFormula::Analizar(Formula);
    const ParserFormula::SalidaFormula salida =
        ParserFormula::AvisoDe(ParserFormula::VentanaFormula::CalculadoraMolar, analisis.estado);
    MostrarAviso(salida.aviso);
    // AvisoDe decides, for each parse state, whether to empty the caption and whether to refocus
    // the box. The mass is returned in every case.
    if (salida.vaciarMasa)
        LbMasaMolecular->setText(QString());
    if (salida.foco)
        BoxFormulaEmp->setFocus();
    return analisis.masa;
}

void FormCalculadoraMolar::CalcularMasa()
{
    PanelInformacion::Ocultar(RichTextBox1);
    // Moles and grams both filled, or either one non-numeric, stops here before the caption
    // changes.
    if (!CalculoMolar::CantidadesValidas(BoxMoles->text(), BoxGramos->text())) {
        MostrarAviso(CalculoMolar::AvisoCantidades());
        return;
    }
    QString Formula;
    if (!BoxFormulaEmp->texto().isEmpty()) {
        // The caption is rounded to 3 decimals, and the conversions below read that rounded text,
        // not the exact mass. For example, a caption of 18.015 with 2 moles gives 36.03 g.
        LbMasaMolecular->setText(TextoNumerico::Escribir(Calculos::Redondeo(MasaMolecular(Formula), 3)));
    } else {
        LbMasaMolecular->setText(QString());
        BoxFormulaEmp->setFocus();
    }
    // A failed conversion leaves its box unchanged. The aviso is passed to MostrarAviso either
    // way.
    const auto escribir = [](CajaTexto *caja, const CalculoMolar::Conversion &conversion) {
        if (conversion.escribir)
            caja->setText(conversion.texto);
        MostrarAviso(conversion.aviso);
    };
    const bool conFormula = !BoxFormulaEmp->texto().isEmpty();
    if (conFormula && !BoxMoles->text().isEmpty())
        escribir(BoxGramos, CalculoMolar::GramosDeMoles(LbMasaMolecular->text(), BoxMoles->text()));
    // Runs after GramosDeMoles, so when moles were given it reads the grams just written and
    // writes the moles again from them.
    if (conFormula && !BoxGramos->text().isEmpty())
        escribir(BoxMoles, CalculoMolar::MolesDeGramos(LbMasaMolecular->text(), BoxGramos->text()));
    // With all three filled, the formula box takes the focus and both quantity boxes are enabled,
    // because typing in one of them disabled the other.
    if (!LbMasaMolecular->text().isEmpty() && !BoxMoles->text().isEmpty() && !BoxGramos->text().isEmpty()
        && conFormula) {
        BoxFormulaEmp->setFocus();
        BoxMoles->setEnabled(true);
        BoxGramos->setEnabled(true);
    }
    cbCalcular->setEnabled(false);
    // Porcentual receives the same Formula and overwrites it with the box's text.
    Porcentual(Formula);
}

double FormCalculadoraMolar::Porcentual(QString &Formula)
{
    Formula = BoxFormulaEmp->texto();
    const CalculoMolar::Composicion composicion =
        CalculoMolar::ComposicionPorcentual(Formula, LbMasaMolecular->text());
    if (composicion.vaciarMasa)
        LbMasaMolecular->setText(QString());
    // Only the returned rows are shown and filled; later rows keep what they showed.
    for (int k = 0; k < composicion.filas.size(); ++k) {
        LP[k]->show();
        Atomo[k]->show();
        I[k]->show();
        Atomo[k]->setText(composicion.filas.at(k).simbolo);
        Porcentaje[k]->setText(composicion.filas.at(k).porcentaje);
    }
    if (composicion.aviso) {
        MostrarAviso(composicion.aviso);
        BoxFormulaEmp->setFocus();
    }
    return 0;
}

void FormCalculadoraMolar::vaciarResultados()
{
    LbMasaMolecular->setText(QString());
    BoxMoles->clear();
    BoxGramos->clear();
    BoxMoles->setEnabled(true);
    BoxGramos->setEnabled(true);
    // Atomo labels are hidden but keep their text until the next fill; the percentages are
    // emptied.
    for (int k = 0; k < FilasCalculadoraMolar; ++k) {
        LP[k]->hide();
        Atomo[k]->hide();
        I[k]->hide();
        Porcentaje[k]->setText(QString());
    }
}

// Unlike cbBorrar, this keeps the formula and the empirical rows and removes only the results.
void FormCalculadoraMolar::BorrarResultados()
{
    cbCalcular->setEnabled(true);
    vaciarResultados();
    BoxFormulaEmp->setFocus();
}

void FormCalculadoraMolar::cbCalcular_Click()
{
    CalcularMasa();
}

void FormCalculadoraMolar::cbBorrar_Click()
{
    PanelInformacion::Ocultar(RichTextBox1);
    cbCalcular->setEnabled(true);
    BoxFormulaEmp->ponerTexto(QString());
    vaciarResultados();
    for (int i = 0; i < FilasCalculadoraMolar; ++i) {
        Elemento[i]->clear();
        Porcent[i]->clear();
        Indice[i]->clear();
    }
    BoxFormulaEmp->setFocus();
}

void FormCalculadoraMolar::Informacion_Click()
{
    PanelInformacion::Alternar(RichTextBox1);
}

void FormCalculadoraMolar::BoxFormulaEmp_KeyPress(QChar KeyAscii)
{
    cbCalcular->setEnabled(true);
    // A backspace, digit or letter means the formula changed, so the old results are cleared. A
    // digit is set to 8 points as a subscript and a letter to 14.
    if (KeyAscii == TeclaRetroceso) {
        BorrarResultados();
    } else if (KeyAscii >= u'0' && KeyAscii <= u'9') {
        BoxFormulaEmp->ponerTamanoSeleccion(8);
        BorrarResultados();
    } else if (EsLetra(KeyAscii)) {
        BoxFormulaEmp->ponerTamanoSeleccion(14);
        BorrarResultados();
    } else if (KeyAscii == u' ') {
        CalcularMasa();
    } else if (KeyAscii == TeclaIntro) {
        EnviarTecla(TeclaRetroceso);
        BoxFormulaEmp->ponerTexto(QString());
    }
}

void FormCalculadoraMolar::cantidad_KeyPress(QChar KeyAscii, CajaTexto *otra)
{
    cbCalcular->setEnabled(true);
    // Typing in one quantity box empties and disables the other, so only one drives the
    // conversion, as CantidadesValidas requires.
    otra->clear();
    otra->setEnabled(false);
    FiltroNumerico(KeyAscii, Filtro::Base);
}

void FormCalculadoraMolar::BoxMoles_KeyPress(QChar KeyAscii)
{
    cantidad_KeyPress(KeyAscii, BoxGramos);
}

void FormCalculadoraMolar::BoxGramos_KeyPress(QChar KeyAscii)
{
    cantidad_KeyPress(KeyAscii, BoxMoles);
}

void FormCalculadoraMolar::CalcInd_Click()
{
    // All ten rows are passed, empty ones included; FormulaEmpirica decides which rows count.
    std::array<FormulaEmpirica::FilaEmpirica, FilasCalculadoraMolar> filas;
    for (int i = 0; i < FilasCalculadoraMolar; ++i)
        filas[i] = {Elemento[i]->text(), Porcent[i]->text()};
    const FormulaEmpirica::CalculoEmpirico calculo = FormulaEmpirica::Calcular(filas);
    // Rows that FormulaEmpirica lists lose both their element and their subscript, even when an
    // aviso follows.
    for (int i : calculo.filasVaciadas) {
        Indice[i]->clear();
        Elemento[i]->clear();
    }
    if (calculo.aviso) {
        MostrarAviso(calculo.aviso);
        // The aviso names a row and a column. That box is emptied when asked and takes the focus,
        // and no subscripts are written.
        CajaTexto *caja = calculo.columna == FormulaEmpirica::ColumnaEmpirica::Elemento ? Elemento[calculo.fila]
                                                                                        : Porcent[calculo.fila];
        if (calculo.vaciar)
            caja->clear();
        caja->setFocus();
        return;
    }
    // An empty index text leaves that subscript box unchanged.
    for (int i = 0; i < FilasCalculadoraMolar; ++i) {
        if (!calculo.indices[i].isEmpty())
            Indice[i]->setText(calculo.indices[i]);
    }
}

void FormCalculadoraMolar::vaciarIndices()
{
    for (CajaTexto *indice : Indice)
        indice->clear();
}

void FormCalculadoraMolar::Elemento_LostFocus(int fila)
{
    // A bad symbol is emptied, the box takes the focus back, and the key press in progress is
    // cancelled.
    const Aviso aviso = FormulaEmpirica::ComprobarSimbolo(Elemento[fila]->text());
    if (!aviso)
        return;
    MostrarAviso(aviso);
    Elemento[fila]->clear();
    Elemento[fila]->setFocus();
    AnularPulsacionEnCurso();
}

void FormCalculadoraMolar::Porcent_KeyPress(int fila, QChar KeyAscii)
{
    // Only the last percentage row filters keys with messages; the others use the base filter.
    FiltroNumerico(KeyAscii, fila == FilasCalculadoraMolar - 1 ? Filtro::ConMensajes : Filtro::Base);
}

void FormCalculadoraMolar::Porcent_LostFocus(int fila)
{
    RechazoCero(Porcent[fila]);
}

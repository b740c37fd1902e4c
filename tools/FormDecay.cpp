/*
 * Lays out the radioactive decay window and wires its events to the arithmetic in CalculoDecay. A
 * combo choice, a date change, a key release in a numeric box, a step button or an emptied box
 * left behind each ends in recalcular, which runs Intervalo and then CalcularDecay. Intervalo
 * writes the hidden Horas box and the day, hour and minute labels, and CalcularDecay reads Horas
 * back as the decay time, so the two must run in that order. Failures show their message, and the
 * result labels are emptied when no activity results. Form_Load fills the pickers and lists after
 * construction.
 */
#include "tools/FormDecay.h"

#include "chem/TextoNumerico.h"
#include "platform/BotonesArribaAbajo.h"
#include "platform/Colores.h"
#include "platform/Controles.h"
#include "platform/EventosTexto.h"
#include "platform/FechaHora.h"
#include "platform/FiltroNumerico.h"
#include "platform/Fuentes.h"
#include "platform/Mensajes.h"
#include "platform/PanelInformacion.h"
#include "platform/RichTextBox.h"
#include "platform/SelectorFecha.h"
#include "platform/Teclado.h"
#include "tools/CalculoDecay.h"

#include <QIcon>

#include <iterator>

namespace {

// Placeholder text of the radionuclide combo; it is not in the table, so writing it back makes
// CalcularDecay use the typed half-life instead.
const QString Radionuclido = QStringLiteral("Radionúclido");

// Every font of the window is Arial except those of the Información button and Horas.
QFont Arial(double puntos, bool negrita = false)
{
    return Fuente(QStringLiteral("Arial"), puntos, negrita);
}

} // namespace

FormDecay::FormDecay()
{
    setWindowTitle(TituloVentana(QStringLiteral("Decaimiento radiactivo"), 43));
    setWindowIcon(QIcon(QStringLiteral(":/resources/icono_programa.png")));
    ponerTamanoCliente(9840, 4830);
    ponerBorde(Borde::Redimensionable);
    // One background colour, shared by the window, Frame1 and the help panel.
    const QColor fondo = ColorDiseno(0x00C0E0FF);
    ponerFondo(fondo);
    setFont(Arial(11.25));

    Image1 = new Imagen(this, QStringLiteral("Image1"), {120, 120, 480, 480},
                        QPixmap(QStringLiteral(":/resources/senal_radiacion.png")));
    Label1 = EtiquetaConAspecto(this, QStringLiteral("Label1"), {300, 1500, 795, 375}, QStringLiteral("Fecha"),
                                {Arial(12), Qt::AlignRight});
    ComboRadionucl = new Combo(this, QStringLiteral("ComboRadionucl"), {2160, 360, 1695, 360});
    ComboRadionucl->setFont(Arial(9.75));
    ComboRadionucl->setText(Radionuclido);
    Label9 = EtiquetaConAspecto(this, QStringLiteral("Label9"), {4320, 360, 255, 375}, QStringLiteral("T"),
                                {Arial(15.75), Qt::AlignRight});
    Label10 = EtiquetaConAspecto(this, QStringLiteral("Label10"), {4560, 480, 375, 375}, QStringLiteral("1/2"),
                                 {Arial(9.75)});
    Label11 = EtiquetaConAspecto(this, QStringLiteral("Label11"), {4920, 420, 255, 375}, QStringLiteral("="),
                                 {Arial(15.75), Qt::AlignRight});
    TextPeriodo = new CajaTexto(this, QStringLiteral("TextPeriodo"), {5280, 360, 975, 375});
    TextPeriodo->setAlignment(Qt::AlignHCenter);
    // Starts on "horas", the unit that PeriodoEnHoras leaves unchanged.
    ComboTiempo = new Combo(this, QStringLiteral("ComboTiempo"), {6360, 360, 1095, 375});
    ComboTiempo->setText(QStringLiteral("horas"));
    Informacion = BotonConImagen(this, QStringLiteral("Información"), {9000, 120, 615, 615},
                                 QStringLiteral(":/resources/boton_informacion.png"), QStringLiteral("Información"));
    Informacion->setFont(Fuente(QStringLiteral("MS Sans Serif"), 8.25));

    // Start point: a date picker, then the hour box with its arrows (UpDown1 steps hours, UpDown6
    // ten minutes, UpDown2 one minute), then the minute box.
    DTPicker1 = new SelectorFecha(this, QStringLiteral("DTPicker1"), {1200, 1440, 1455, 375});
    UpDown1 = new BotonesArribaAbajo(this, QStringLiteral("UpDown1"), {2880, 1440, 240, 375});
    TextHora1 = new CajaTexto(this, QStringLiteral("TextHora1"), {3120, 1440, 375, 375});
    // The defaults 12:00 here and 18:00 below, with both pickers on the same moment, give a first
    // interval of 6 hours.
    TextHora1->setText(QStringLiteral("12"));
    Label6 =
        EtiquetaConAspecto(this, QStringLiteral("Label6"), {3600, 1500, 135, 375}, QStringLiteral("h"), {Arial(12)});
    UpDown6 = new BotonesArribaAbajo(this, QStringLiteral("UpDown6"), {3840, 1440, 240, 375});
    UpDown2 = new BotonesArribaAbajo(this, QStringLiteral("UpDown2"), {4080, 1440, 240, 375});
    TextMin1 = new CajaTexto(this, QStringLiteral("TextMin1"), {4320, 1440, 375, 375});
    TextMin1->setText(QStringLiteral("0"));
    Label7 =
        EtiquetaConAspecto(this, QStringLiteral("Label7"), {4800, 1500, 375, 375}, QStringLiteral("min"), {Arial(12)});
    Label4 = EtiquetaConAspecto(this, QStringLiteral("Label4"), {5400, 1500, 975, 375}, QStringLiteral("Actividad"),
                                {Arial(12), Qt::AlignRight});
    TextAct1 = new CajaTexto(this, QStringLiteral("TextAct1"), {6480, 1440, 975, 375});
    // Initial activity of 10; UpDown7, UpDown8 and UpDown3 step it by 100, 10 and 1.
    TextAct1->setText(QStringLiteral("10"));
    UpDown7 = new BotonesArribaAbajo(this, QStringLiteral("UpDown7"), {7440, 1440, 240, 375});
    UpDown8 = new BotonesArribaAbajo(this, QStringLiteral("UpDown8"), {7680, 1440, 240, 375});
    UpDown3 = new BotonesArribaAbajo(this, QStringLiteral("UpDown3"), {7920, 1440, 240, 375});
    ComboUnidades = new Combo(this, QStringLiteral("ComboUnidades"), {8280, 1440, 855, 375});
    ComboUnidades->setText(QStringLiteral("mCi"));

    Frame1 = new Marco(this, QStringLiteral("Frame1"), {1800, 2280, 6375, 975}, QStringLiteral("Intervalo de tiempo"));
    PonerFondo(Frame1, fondo);
    const QFont negrita = Arial(11.25, true);
    LabelDias =
        EtiquetaConAspecto(Frame1, QStringLiteral("LabelDias"), {840, 480, 735, 255}, {}, {negrita, Qt::AlignRight});
    Label41 =
        EtiquetaConAspecto(Frame1, QStringLiteral("Label41"), {1740, 480, 495, 255}, QStringLiteral("días"), {negrita});
    LabelHoras =
        EtiquetaConAspecto(Frame1, QStringLiteral("LabelHoras"), {2700, 480, 375, 255}, {}, {negrita, Qt::AlignRight});
    Label44 = EtiquetaConAspecto(Frame1, QStringLiteral("Label44"), {3240, 480, 615, 255}, QStringLiteral("horas"),
                                 {negrita});
    LabelMin =
        EtiquetaConAspecto(Frame1, QStringLiteral("LabelMin"), {4320, 480, 435, 255}, {}, {negrita, Qt::AlignRight});
    Label45 =
        EtiquetaConAspecto(Frame1, QStringLiteral("Label45"), {4920, 480, 495, 255}, QStringLiteral("min."), {negrita});
    // These unit labels start hidden; Intervalo shows each part only when it is non-zero.
    for (Etiqueta *oculta : {LabelDias, Label41, Label44, Label45})
        oculta->setVisible(false);
    // Hidden box that carries the interval in hours from Intervalo to CalcularDecay; it starts at
    // "0", so a decay computed before any interval uses no elapsed time.
    Horas = new CajaTexto(Frame1, QStringLiteral("Horas"), {5880, 360, 495, 375});
    Horas->setText(QStringLiteral("0"));
    Horas->setFont(Fuente(QStringLiteral("MS Sans Serif"), 8.25));
    Horas->setVisible(false);

    Label2 = EtiquetaConAspecto(this, QStringLiteral("Label2"), {360, 3780, 855, 375}, QStringLiteral("Fecha"),
                                {Arial(12), Qt::AlignRight});
    // End point, laid out like the start: UpDown5 steps hours, UpDown9 ten minutes, UpDown4 one
    // minute.
    DTPicker2 = new SelectorFecha(this, QStringLiteral("DTPicker2"), {1320, 3720, 1455, 375});
    UpDown5 = new BotonesArribaAbajo(this, QStringLiteral("UpDown5"), {3000, 3720, 240, 375});
    TextHora2 = new CajaTexto(this, QStringLiteral("TextHora2"), {3240, 3720, 375, 375});
    TextHora2->setText(QStringLiteral("18"));
    Label3 =
        EtiquetaConAspecto(this, QStringLiteral("Label3"), {3720, 3780, 255, 375}, QStringLiteral("h"), {Arial(12)});
    UpDown9 = new BotonesArribaAbajo(this, QStringLiteral("UpDown9"), {3960, 3720, 240, 375});
    UpDown4 = new BotonesArribaAbajo(this, QStringLiteral("UpDown4"), {4200, 3720, 240, 375});
    TextMin2 = new CajaTexto(this, QStringLiteral("TextMin2"), {4440, 3720, 375, 375});
    TextMin2->setText(QStringLiteral("0"));
    Label8 =
        EtiquetaConAspecto(this, QStringLiteral("Label8"), {4920, 3780, 375, 375}, QStringLiteral("min"), {Arial(12)});
    Label5 = EtiquetaConAspecto(this, QStringLiteral("Label5"), {5520, 3780, 1455, 375}, QStringLiteral("Actividad  ="),
                                {Arial(12, true), Qt::AlignRight});
    // Result labels, written by CalcularDecay and emptied by vaciarResultado.
    LabelAct2 = EtiquetaConAspecto(this, QStringLiteral("LabelAct2"), {7020, 3780, 1215, 375}, {},
                                   {Arial(12, true), Qt::AlignHCenter});
    LabelUnidades =
        EtiquetaConAspecto(this, QStringLiteral("LabelUnidades"), {8280, 3780, 615, 375}, {}, {Arial(12, true)});

    for (CajaTexto *caja : {TextHora1, TextMin1, TextAct1, TextHora2, TextMin2})
        caja->setAlignment(Qt::AlignHCenter);
    // findChildren searches recursively, so the labels inside Frame1 are sized too.
    for (Etiqueta *rotulo : findChildren<Etiqueta *>())
        AnchoParaSusPalabras(rotulo);

    // The help text panel spans most of the window; Informacion_Click toggles it.
    RichTextBox1 = PanelInformacion::Crear(this, QStringLiteral("RichTextBox1"), {300, 960, 9255, 3675},
                                           QStringLiteral(":/Textos/TextoDecay.rtf"));
    PonerFondo(RichTextBox1, fondo);
    RichTextBox1->ponerBloqueado(true);
    RichTextBox1->ponerBarras(true);

    // Tab order follows the reading order of the form and ends at the Información button; the
    // focus starts on the radionuclide combo.
    QWidget *orden[] = {ComboRadionucl, TextPeriodo, ComboTiempo, DTPicker1, TextHora1, TextMin1,
                        TextAct1, ComboUnidades, DTPicker2, TextHora2, TextMin2, Informacion};
    for (size_t i = 1; i < std::size(orden); ++i)
        setTabOrder(orden[i - 1], orden[i]);
    ComboRadionucl->setFocus();

    connect(ComboRadionucl, &Combo::Click, this, &FormDecay::ComboRadionucl_Click);
    connect(ComboTiempo, &Combo::Click, this, &FormDecay::ComboTiempo_Click);
    connect(ComboUnidades, &Combo::Click, this, &FormDecay::ComboUnidades_Click);
    connect(DTPicker1, &SelectorFecha::Change, this, &FormDecay::DTPicker1_Change);
    connect(DTPicker2, &SelectorFecha::Change, this, &FormDecay::DTPicker2_Change);
    connect(Eventos(TextPeriodo), &EventosTexto::KeyPress, this, &FormDecay::TextPeriodo_KeyPress);
    connect(Eventos(TextPeriodo), &EventosTexto::KeyUp, this, &FormDecay::TextPeriodo_KeyUp);
    connect(Eventos(TextAct1), &EventosTexto::KeyPress, this, &FormDecay::TextAct1_KeyPress);
    connect(Eventos(TextAct1), &EventosTexto::KeyUp, this, &FormDecay::TextAct1_KeyUp);
    connect(Eventos(TextAct1), &EventosTexto::LostFocus, this, &FormDecay::TextAct1_LostFocus);
    // The four hour and minute boxes share handlers: keys pass the PuntoBorrado filter, a numeric
    // text recalculates on key release, and an empty box becomes "0" when it loses the focus.
    for (CajaTexto *caja : {TextHora1, TextHora2, TextMin1, TextMin2}) {
        connect(Eventos(caja), &EventosTexto::KeyPress, this, [](QChar tecla) { FiltroNumerico(tecla, Filtro::PuntoBorrado); });
        connect(Eventos(caja), &EventosTexto::KeyUp, this, [this, caja] { CajaTiempo_KeyUp(caja); });
        connect(Eventos(caja), &EventosTexto::LostFocus, this, [this, caja] { ceroAlSalir(caja); });
    }
    connect(Informacion, &Boton::Click, this, &FormDecay::Informacion_Click);

    connect(UpDown1, &BotonesArribaAbajo::DownClick, this, &FormDecay::UpDown1_DownClick);
    connect(UpDown1, &BotonesArribaAbajo::UpClick, this, &FormDecay::UpDown1_UpClick);
    connect(UpDown5, &BotonesArribaAbajo::DownClick, this, &FormDecay::UpDown5_DownClick);
    connect(UpDown5, &BotonesArribaAbajo::UpClick, this, &FormDecay::UpDown5_UpClick);
    connect(UpDown2, &BotonesArribaAbajo::DownClick, this, &FormDecay::UpDown2_DownClick);
    connect(UpDown2, &BotonesArribaAbajo::UpClick, this, &FormDecay::UpDown2_UpClick);
    connect(UpDown4, &BotonesArribaAbajo::DownClick, this, &FormDecay::UpDown4_DownClick);
    connect(UpDown4, &BotonesArribaAbajo::UpClick, this, &FormDecay::UpDown4_UpClick);
    connect(UpDown6, &BotonesArribaAbajo::DownClick, this, &FormDecay::UpDown6_DownClick);
    connect(UpDown6, &BotonesArribaAbajo::UpClick, this, &FormDecay::UpDown6_UpClick);
    connect(UpDown9, &BotonesArribaAbajo::DownClick, this, &FormDecay::UpDown9_DownClick);
    connect(UpDown9, &BotonesArribaAbajo::UpClick, this, &FormDecay::UpDown9_UpClick);
    connect(UpDown3, &BotonesArribaAbajo::DownClick, this, &FormDecay::UpDown3_DownClick);
    connect(UpDown3, &BotonesArribaAbajo::UpClick, this, &FormDecay::UpDown3_UpClick);
    connect(UpDown8, &BotonesArribaAbajo::DownClick, this, &FormDecay::UpDown8_DownClick);
    connect(UpDown8, &BotonesArribaAbajo::UpClick, this, &FormDecay::UpDown8_UpClick);
    connect(UpDown7, &BotonesArribaAbajo::DownClick, this, &FormDecay::UpDown7_DownClick);
    connect(UpDown7, &BotonesArribaAbajo::UpClick, this, &FormDecay::UpDown7_UpClick);
}

// Only ComboUnidades gets a list index: index 0 (mCi) selects the first row of the scaling rules,
// while the other two combos only receive their items.
void FormDecay::Form_Load()
{
    // One reading of the clock, so that both dates start at the same moment.
    const QDateTime ahora = Ahora();
    DTPicker1->setValue(ahora);
    DTPicker2->setValue(ahora);
    ComboUnidades->agregarSinElegir(CalculoDecay::UnidadesActividad());
    ComboUnidades->setListIndex(0);
    ComboTiempo->agregarSinElegir(CalculoDecay::UnidadesTiempo());
    ComboRadionucl->agregarSinElegir(CalculoDecay::ListaRadionuclidos());
}

// Intervalo must come first, since CalcularDecay reads the Horas text it writes. When Intervalo
// fails, Horas keeps its last value and the decay still runs with it.
void FormDecay::recalcular()
{
    Intervalo();
    CalcularDecay();
}

// Empties the activity result and its unit, with no message.
void FormDecay::vaciarResultado()
{
    LabelAct2->setText(QString());
    LabelUnidades->setText(QString());
}

// Start and end hours must be typed, and empty minutes count as 0. On success each part of the
// interval gets its label, shown only when non-zero, with singular words for exactly 1: 1 day, 1
// hour and 0 minutes read "1 día" and "1 hora", with the minutes hidden.
void FormDecay::Intervalo()
{
    const CalculoDecay::ResultadoIntervalo r = CalculoDecay::CalcularIntervalo(
        {DTPicker1->value(), DTPicker2->value(), TextHora1->text(), TextMin1->text(), TextHora2->text(), TextMin2->text()});
    // Only an empty box is written: writing keeps no selection.
    if (!r.minuto1.isEmpty() && TextMin1->text() != r.minuto1)
        TextMin1->setText(r.minuto1);
    if (!r.minuto2.isEmpty() && TextMin2->text() != r.minuto2)
        TextMin2->setText(r.minuto2);
    // On a failure the labels and Horas keep their previous texts.
    if (MostrarFallo(this, r.fallo))
        return;
    LabelMin->setText(QString::number(r.minutos));
    LabelDias->setText(QString::number(r.dias));
    LabelHoras->setText(QString::number(r.horas));
    Horas->setText(r.horasTexto);
    LabelDias->setVisible(r.dias != 0);
    Label41->setVisible(r.dias != 0);
    Label41->setText(r.dias == 1 ? QStringLiteral("día") : QStringLiteral("días"));
    LabelHoras->setVisible(r.horas != 0);
    Label44->setVisible(r.horas != 0);
    Label44->setText(r.horas == 1 ? QStringLiteral("hora") : QStringLiteral("horas"));
    LabelMin->setVisible(r.minutos != 0);
    Label45->setVisible(r.minutos != 0);
    Label45->setText(QStringLiteral("min"));
}

// When the radionuclide text names a table entry, its half-life text and unit are written into
// their boxes; no failure can accompany a found entry.
void FormDecay::CalcularDecay()
{
    using Fin = CalculoDecay::ResultadoDecay::Fin;
    const CalculoDecay::ResultadoDecay r = CalculoDecay::CalcularDecay(
        {TextPeriodo->text(), ComboTiempo->text(), ComboUnidades->text(), ComboUnidades->listIndex(),
         Horas->text(), TextAct1->text(), ComboRadionucl->text()});
    if (r.radionuclido) {
        TextPeriodo->setText(QString::fromUtf8(r.radionuclido->periodo));
        ComboTiempo->setText(QString::fromUtf8(r.radionuclido->unidad));
    }
    if (MostrarFallo(this, r.fallo))
        return;
    // A result without activity clears both labels.
    if (r.fin != Fin::Actividad) {
        vaciarResultado();
        return;
    }
    LabelAct2->setText(r.actividad);
    if (r.unidad)
        LabelUnidades->setText(*r.unidad);
}

// Shows the limit message, then sends a Backspace key to the box.
void FormDecay::rechazarMaximo(const Aviso &aviso)
{
    MostrarAviso(aviso);
    EnviarTecla(TeclaRetroceso);
}

void FormDecay::ComboRadionucl_Click()
{
    recalcular();
}

// Choosing a time unit drops the radionuclide, so the typed half-life is read in the new unit.
void FormDecay::ComboTiempo_Click()
{
    ComboRadionucl->setText(Radionuclido);
    recalcular();
}

// A change of activity unit recomputes only when a half-life is present; with none, the result
// stays as shown.
void FormDecay::ComboUnidades_Click()
{
    if (!TextPeriodo->text().isEmpty())
        recalcular();
}

void FormDecay::DTPicker1_Change()
{
    recalcular();
}

void FormDecay::DTPicker2_Change()
{
    recalcular();
}

// Any key in the half-life box drops the radionuclide before the filter sees the key.
void FormDecay::TextPeriodo_KeyPress(QChar KeyAscii)
{
    ComboRadionucl->setText(Radionuclido);
    FiltroNumerico(KeyAscii, Filtro::Base);
}

// Exclusive checks: a non-numeric text clears the result, a numeric text above ValorMaximo is
// rejected without computing, and anything else recalculates.
void FormDecay::TextPeriodo_KeyUp()
{
    const QString texto = TextPeriodo->text();
    const Aviso maximo = CalculoDecay::ComprobarMaximo(texto);
    if (!TextoNumerico::EsNumerico(texto)) {
        vaciarResultado();
    } else if (maximo) {
        rechazarMaximo(maximo);
    } else {
        recalcular();
    }
}

void FormDecay::TextAct1_KeyPress(QChar KeyAscii)
{
    FiltroNumerico(KeyAscii, Filtro::Base);
}

// Independent checks: a text above the limit gets the message and the Backspace, an empty text
// clears the result, and any numeric text recalculates.
void FormDecay::TextAct1_KeyUp()
{
    const QString texto = TextAct1->text();
    if (const Aviso maximo = CalculoDecay::ComprobarMaximo(texto))
        rechazarMaximo(maximo);
    if (texto.isEmpty())
        vaciarResultado();
    if (TextoNumerico::EsNumerico(texto))
        recalcular();
}

// Leaving the activity box empty sets it to "0" and recalculates.
void FormDecay::TextAct1_LostFocus()
{
    ceroAlSalir(TextAct1);
}

// Every hour and minute box computes again at its key release, as the start hour does.
void FormDecay::CajaTiempo_KeyUp(CajaTexto *caja)
{
    // A non-numeric text leaves the last result in place.
    if (TextoNumerico::EsNumerico(caja->text()))
        recalcular();
}

// Only an empty box changes; any other text, numeric or not, is kept.
void FormDecay::ceroAlSalir(CajaTexto *caja)
{
    if (!caja->text().isEmpty())
        return;
    caja->setText(QStringLiteral("0"));
    recalcular();
}

void FormDecay::Informacion_Click()
{
    PanelInformacion::Alternar(RichTextBox1);
}

// The new hour from PasoHora is always written, and the recalculation follows.
void FormDecay::pasoHora(CajaTexto *hora, bool subir)
{
    hora->setText(CalculoDecay::PasoHora(hora->text(), subir));
    recalcular();
}

// Nothing is written or computed when PasarMinuto refuses a borrow, e.g. minute 5 at hour 0
// stepped down by ten.
void FormDecay::pasoMinuto(CajaTexto *minuto, CajaTexto *hora, int paso, bool subir)
{
    const std::optional<CalculoDecay::PasoMinuto> r = CalculoDecay::PasarMinuto(minuto->text(), hora->text(), paso, subir);
    if (!r)
        return;
    minuto->setText(r->minuto);
    if (r->hora)
        hora->setText(*r->hora);
    recalcular();
}

// Nada leaves the box and the result as they are, Maximo rejects like a typed excess, and only
// Escribir changes the text and recalculates.
void FormDecay::pasoActividad(int paso, bool subir)
{
    using Tipo = CalculoDecay::PasoActividad::Tipo;
    const CalculoDecay::PasoActividad r = CalculoDecay::PasarActividad(TextAct1->text(), paso, subir);
    switch (r.tipo) {
    case Tipo::Nada:
        break;
    case Tipo::Maximo:
        rechazarMaximo(r.aviso);
        break;
    case Tipo::Escribir:
        TextAct1->setText(r.texto);
        recalcular();
        break;
    }
}

// Hour arrows: UpDown1 for the start, UpDown5 for the end.
void FormDecay::UpDown1_DownClick() { pasoHora(TextHora1, false); }
void FormDecay::UpDown1_UpClick() { pasoHora(TextHora1, true); }
void FormDecay::UpDown5_DownClick() { pasoHora(TextHora2, false); }
void FormDecay::UpDown5_UpClick() { pasoHora(TextHora2, true); }
// Minute arrows by one (UpDown2 start, UpDown4 end) and by ten (UpDown6 start, UpDown9 end); each
// carries into its own hour box.
void FormDecay::UpDown2_DownClick() { pasoMinuto(TextMin1, TextHora1, 1, false); }
void FormDecay::UpDown2_UpClick() { pasoMinuto(TextMin1, TextHora1, 1, true); }
void FormDecay::UpDown4_DownClick() { pasoMinuto(TextMin2, TextHora2, 1, false); }
void FormDecay::UpDown4_UpClick() { pasoMinuto(TextMin2, TextHora2, 1, true); }
void FormDecay::UpDown6_DownClick() { pasoMinuto(TextMin1, TextHora1, 10, false); }
void FormDecay::UpDown6_UpClick() { pasoMinuto(TextMin1, TextHora1, 10, true); }
void FormDecay::UpDown9_DownClick() { pasoMinuto(TextMin2, TextHora2, 10, false); }
void FormDecay::UpDown9_UpClick() { pasoMinuto(TextMin2, TextHora2, 10, true); }
// Activity arrows by 1, 10 and 100.
void FormDecay::UpDown3_DownClick() { pasoActividad(1, false); }
void FormDecay::UpDown3_UpClick() { pasoActividad(1, true); }
void FormDecay::UpDown8_DownClick() { pasoActividad(10, false); }
void FormDecay::UpDown8_UpClick() { pasoActividad(10, true); }
void FormDecay::UpDown7_DownClick() { pasoActividad(100, false); }
void FormDecay::UpDown7_UpClick() { pasoActividad(100, true); }

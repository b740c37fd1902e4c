/*
 * Builds the temperature window with kelvin, Celsius and Fahrenheit boxes in one row. A key press
 * in a box empties the other two and filters the key. On key release, a convertible value is
 * converted into the other two boxes. Change handlers on the kelvin and Fahrenheit boxes put
 * absolute zero in all three boxes when the value falls below the module's limit. Celsius values
 * are checked through the kelvin box, which every conversion writes first.
 */
#include "tools/FormTemperatura.h"

#include "chem/TextoNumerico.h"
#include "platform/Colores.h"
#include "platform/Controles.h"
#include "platform/EventosTexto.h"
#include "platform/FiltroNumerico.h"
#include "platform/Fuentes.h"
#include "platform/Mensajes.h"
#include "platform/PanelInformacion.h"
#include "platform/RichTextBox.h"
#include "tools/Conversiones.h"

#include <QIcon>

using namespace Conversiones::Temperatura;

namespace {

// Formats a converted value with the temperature module's Decimales.
QString Resultado(double x)
{
    return Conversiones::Resultado(x, Decimales);
}

// A value to convert: a numeric text other than a lone "-".
bool Convertible(const QString &texto)
{
    // A lone minus, the first key of a negative value, is left alone until a digit follows it.
    return texto != QLatin1String("-") && TextoNumerico::EsNumerico(texto);
}

} // namespace

FormTemperatura::FormTemperatura()
{
    setWindowTitle(TituloVentana(QStringLiteral("Unidades de temperatura"), 23));
    setWindowIcon(QIcon(QStringLiteral(":/resources/icono_programa.png")));
    ponerTamanoCliente(10455, 1920);
    ponerFondo(ColorDiseno(0x00C0C000));
    ponerImagen(QPixmap(QStringLiteral(":/resources/termometro.png")));

    const QFont fuenteCaja = Fuente(QStringLiteral("Arial"), 14.25);
    const Aspecto aspectoCaja{fuenteCaja, Qt::AlignRight};

    const QColor azul = ColorDiseno(0x00800000);
    // Unit letters and the "=" signs share the same colour and centring; the signs use a larger
    // size.
    const Aspecto unidad{Fuente(QStringLiteral("Times New Roman"), 14.25, true), Qt::AlignHCenter, azul};
    const Aspecto igual{Fuente(QStringLiteral("Times New Roman"), 18, true), Qt::AlignHCenter, azul};
    TextK = CajaTextoConAspecto(this, QStringLiteral("TextK"), {960, 660, 1755, 375}, aspectoCaja);
    LabelK = EtiquetaConAspecto(this, QStringLiteral("LabelK"), {2760, 660, 375, 375}, QStringLiteral("K"), unidad);
    Igual1 = EtiquetaConAspecto(this, QStringLiteral("Igual1"), {3180, 660, 375, 375}, QStringLiteral("="), igual);
    TextC = CajaTextoConAspecto(this, QStringLiteral("TextC"), {3780, 660, 1755, 375}, aspectoCaja);
    LabelC2 = EtiquetaConAspecto(this, QStringLiteral("LabelC2"), {5520, 660, 495, 375}, QStringLiteral("°C"), unidad);
    Igual2 = EtiquetaConAspecto(this, QStringLiteral("Igual2"), {6060, 660, 375, 375}, QStringLiteral("="), igual);
    TextF = CajaTextoConAspecto(this, QStringLiteral("TextF"), {6660, 660, 1755, 375}, aspectoCaja);
    LabelF3 = EtiquetaConAspecto(this, QStringLiteral("LabelF3"), {8400, 660, 495, 375}, QStringLiteral("°F"), unidad);

    Informacion = BotonConImagen(this, QStringLiteral("Información"), {9420, 120, 735, 615},
                                 QStringLiteral(":/resources/boton_informacion.png"), QStringLiteral("Información"));

    RTBinformacion = PanelInformacion::Crear(this, QStringLiteral("RTBinformacion"), {600, 0, 8715, 1875},
                                             QStringLiteral(":/Textos/TextoTemperatura.rtf"));
    // Only this panel turns on ponerBarras; the pressure panel does not.
    RTBinformacion->ponerBarras(true);

    connect(Informacion, &Boton::Click, this, &FormTemperatura::Informacion_Click);
    // TextC has no Change handler. A Celsius value below the limit is caught when its kelvin
    // result is written to TextK.
    connect(Eventos(TextK), &EventosTexto::Change, this, &FormTemperatura::TextK_Change);
    connect(Eventos(TextK), &EventosTexto::KeyPress, this, &FormTemperatura::TextK_KeyPress);
    connect(Eventos(TextK), &EventosTexto::KeyUp, this, &FormTemperatura::TextK_KeyUp);
    connect(Eventos(TextC), &EventosTexto::KeyPress, this, &FormTemperatura::TextC_KeyPress);
    connect(Eventos(TextC), &EventosTexto::KeyUp, this, &FormTemperatura::TextC_KeyUp);
    connect(Eventos(TextF), &EventosTexto::Change, this, &FormTemperatura::TextF_Change);
    connect(Eventos(TextF), &EventosTexto::KeyPress, this, &FormTemperatura::TextF_KeyPress);
    connect(Eventos(TextF), &EventosTexto::KeyUp, this, &FormTemperatura::TextF_KeyUp);
}

void FormTemperatura::Informacion_Click()
{
    PanelInformacion::Alternar(RTBinformacion);
}

// All three boxes take the module's zero constants together, so the row always shows one
// consistent temperature after a reset.
void FormTemperatura::ponerCeroAbsoluto()
{
    TextK->setText(CeroKelvin);
    TextC->setText(CeroCelsius);
    TextF->setText(CeroFahrenheit);
}

void FormTemperatura::TextK_Change()
{
    // The numeric test comes first, so empty or partial text is never read. The message states the
    // 0 K floor shown by the reset.
    if (TextoNumerico::EsNumerico(TextK->text()) && TextoNumerico::Leer(TextK->text()) < LimiteKelvin) {
        MensajeError(QStringLiteral("La temperatura mínima posible es 0 K."));
        ponerCeroAbsoluto();
    }
}

void FormTemperatura::TextF_Change()
{
    // Unlike the kelvin check, this reset shows no message.
    if (TextoNumerico::EsNumerico(TextF->text()) && TextoNumerico::Leer(TextF->text()) < LimiteFahrenheit)
        ponerCeroAbsoluto();
}

void FormTemperatura::TextK_KeyPress(QChar KeyAscii)
{
    TextC->clear();
    TextF->clear();
    // Kelvin uses Filtro::Base, while Celsius and Fahrenheit use Filtro::ConMenos.
    FiltroNumerico(KeyAscii, Filtro::Base);
}

void FormTemperatura::TextC_KeyPress(QChar KeyAscii)
{
    TextK->clear();
    TextF->clear();
    FiltroNumerico(KeyAscii, Filtro::ConMenos);
}

void FormTemperatura::TextF_KeyPress(QChar KeyAscii)
{
    TextK->clear();
    TextC->clear();
    FiltroNumerico(KeyAscii, Filtro::ConMenos);
}

void FormTemperatura::TextK_KeyUp()
{
    // A lone minus is wiped here rather than awaited, since the kelvin box has a floor of 0 K.
    if (TextK->text() == QLatin1String("-")) {
        TextK->clear();
        return;
    }
    if (!TextoNumerico::EsNumerico(TextK->text()))
        return;
    // Both conversions start from TextK. TextK_Change guards this box when its text changes.
    TextC->setText(Resultado(CelsiusDesdeKelvin(TextoNumerico::Leer(TextK->text()))));
    TextF->setText(Resultado(FahrenheitDesdeKelvin(TextoNumerico::Leer(TextK->text()))));
}

void FormTemperatura::TextC_KeyUp()
{
    if (!Convertible(TextC->text()))
        return;
    // Suppose a Celsius value whose kelvin result is below LimiteKelvin. Writing TextK lets its
    // Change handler put absolute zero in all three boxes. The Fahrenheit line then reads
    // CeroCelsius instead of the typed value.
    TextK->setText(Resultado(KelvinDesdeCelsius(TextoNumerico::Leer(TextC->text()))));
    // The kelvin check may have put absolute zero in the row: read the box again.
    TextF->setText(Resultado(FahrenheitDesdeCelsius(TextoNumerico::Leer(TextC->text()))));
}

void FormTemperatura::TextF_KeyUp()
{
    if (!Convertible(TextF->text()))
        return;
    // Kelvin is written first here as well, so a reset from the kelvin check reaches TextC through
    // the reread of TextF.
    TextK->setText(Resultado(KelvinDesdeFahrenheit(TextoNumerico::Leer(TextF->text()))));
    TextC->setText(Resultado(CelsiusDesdeFahrenheit(TextoNumerico::Leer(TextF->text()))));
}

/*
 * Builds a window for solving a quadratic equation from three typed coefficients. CalcularEc runs
 * on the Calcular button or on Enter in any coefficient box: it validates the boxes, passes the
 * parsed values to EcuacionCuadratica::Resolver and shows one or two roots rounded to three
 * decimals. It shows a message instead when there are no real roots or the data are not valid.
 * Every key press in a coefficient box first hides the previous result, so roots are not left on
 * screen after a keyboard edit. Borrar clears everything, and Informacion toggles a text panel
 * that both CalcularEc and Borrar hide first.
 */
#include "tools/FormEcCuadratica.h"

#include "chem/TextoNumerico.h"
#include "platform/Colores.h"
#include "platform/Controles.h"
#include "platform/EventosTexto.h"
#include "platform/FiltroNumerico.h"
#include "platform/Fuentes.h"
#include "platform/Mensajes.h"
#include "platform/PanelInformacion.h"
#include "platform/RichTextBox.h"
#include "platform/Teclado.h"
#include "tools/Conversiones.h"
#include "tools/EcuacionCuadratica.h"

#include <QIcon>

namespace {

// Number of decimals Conversiones::Resultado uses for each root.
constexpr int16_t Decimales = 3;

} // namespace

FormEcCuadratica::FormEcCuadratica()
{
    setWindowTitle(TituloVentana(QStringLiteral("Ecuación cuadrática"), 22));
    setWindowIcon(QIcon(QStringLiteral(":/resources/icono_programa.png")));
    ponerTamanoCliente(7575, 3465);
    const QColor fondo = ColorDiseno(0x00C0C0FF);
    ponerFondo(fondo);

    const QFont fuente = Fuente(QStringLiteral("Arial"), 14.25);
    const Aspecto aspectoCaja{Fuente(QStringLiteral("Arial"), 11.25), Qt::AlignHCenter, ColorDiseno(0x00000000)};

    const QColor negro = ColorDiseno(0x00000000);
    const Aspecto rotulo{fuente, Qt::AlignLeft, negro};
    const Aspecto coeficiente{fuente, Qt::AlignRight, negro};
    const Aspecto exponente{Fuente(QStringLiteral("Times New Roman"), 9.75), Qt::AlignLeft, negro};
    const Aspecto conjuncion{Fuente(QStringLiteral("Arial"), 12), Qt::AlignHCenter, negro};
    Label4 = EtiquetaConAspecto(this, QStringLiteral("Label4"), {1080, 960, 495, 315}, QStringLiteral("a ="), coeficiente);
    Texta = CajaTextoConAspecto(this, QStringLiteral("Texta"), {1680, 960, 975, 375}, aspectoCaja);
    Label6 = EtiquetaConAspecto(this, QStringLiteral("Label6"), {2940, 960, 495, 315}, QStringLiteral("b ="), coeficiente);
    Textb = CajaTextoConAspecto(this, QStringLiteral("Textb"), {3540, 960, 975, 375}, aspectoCaja);
    Label5 = EtiquetaConAspecto(this, QStringLiteral("Label5"), {4800, 960, 555, 375}, QStringLiteral("c ="), coeficiente);
    Textc = CajaTextoConAspecto(this, QStringLiteral("Textc"), {5460, 960, 975, 375}, aspectoCaja);
    // The spaces after "ax" leave a gap for Label3, a smaller label placed inside this one that
    // draws the exponent 2.
    Label2 = EtiquetaConAspecto(this, QStringLiteral("Label2"), {2640, 1560, 2055, 375},
                                QStringLiteral("ax   + bx + c = 0"), rotulo);
    Label3 =
        EtiquetaConAspecto(this, QStringLiteral("Label3"), {2880, 1560, 255, 255}, QStringLiteral(" 2"), exponente);
    Label1 = EtiquetaConAspecto(this, QStringLiteral("Label1"), {2820, 2040, 495, 375}, QStringLiteral("x  ="), rotulo);
    Resultado1 = EtiquetaConAspecto(this, QStringLiteral("Resultado1"), {3420, 2040, 1335, 375}, QString(), rotulo);
    Label8 =
        EtiquetaConAspecto(this, QStringLiteral("Label8"), {3300, 2460, 375, 375}, QStringLiteral("y"), conjuncion);
    Label7 = EtiquetaConAspecto(this, QStringLiteral("Label7"), {2820, 2880, 495, 375}, QStringLiteral("x  ="), rotulo);
    Resultado2 = EtiquetaConAspecto(this, QStringLiteral("Resultado2"), {3420, 2880, 1455, 375}, QString(), rotulo);
    // The "x =" and "y" labels start hidden, and only CalcularEc shows them; Resultado1 and
    // Resultado2 stay visible but empty, so they show nothing.
    for (Etiqueta *e : {Label1, Label8, Label7})
        e->setVisible(false);

    Calcular = BotonConImagen(this, QStringLiteral("Calcular"), {4680, 120, 735, 615},
                              QStringLiteral(":/resources/boton_calcular.png"), QStringLiteral("Calcular"));
    Borrar = BotonConImagen(this, QStringLiteral("Borrar"), {5670, 120, 735, 615},
                            QStringLiteral(":/resources/boton_borrar.png"), QStringLiteral("Borrar"));
    Informacion = BotonConImagen(this, QStringLiteral("Información"), {6660, 120, 735, 615},
                                 QStringLiteral(":/resources/boton_informacion.png"), QStringLiteral("Información"));
    // Sets only the order after the coefficient boxes: Textc, then Informacion, Calcular and
    // Borrar.
    setTabOrder(Textc, Informacion);
    setTabOrder(Informacion, Calcular);
    setTabOrder(Calcular, Borrar);

    // The panel's rectangle covers the coefficient and result area, so it is shown and hidden on
    // demand rather than sitting beside them.
    RichTextBox1 = PanelInformacion::Crear(this, QStringLiteral("RichTextBox1"), {120, 960, 7335, 2355},
                                           QStringLiteral(":/Textos/TextoEcCuadratica.rtf"));
    PonerFondo(RichTextBox1, fondo);
    RichTextBox1->ponerBarras(true);

    connect(Calcular, &Boton::Click, this, &FormEcCuadratica::Calcular_Click);
    connect(Borrar, &Boton::Click, this, &FormEcCuadratica::Borrar_Click);
    connect(Informacion, &Boton::Click, this, &FormEcCuadratica::Informacion_Click);
    // All three boxes share one KeyPress handler, so each key in any of them hides the result and
    // Enter computes.
    for (CajaTexto *c : {Texta, Textb, Textc})
        connect(Eventos(c), &EventosTexto::KeyPress, this, &FormEcCuadratica::Coeficiente_KeyPress);
}

void FormEcCuadratica::CalcularEc()
{
    using namespace EcuacionCuadratica;

    // The panel overlays the inputs and results, so it is hidden before any message or root
    // appears.
    PanelInformacion::Ocultar(RichTextBox1);
    const struct
    {
        CajaTexto *caja;
        const char *mensaje;
    } vacias[] = {
        {Texta, "Introduzca el valor del primer coeficiente."},
        {Textb, "Introduzca el valor del segundo coeficiente."},
        {Textc, "Introduzca el valor del tercer coeficiente."},
    };
    // Boxes are checked in the order a, b, c, and only the first empty one is reported and
    // focused; for example, with b and c both empty, only the message for b appears.
    for (const auto &v : vacias) {
        if (v.caja->text().isEmpty()) {
            MensajeSimple(QString::fromUtf8(v.mensaje));
            v.caja->setFocus();
            return;
        }
    }
    // The numeric check runs only once all three boxes are filled; it reports without saying which
    // box is at fault and does not move the focus.
    for (CajaTexto *c : {Texta, Textb, Textc}) {
        if (!TextoNumerico::EsNumerico(c->text())) {
            MensajeSimple(QStringLiteral("Asegurese de introducir valores numéricos."));
            return;
        }
    }

    const Solucion s = Resolver(TextoNumerico::Leer(Texta->text()), TextoNumerico::Leer(Textb->text()),
                                TextoNumerico::Leer(Textc->text()));
    // Resolver picks the case. The two failure cases return before touching the result labels,
    // which the key press that changed a coefficient has already hidden.
    switch (s.caso) {
    case Caso::SinSolucionesReales:
        MensajeSimple(QStringLiteral("Esta ecuación no posee soluciones reales."));
        return;
    case Caso::DatosNoValidos:
        MensajeSimple(QStringLiteral("Datos no válidos"));
        return;
    // With one root, only the first "x =" line is shown, and the "y" line and second root are
    // hidden in case a previous run showed two.
    case Caso::UnaRaiz:
        Label1->setVisible(true);
        Resultado1->setText(Conversiones::Resultado(s.x1, Decimales));
        Resultado1->setVisible(true);
        Label8->setVisible(false);
        Label7->setVisible(false);
        Resultado2->setVisible(false);
        return;
    case Caso::DosRaices:
        Label1->setVisible(true);
        Resultado1->setText(Conversiones::Resultado(s.x1, Decimales));
        Resultado2->setText(Conversiones::Resultado(s.x2, Decimales));
        for (Etiqueta *e : {Resultado1, Label8, Label7, Resultado2})
            e->setVisible(true);
        return;
    }
}

void FormEcCuadratica::ocultarResultado()
{
    // Resultado1 and Resultado2 are emptied rather than hidden, matching their state after
    // construction.
    for (Etiqueta *e : {Label1, Label8, Label7})
        e->setVisible(false);
    Resultado1->setText(QString());
    Resultado2->setText(QString());
}

void FormEcCuadratica::Coeficiente_KeyPress(QChar KeyAscii)
{
    // The result is hidden before the key is filtered, so even a key the filter rejects clears
    // stale roots.
    ocultarResultado();
    FiltroNumerico(KeyAscii, Filtro::ConMenos);
    // Enter does the same as the Calcular button.
    if (KeyAscii == TeclaIntro)
        CalcularEc();
}

void FormEcCuadratica::Calcular_Click()
{
    CalcularEc();
}

void FormEcCuadratica::Borrar_Click()
{
    PanelInformacion::Ocultar(RichTextBox1);
    ocultarResultado();
    for (CajaTexto *c : {Texta, Textb, Textc})
        c->clear();
    // Focus goes back to the first coefficient, ready for a new equation.
    Texta->setFocus();
}

void FormEcCuadratica::Informacion_Click()
{
    PanelInformacion::Alternar(RichTextBox1);
}

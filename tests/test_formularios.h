/*
 * Builds a test window from the forms layer's controls and records in registro one text line for
 * each mouse, key, focus, change and click event they raise. The constructor places each control
 * by design coordinates and then wires its signals to anotar. Text boxes go through conectarTexto,
 * which logs five kinds of event and runs a key filter chosen per box. Counters in the Variables
 * state track loads, activations and timer ticks. A few handlers reproduce form rules: a box that
 * is refused when left at "0", a box capped at three characters, and a button that toggles an
 * information panel.
 */
#pragma once

// A small window built only from the forms layer, with a log of the events it gets.

#include "platform/Colores.h"
#include "platform/Controles.h"
#include "platform/EventosTexto.h"
#include "platform/FiltroNumerico.h"
#include "platform/Mensajes.h"
#include "platform/Fuentes.h"
#include "platform/PanelInformacion.h"
#include "platform/Teclado.h"
#include "platform/VentanaUnica.h"

#include <QMenuBar>
#include <QStringList>
#include <QTextEdit>

class FormPrueba : public VentanaUnica<FormPrueba>
{
    Q_OBJECT
public:
    // Counters for how many times the window was loaded, activated and ticked, plus the
    // client-area height seen during the load.
    struct Variables
    {
        int cargas = 0;
        int ticks = 0;
        int altoAlCargar = 0;
        int activaciones = 0;
    };
    // v is a reference bound to Estado() when the object is built, before the constructor body
    // runs, so the handlers below update that storage directly.
    Variables &v = Estado();

    Etiqueta *Celda1;
    Etiqueta *Celda2;
    Etiqueta *Fondo;
    Etiqueta *Cubierta;
    Etiqueta *Aviso;
    CajaImagen *Picture1;
    Etiqueta *Label1;
    Marco *Frame1;
    CajaTexto *TextK;
    CajaTexto *TextC;
    CajaTexto *TextTope;
    QTextEdit *RTBFormula;
    Combo *ComboUnidades;
    Boton *Informacion;
    QTextEdit *RichTextBox1;
    Temporizador *Timer1;

    // Read through the captured this at every key press in TextK, so changing it after
    // construction alters TextK's filtering from the next key on.
    Filtro filtroK = Filtro::Base;
    // Holds one entry per event, in the order the signals arrive.
    QStringList registro;

    FormPrueba()
    {
        setWindowTitle(QStringLiteral("Prueba          Borvanta"));
        ponerTamanoCliente(7500, 4500);
        // Named so the action can be looked up by its object name.
        QAction *cerrar = menuBar()->addAction(QStringLiteral("Cerrar"));
        cerrar->setObjectName(QStringLiteral("Cerrar"));
        ponerFondo(ColorDiseno(0x00404000));

        Celda1 = new Etiqueta(this, QStringLiteral("Au"), {495, 930, 615, 465}, QStringLiteral("Au"));
        Celda2 = new Etiqueta(this, QStringLiteral("Ag"), {1095, 930, 615, 465}, QStringLiteral("Ag"));
        // Both element cells share the border, the centring and the 13.5 point design font.
        for (Etiqueta *celda : {Celda1, Celda2}) {
            celda->ponerBorde(1);
            celda->ponerAlineacion(Qt::AlignHCenter);
            celda->setFont(Fuente(QStringLiteral("MS Sans Serif"), 13.5));
        }
        // A cell of the puzzles: a symbol label under a transparent cover that handles nothing.
        Fondo = new Etiqueta(this, QStringLiteral("Fe"), {495, 1500, 615, 465}, QStringLiteral("Fe"));
        // Has the same rectangle as Fondo but is left out of the logging loop below, so mouse
        // events logged for this spot carry Fondo's name.
        Cubierta = new Etiqueta(this, QStringLiteral("LabelFe"), {495, 1500, 615, 465});
        PonerTransparente(Cubierta);
        Picture1 = new CajaImagen(this, QStringLiteral("Picture1"), {4500, 300, 1935, 1575});
        PonerFondo(Picture1, ColorDiseno(0x0080FFFF));
        Label1 = new Etiqueta(Picture1, QStringLiteral("Label1"), {120, 480, 1575, 615}, QStringLiteral("H"));
        PonerTransparente(Label1);
        Frame1 = new Marco(this, QStringLiteral("Frame1"), {4500, 3000, 2500, 1200}, QStringLiteral("Cálculo"));
        Aviso = new Etiqueta(this, QStringLiteral("Aviso"), {2000, 1500, 1500, 465}, QStringLiteral("0"));

        TextK = new CajaTexto(this, QStringLiteral("TextK"), {495, 2400, 1755, 375});
        TextC = new CajaTexto(this, QStringLiteral("TextC"), {2400, 2400, 1755, 375});
        TextTope = new CajaTexto(this, QStringLiteral("TextTope"), {495, 3600, 1755, 375});
        // Plain Qt editors are parented to area(), and their geometry is set by converting a Sitio
        // to pixels here.
        RTBFormula = new QTextEdit(area());
        RTBFormula->setObjectName(QStringLiteral("RTBFormula"));
        RTBFormula->setGeometry(Sitio{495, 3000, 4170, 435}.enPixeles());
        ComboUnidades = new Combo(this, QStringLiteral("ComboUnidades"), {4500, 2400, 1500, 315});
        ComboUnidades->addItems({QStringLiteral("Ci"), QStringLiteral("mCi"), QStringLiteral("Bq")});
        Informacion = new Boton(this, QStringLiteral("Información"), {6600, 120, 615, 615});
        Informacion->setToolTip(QStringLiteral("Información"));
        RichTextBox1 = new QTextEdit(area());
        RichTextBox1->setObjectName(QStringLiteral("RichTextBox1"));
        RichTextBox1->setGeometry(Sitio{300, 600, 6000, 2000}.enPixeles());
        PanelInformacion::Preparar(RichTextBox1);
        Timer1 = new Temporizador(this, QStringLiteral("Timer1"));

        connect(this, &Ventana::MouseUp, this, [this] { anotar(QStringLiteral("Form_MouseUp")); });
        // Each cell logs four mouse events under its own object name, for example "Fe_MouseDown"
        // for Fondo.
        for (Etiqueta *celda : {Celda1, Celda2, Fondo}) {
            connect(celda, &Etiqueta::MouseDown, this, [this, celda] { anotar(celda->objectName() + QStringLiteral("_MouseDown")); });
            connect(celda, &Etiqueta::MouseMove, this, [this, celda] { anotar(celda->objectName() + QStringLiteral("_MouseMove")); });
            connect(celda, &Etiqueta::MouseUp, this, [this, celda] { anotar(celda->objectName() + QStringLiteral("_MouseUp")); });
            connect(celda, &Etiqueta::Click, this, [this, celda] { anotar(celda->objectName() + QStringLiteral("_Click")); });
        }
        connect(Aviso, &Etiqueta::Change, this, [this] { anotar(QStringLiteral("Aviso_Change ") + Aviso->text()); });

        // Each filter runs only after its key has been logged. TextK's mode comes from filtroK and
        // TextC always uses Filtro::ConMenos. RTBFormula and TextTope take the default filter, and
        // ComboUnidades gets none, though its keys are still logged.
        conectarTexto(TextK, [this](QChar tecla) { FiltroNumerico(tecla, filtroK); });
        conectarTexto(TextC, [](QChar tecla) { FiltroNumerico(tecla, Filtro::ConMenos); });
        conectarTexto(RTBFormula, [](QChar tecla) { FiltroNumerico(tecla); });
        conectarTexto(ComboUnidades, [](QChar) {});
        conectarTexto(TextTope, [](QChar tecla) { FiltroNumerico(tecla); });
        // Connected after conectarTexto's KeyUp and LostFocus loggers. Qt calls slots in
        // connection order, so the log line is written before these checks run.
        connect(Eventos(TextTope), &EventosTexto::KeyUp, this, &FormPrueba::TextTope_KeyUp);
        connect(Eventos(TextK), &EventosTexto::LostFocus, this, &FormPrueba::TextK_LostFocus);
        connect(ComboUnidades, &Combo::Click, this, [this] { anotar(QStringLiteral("ComboUnidades_Click ") + ComboUnidades->text()); });
        connect(Informacion, &Boton::Click, this, &FormPrueba::Informacion_Click);
        connect(Timer1, &Temporizador::Timer, this, &FormPrueba::Timer1_Timer);
    }

private Q_SLOTS:
    void Informacion_Click() { PanelInformacion::Alternar(RichTextBox1); }
    void Timer1_Timer() { ++v.ticks; }

    // A box that cannot be left while it holds "0".
    void TextK_LostFocus()
    {
        // The comparison is exact, so "00" or " 0" pass. When the box is refused, focus is forced
        // back into it after the LostFocus line has already been logged.
        if (TextK->text() == QLatin1String("0")) {
            MensajeError(QStringLiteral("Error."));
            TextK->setFocus();
        }
    }

    // A box with a ceiling: the message, then the sent Backspace shortens the text.
    void TextTope_KeyUp()
    {
        // Runs on every key release: typing 1234 shows the message at the fourth key, and the text
        // goes back to 123.
        if (TextTope->text().size() > 3) {
            MensajeError(QStringLiteral("Valor máximo 999."));
            EnviarTecla(TeclaRetroceso);
        }
    }

private:
    void Form_Activate() override { ++v.activaciones; }

    void Form_Load() override
    {
        ++v.cargas;
        // Taken while Form_Load runs, so it keeps the client height the window had at load time.
        v.altoAlCargar = area()->height();
    }

    void anotar(const QString &linea) { registro.append(linea); }

    // Works for any widget that Eventos wraps; each of the five events adds a line prefixed with
    // the box's object name.
    template <class Filtrar>
    void conectarTexto(QWidget *caja, Filtrar filtrar)
    {
        // The name is copied once, so every lambda owns a copy and log lines keep the name the box
        // had when it was connected.
        const QString nombre = caja->objectName();
        EventosTexto *e = Eventos(caja);
        connect(e, &EventosTexto::KeyPress, this, [this, nombre, filtrar](QChar tecla) {
            // Backspace is written as "BS"; other keys appear as typed, for example
            // "TextK_KeyPress 5".
            anotar(nombre + QStringLiteral("_KeyPress ") + (tecla == TeclaRetroceso ? QStringLiteral("BS") : QString(tecla)));
            filtrar(tecla);
        });
        connect(e, &EventosTexto::KeyUp, this, [this, nombre](int tecla) {
            // KeyUp carries a key code rather than a character, so QKeySequence turns it into its
            // readable name.
            anotar(nombre + QStringLiteral("_KeyUp ") + QKeySequence(tecla).toString());
        });
        connect(e, &EventosTexto::Change, this, [this, nombre] { anotar(nombre + QStringLiteral("_Change")); });
        connect(e, &EventosTexto::GotFocus, this, [this, nombre] { anotar(nombre + QStringLiteral("_GotFocus")); });
        connect(e, &EventosTexto::LostFocus, this, [this, nombre] { anotar(nombre + QStringLiteral("_LostFocus")); });
    }
};

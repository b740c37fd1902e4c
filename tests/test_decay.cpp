// The decay calculator driven as a user drives it: lists, typing, dates, step buttons, help.

#include "platform/BotonesArribaAbajo.h"
#include "platform/Controles.h"
#include "platform/FechaHora.h"
#include "platform/Fuentes.h"
#include "platform/Mensajes.h"
#include "platform/RichTextBox.h"
#include "platform/SelectorFecha.h"
#include "platform/Teclado.h"
#include "tools/FormDecay.h"
#include "mensajes_prueba.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace {

// All tests read this fixed moment from the clock, so dates and the starting times are the same on
// every run.
const QDateTime Momento(QDate(2026, 12, 15), QTime(10, 15, 30, 250));
const QString FaltaPeriodo = QStringLiteral("Debe seleccionar un radionúclido o introducir un período de semidesintegración.");
// This is the text shown whenever a box would go past 999999; the tests compare recorded messages
// with it.
const QString Maximo = QStringLiteral("Valor máximo 999999.");

} // namespace

// Each test gets a freshly shown FormDecay in init, which cleanup unloads and deletes again.
class TestDecay : public QObject
{
    Q_OBJECT

    FormDecay *f = nullptr;
    // Keys are sent to the window, not to a widget, so they reach whichever control has the focus,
    // as they would for a user.
    QWindow *w = nullptr;
    // A new message record is created for each test in init; some tests reset it before creating a
    // ContestadorMensajes.
    std::unique_ptr<RegistroMensajes> mensajes;

    template <class Control>
    Control *control(const char *nombre) const
    {
        // Controls are looked up by object name; a missing name stops the whole run with qFatal
        // instead of dereferencing null later.
        auto *c = f->findChild<Control *>(QString::fromUtf8(nombre));
        if (!c)
            qFatal("no control %s", nombre);
        return c;
    }
    CajaTexto *caja(const char *nombre) const { return control<CajaTexto>(nombre); }
    Combo *combo(const char *nombre) const { return control<Combo>(nombre); }
    Etiqueta *etiqueta(const char *nombre) const { return control<Etiqueta>(nombre); }
    // The value and unit labels are joined with a space, so an empty result reads as " ".
    QString resultado() const { return etiqueta("LabelAct2")->text() + QLatin1Char(' ') + etiqueta("LabelUnidades")->text(); }

    // Clicks into the box, selects its text and types; "\b" is Backspace.
    void escribir(const char *nombre, const QString &texto, bool reemplazar = true)
    {
        // The mouse click gives the box the focus, so the keys sent to the window land in it.
        CajaTexto *c = caja(nombre);
        QTest::mouseClick(c, Qt::LeftButton, {}, c->rect().center());
        // Ctrl+A selects the existing text so the typed text replaces it; without replacement, End
        // moves the caret and the keys are appended.
        QTest::keyClick(w, reemplazar ? Qt::Key_A : Qt::Key_End, reemplazar ? Qt::ControlModifier : Qt::NoModifier);
        EntregarTeclas();
        for (QChar ch : texto) {
            // Backspace is compared with TeclaRetroceso and sent as its own key; every other
            // character is sent as its Latin-1 key code.
            if (ch == TeclaRetroceso)
                QTest::keyClick(w, Qt::Key_Backspace);
            else
                QTest::keyClick(w, ch.toLatin1());
            // EntregarTeclas runs after every key, so the form reacts to each keystroke before the
            // next one is sent.
            EntregarTeclas();
        }
    }

    // Opens the list and clicks the item.
    void elegir(const char *nombre, const QString &item)
    {
        Combo *c = combo(nombre);
        // The index is found before the list opens; QVERIFY2 prints the missing item's text if the
        // list has no such entry.
        const int i = c->findText(item);
        QVERIFY2(i >= 0, qPrintable(item));
        // F4 opens a combo box's popup list; QTRY_VERIFY waits until the list is actually visible.
        QTest::keyClick(c, Qt::Key_F4);
        QAbstractItemView *vista = c->view();
        QTRY_VERIFY(vista->isVisible());
        const QModelIndex indice = vista->model()->index(i, 0);
        // Scrolling first makes the item's visualRect fall inside the viewport, so the click hits
        // it even for entries far down the 48-item list.
        vista->scrollTo(indice);
        QTest::mouseClick(vista->viewport(), Qt::LeftButton, {}, vista->visualRect(indice).center());
        // Waiting for the list to close makes sure the selection has been taken before the test
        // reads any result.
        QTRY_VERIFY(!vista->isVisible());
        EntregarTeclas();
    }

    void flecha(const char *nombre, bool arriba)
    {
        // Each BotonesArribaAbajo control exposes its two QToolButtons, and the click goes to the
        // center of the chosen one.
        auto *botones = control<BotonesArribaAbajo>(nombre);
        QToolButton *b = arriba ? botones->arriba() : botones->abajo();
        QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Without this, closing the form between tests could quit the application.
        QApplication::setQuitOnLastWindowClosed(false);
        SustituirFuentes();
        // The clock is fixed to Momento so both date pickers start on 15/12/2026.
        PonerReloj([] { return Momento; });
    }

    void init()
    {
        mensajes = std::make_unique<RegistroMensajes>();
        // The form must be exposed and active before keys are sent, otherwise window-level key
        // events have no focused control to reach.
        f = FormDecay::Mostrar();
        QVERIFY(QTest::qWaitForWindowExposed(f));
        f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f));
        w = f->windowHandle();
    }

    void cleanup()
    {
        FormDecay::Descargar();
        // Unloading deletes the form through deferred deletion; flushing DeferredDelete here makes
        // Instancia null before the next test's Mostrar.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!FormDecay::Instancia());
        mensajes.reset();
    }

    void carga()
    {
        // The title pads with 43 spaces between the two words.
        QCOMPARE(f->windowTitle(), QStringLiteral("Decaimiento radiactivo") + QString(43, u' ') + QStringLiteral("Borvanta"));
        QCOMPARE(f->area()->size(), QSize(656, 322));
        QCOMPARE(combo("ComboRadionucl")->count(), 48);
        QCOMPARE(combo("ComboRadionucl")->text(), QStringLiteral("Radionúclido"));
        // With no list index, the combo shows the placeholder "Radionúclido"; the units combo
        // starts at index 0, "mCi".
        QCOMPARE(combo("ComboRadionucl")->listIndex(), -1);
        QCOMPARE(combo("ComboTiempo")->count(), 4);
        QCOMPARE(combo("ComboTiempo")->text(), QStringLiteral("horas"));
        QCOMPARE(combo("ComboTiempo")->listIndex(), -1);
        QCOMPARE(combo("ComboUnidades")->count(), 8);
        QCOMPARE(combo("ComboUnidades")->text(), QStringLiteral("mCi"));
        QCOMPARE(combo("ComboUnidades")->listIndex(), 0);
        QCOMPARE(control<SelectorFecha>("DTPicker1")->value(), Momento);
        QCOMPARE(control<SelectorFecha>("DTPicker2")->value(), Momento);
        QCOMPARE(control<SelectorFecha>("DTPicker2")->text(), QStringLiteral("15/12/2026"));
        QCOMPARE(resultado(), QStringLiteral(" "));
        QCOMPARE(caja("Horas")->text(), QStringLiteral("0"));
        QVERIFY(caja("Horas")->isHidden());
        QVERIFY(!etiqueta("LabelHoras")->isHidden());
        QVERIFY(etiqueta("Label44")->isHidden());
        for (const char *nombre : {"TextHora1", "TextMin1", "TextAct1", "TextHora2", "TextMin2", "TextPeriodo"})
            QVERIFY(caja(nombre)->alignment() & Qt::AlignHCenter);
        // The three start values are 12, 18 and 10, concatenated here into one string.
        QCOMPARE(caja("TextHora1")->text() + caja("TextHora2")->text() + caja("TextAct1")->text(), QStringLiteral("121810"));
        QCOMPARE(QApplication::focusWidget(), combo("ComboRadionucl"));
        QVERIFY(mensajes->mensajes().isEmpty());
    }

    void ordenDeTabulacion()
    {
        // A period is set first, so tabbing past the time boxes has one to compute with.
        caja("TextPeriodo")->setText(QStringLiteral("6"));
        QStringList orden;
        for (int i = 0; i < 12; ++i) {
            QWidget *foco = QApplication::focusWidget();
            // The focus may land on an unnamed inner widget, for example inside a date picker, so
            // the loop climbs to the first ancestor that has a name.
            while (foco && foco->objectName().isEmpty())
                foco = foco->parentWidget();
            orden.append(foco ? foco->objectName() : QString());
            QTest::keyClick(w, Qt::Key_Tab);
            EntregarTeclas();
        }
        QCOMPARE(orden.join(QLatin1Char(' ')),
                 QStringLiteral("ComboRadionucl TextPeriodo ComboTiempo DTPicker1 TextHora1 TextMin1 "
                                "TextAct1 ComboUnidades DTPicker2 TextHora2 TextMin2 Información"));
    }

    void elegirRadionuclido()
    {
        elegir("ComboRadionucl", QStringLiteral("Tc-99m"));
        QCOMPARE(caja("TextPeriodo")->text(), QStringLiteral("6,02"));
        QCOMPARE(combo("ComboTiempo")->text(), QStringLiteral("horas"));
        // 10 mCi over 6 h, from 12 to 18, with a half-life of 6.02 h: 10 × 2^(−6/6.02) ≈ 5.0115,
        // shown as 5,012.
        QCOMPARE(resultado(), QStringLiteral("5,012 mCi"));
        QCOMPARE(caja("Horas")->text(), QStringLiteral("6"));
        QCOMPARE(etiqueta("LabelHoras")->text(), QStringLiteral("6"));
        QVERIFY(!etiqueta("Label44")->isHidden());
        QVERIFY(etiqueta("LabelMin")->isHidden());

        // Another unit of the same family rescales; a half-life unit drops the radionuclide.
        elegir("ComboUnidades", QStringLiteral("kBq"));
        QCOMPARE(resultado(), QStringLiteral("5,012 kBq"));
        // Choosing days reinterprets 6,02 as days: 10 × 2^(−6/144.48) ≈ 9.716.
        elegir("ComboTiempo", QStringLiteral("días"));
        QCOMPARE(combo("ComboRadionucl")->text(), QStringLiteral("Radionúclido"));
        QCOMPARE(caja("TextPeriodo")->text(), QStringLiteral("6,02"));
        QCOMPARE(resultado(), QStringLiteral("9,716 kBq"));
        QVERIFY(mensajes->mensajes().isEmpty());
    }

    void fechaAntesDelPeriodo()
    {
        auto *fecha = control<SelectorFecha>("DTPicker2");
        // The click goes 8 pixels into the date picker and Key_Up then moves the date forward
        // while no half-life is set.
        QTest::mouseClick(w, Qt::LeftButton, {}, fecha->mapTo(f, QPoint(8, fecha->height() / 2)));
        QTest::keyClick(w, Qt::Key_Up);
        QCOMPARE(mensajes->textos(), QStringList{FaltaPeriodo});
        QCOMPARE(QApplication::focusWidget(), caja("TextPeriodo"));
        // The interval becomes 18:00 on the next day minus 12:00 = 30 h, shown as 1 "día" plus
        // hours, and the Horas box holds 30.
        QCOMPARE(etiqueta("LabelDias")->text(), QStringLiteral("1"));
        QCOMPARE(etiqueta("Label41")->text(), QStringLiteral("día"));
        QCOMPARE(caja("Horas")->text(), QStringLiteral("30"));
    }

    void teclear_data()
    {
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<QString>("teclas");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("resultado");
        // A typed dot becomes the decimal comma in the activity and period boxes: 2.5 mCi halves
        // to 1,25.
        QTest::newRow("punto en la actividad") << "TextAct1" << "2.5" << "2,5" << "1,25 mCi";
        QTest::newRow("punto en el periodo") << "TextPeriodo" << "6.5" << "6,5" << "5,274 mCi";
        // In the time boxes the dot and the other non-digits are dropped, so "1.2" leaves 12 and
        // "a1-8" leaves 18.
        QTest::newRow("punto en la hora") << "TextHora1" << "1.2" << "12" << "5 mCi";
        // Minute 30 makes the interval 6.5 h with a period of 6: 10 × 2^(−6.5/6) ≈ 4.719.
        QTest::newRow("punto en el minuto") << "TextMin2" << "3.0" << "30" << "4,719 mCi";
        QTest::newRow("signo y letras") << "TextPeriodo" << "-6x" << "6" << "5 mCi";
        QTest::newRow("letras en la hora") << "TextHora2" << "a1-8" << "18" << "5 mCi";
        QTest::newRow("periodo vaciado") << "TextPeriodo" << "6\b" << "" << " ";
    }

    void teclear()
    {
        QFETCH(QString, nombre);
        QFETCH(QString, teclas);
        // Each row starts with a period of 6 typed by hand, so the radionuclide list stays on its
        // placeholder.
        escribir("TextPeriodo", QStringLiteral("6"));
        escribir(nombre.toUtf8().constData(), teclas);
        QTEST(caja(nombre.toUtf8().constData())->text(), "texto");
        QTEST(resultado(), "resultado");
        QCOMPARE(combo("ComboRadionucl")->text(), QStringLiteral("Radionúclido"));
        QVERIFY(mensajes->mensajes().isEmpty());
    }

    void actividadIgualSinIntervalo()
    {
        escribir("TextPeriodo", QStringLiteral("8"));
        // End time 12 equals the start time, so the interval is zero and the activity is shown
        // unchanged.
        escribir("TextHora2", QStringLiteral("12"));
        escribir("TextAct1", QStringLiteral("2500"));
        // 2500 mCi is shown as 2,5 Ci, while 1000 mCi below stays in mCi.
        QCOMPARE(resultado(), QStringLiteral("2,5 Ci"));
        QVERIFY(etiqueta("LabelHoras")->isHidden());
        escribir("TextAct1", QStringLiteral("1000"));
        QCOMPARE(resultado(), QStringLiteral("1000 mCi"));
        escribir("TextAct1", QStringLiteral("\b"), false);
        // Four Backspaces in total empty "1000", and an empty activity shows no result.
        escribir("TextAct1", QStringLiteral("\b\b\b"), false);
        QCOMPARE(resultado(), QStringLiteral(" "));
        QTest::keyClick(w, Qt::Key_Tab);
        EntregarTeclas();
        // Leaving the empty box with Tab writes 0 into it, and the result becomes 0 in the
        // smallest unit, pCi.
        QCOMPARE(caja("TextAct1")->text(), QStringLiteral("0"));
        QCOMPARE(resultado(), QStringLiteral("0 pCi"));
        QVERIFY(mensajes->mensajes().isEmpty());
    }

    void limiteDeLaActividad()
    {
        escribir("TextPeriodo", QStringLiteral("6"));
        QStringList mostrados;
        // Every change of the result label is recorded, which exposes the values the label takes
        // between keystrokes.
        connect(etiqueta("LabelAct2"), &Etiqueta::Change, this, [&] { mostrados.append(etiqueta("LabelAct2")->text()); });
        escribir("TextAct1", QStringLiteral("9999999"));
        QCOMPARE(mensajes->textos(), QStringList{Maximo});
        QCOMPARE(caja("TextAct1")->text(), QStringLiteral("999999"));
        // At 999999 mCi, one half-life gives about 500 Ci; the seventh nine briefly gives 5000
        // before the box returns to 999999 and 500.
        QCOMPARE(mostrados.mid(mostrados.size() - 3), (QStringList{QStringLiteral("500"), QStringLiteral("5000"), QStringLiteral("500")}));
        QCOMPARE(resultado(), QStringLiteral("500 Ci"));
    }

    void limiteDelPeriodo()
    {
        escribir("TextPeriodo", QStringLiteral("9999999"));
        QCOMPARE(mensajes->textos(), QStringList{Maximo});
        QCOMPARE(caja("TextPeriodo")->text(), QStringLiteral("999999"));
        // 10 mCi over 6 hours with a half-life of 999999 hours, never of 9999999.
        QCOMPARE(resultado(), QStringLiteral("10 mCi"));
        // One more appended nine gives a second message and leaves the box at 999999.
        escribir("TextPeriodo", QStringLiteral("9"), false);
        QCOMPARE(mensajes->textos().size(), 2);
        QCOMPARE(caja("TextPeriodo")->text(), QStringLiteral("999999"));
    }

    void unidadSinPeriodo()
    {
        // Changing the unit without a half-life neither computes a result nor warns.
        elegir("ComboUnidades", QStringLiteral("Bq"));
        QCOMPARE(resultado(), QStringLiteral(" "));
        QVERIFY(mensajes->mensajes().isEmpty());
    }

    void horaFinalVacia()
    {
        escribir("TextPeriodo", QStringLiteral("6"));
        // setText empties the end hour without typing, and the '8' then goes to the focused period
        // box, making it 68.
        caja("TextHora2")->setText(QString());
        QTest::keyClick(w, '8');
        EntregarTeclas();
        QCOMPARE(mensajes->textos(), QStringList{QStringLiteral("Introducir la hora")});
        QCOMPARE(QApplication::focusWidget(), caja("TextHora2"));
        // A half-life of 68 hours on the interval of the last complete run.
        QCOMPARE(resultado(), QStringLiteral("9,407 mCi"));
        // The interval keeps the 6 h from the last complete run: 10 × 2^(−6/68) ≈ 9.407.
        QCOMPARE(caja("Horas")->text(), QStringLiteral("6"));
    }

    void tiempoNoNumerico()
    {
        escribir("TextPeriodo", QStringLiteral("6"));
        // A lone comma is not a number, so the next recalculation, triggered by the period, fails
        // on the times.
        escribir("TextMin1", QStringLiteral(","));
        escribir("TextPeriodo", QStringLiteral("8"));
        QCOMPARE(mensajes->textos().last(), QStringLiteral("Revise los tiempos introducidos."));
        // This failure is shown as a Simple message, and the interval keeps its previous 6.
        QCOMPARE(mensajes->mensajes().last().tipo, TipoMensaje::Simple);
        QCOMPARE(caja("Horas")->text(), QStringLiteral("6"));
    }

    void minutoVacioAlSalir()
    {
        escribir("TextPeriodo", QStringLiteral("6"));
        escribir("TextMin2", QStringLiteral("30\b\b"));
        QTest::keyClick(w, Qt::Key_Tab);
        EntregarTeclas();
        // Emptying the minute and leaving with Tab writes 0, so the interval stays 6 h and the
        // result 5 mCi.
        QCOMPARE(caja("TextMin2")->text(), QStringLiteral("0"));
        QCOMPARE(resultado(), QStringLiteral("5 mCi"));
    }

    void horaDeLlegadaAlTeclear()
    {
        escribir("TextPeriodo", QStringLiteral("6"));
        escribir("TextHora2", QStringLiteral("24"));
        // End hour 24 against a start of 12 gives 12 h, two half-lives of 6 h: 10 / 4 = 2,5.
        QCOMPARE(caja("Horas")->text(), QStringLiteral("12"));
        QCOMPARE(resultado(), QStringLiteral("2,5 mCi"));
    }

    // Far before the start, the activity leaves the doubles: no result is shown.
    void desborde()
    {
        elegir("ComboRadionucl", QStringLiteral("O-15"));
        escribir("TextHora1", QStringLiteral("52"));
        escribir("TextHora2", QStringLiteral("12"));
        // Start hour 52 against end hour 12 gives an interval of −40 h, which with O-15's
        // half-life grows past the range of a double.
        QCOMPARE(caja("Horas")->text(), QStringLiteral("-40"));
        QCOMPARE(resultado(), QStringLiteral(" "));
        escribir("TextHora1", QStringLiteral("11"));
        QCOMPARE(resultado(), QStringLiteral("9,311 pCi"));
    }

    void flechas_data()
    {
        QTest::addColumn<QString>("boton");
        QTest::addColumn<bool>("arriba");
        // The expected strings hold the five box values in this order, separated by spaces.
        QTest::addColumn<QString>("antes"); // TextHora1 TextMin1 TextHora2 TextMin2 TextAct1
        QTest::addColumn<QString>("despues");
        QTest::addColumn<QStringList>("avisos");

        const QString base = QStringLiteral("12 5 18 5 50");
        // With no half-life set, any change that recalculates shows the missing-period message.
        const QStringList calcula{FaltaPeriodo};
        struct Fila { const char *boton; bool arriba; const char *despues; };
        const Fila filas[] = {
            {"UpDown1", true, "13 5 18 5 50"}, {"UpDown1", false, "11 5 18 5 50"},
            {"UpDown5", true, "12 5 19 5 50"}, {"UpDown5", false, "12 5 17 5 50"},
            {"UpDown2", true, "12 6 18 5 50"}, {"UpDown2", false, "12 4 18 5 50"},
            {"UpDown4", true, "12 5 18 6 50"}, {"UpDown4", false, "12 5 18 4 50"},
            {"UpDown6", true, "12 15 18 5 50"}, {"UpDown6", false, "11 55 18 5 50"},
            {"UpDown9", true, "12 5 18 15 50"}, {"UpDown9", false, "12 5 17 55 50"},
            {"UpDown3", true, "12 5 18 5 51"}, {"UpDown3", false, "12 5 18 5 49"},
            {"UpDown8", true, "12 5 18 5 60"}, {"UpDown8", false, "12 5 18 5 40"},
            {"UpDown7", true, "12 5 18 5 150"},
        };
        for (const Fila &fila : filas) {
            QTest::addRow("%s %s", fila.boton, fila.arriba ? "arriba" : "abajo")
                << fila.boton << fila.arriba << base << fila.despues << calcula;
        }
        QTest::newRow("UpDown7 abajo sin cambio") << "UpDown7" << false << base << base << QStringList();
        // 0:00 minus one minute has no hour to borrow from, so nothing changes and nothing is
        // shown.
        QTest::newRow("sin hora que prestar") << "UpDown2" << false << "0 0 18 5 50" << "0 0 18 5 50" << QStringList();
        QTest::newRow("hora vacía") << "UpDown5" << true << "12 5  5 50" << "12 5 1 5 50" << calcula;
        // 23:59 plus one minute carries to 24:00, not to 0.
        QTest::newRow("lleva a 24") << "UpDown2" << true << "23 59 18 5 50" << "24 0 18 5 50" << calcula;
        // The message, and the sent Backspace finds the button, not the box.
        QTest::newRow("techo") << "UpDown3" << true << "12 5 18 5 999999" << "12 5 18 5 999999" << QStringList{Maximo};
        // Fractions stay within 0 and the ceiling.
        QTest::newRow("techo con fracción") << "UpDown3" << true << "12 5 18 5 999998,5" << "12 5 18 5 999998,5" << QStringList{Maximo};
        QTest::newRow("bajo cero con fracción") << "UpDown3" << false << "12 5 18 5 0,5" << "12 5 18 5 0,5" << QStringList();
        // 10,5 − 10 = 0,5 is allowed, while 0,5 − 1 above is refused.
        QTest::newRow("fracción baja a cero") << "UpDown8" << false << "12 5 18 5 10,5" << "12 5 18 5 0,5" << calcula;
    }

    void flechas()
    {
        QFETCH(QString, boton);
        QFETCH(bool, arriba);
        QFETCH(QString, antes);
        const char *cajas[] = {"TextHora1", "TextMin1", "TextHora2", "TextMin2", "TextAct1"};
        const QStringList valores = antes.split(QLatin1Char(' '));
        // The boxes are filled with setText before the focus is placed in the activity box, which
        // the ceiling rows rely on.
        for (int i = 0; i < 5; ++i)
            caja(cajas[i])->setText(valores.at(i));
        caja("TextAct1")->setFocus();
        flecha(boton.toUtf8().constData(), arriba);
        EntregarTeclas();
        QStringList despues;
        for (const char *nombre : cajas)
            despues.append(caja(nombre)->text());
        QTEST(despues.join(QLatin1Char(' ')), "despues");
        QTEST(mensajes->textos(), "avisos");
    }

    void periodosDeLaLista_data()
    {
        QTest::addColumn<QString>("radionuclido");
        QTest::addColumn<QString>("periodo");
        QTest::addColumn<QString>("resultado");
        QTest::newRow("Ag-111") << "Ag-111" << "7,5 días" << "9,772 mCi";
        // A 433-year half-life over 6 h rounds back to 10 mCi; Ag-111's 7,5 days gives 10 ×
        // 2^(−6/180) ≈ 9.772.
        QTest::newRow("Am-241") << "Am-241" << "433 años" << "10 mCi";
    }

    void periodosDeLaLista()
    {
        QFETCH(QString, radionuclido);
        elegir("ComboRadionucl", radionuclido);
        QTEST(caja("TextPeriodo")->text() + QLatin1Char(' ') + combo("ComboTiempo")->text(), "periodo");
        QTEST(resultado(), "resultado");
    }

    // Both dates come from one reading of the clock, however far it has moved.
    void unaLecturaDelReloj()
    {
        FormDecay::Descargar();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        int lecturas = 0;
        // Every reading returns a moment one millisecond later, so a second reading would be
        // detected both by the counter and by unequal pickers.
        PonerReloj([&lecturas] { return Momento.addMSecs(++lecturas); });
        f = FormDecay::Mostrar();
        QCOMPARE(lecturas, 1);
        QCOMPARE(control<SelectorFecha>("DTPicker2")->value(), control<SelectorFecha>("DTPicker1")->value());

        PonerReloj({});
        // The forty reopenings repeat the check that the interval computes to exactly 6 h from the
        // two default times.
        for (int i = 0; i < 40; ++i) {
            FormDecay::Descargar();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            f = FormDecay::Mostrar();
            caja("TextPeriodo")->setText(QStringLiteral("6"));
            f->Intervalo();
            QCOMPARE(caja("Horas")->text(), QStringLiteral("6"));
        }
        // The fixed clock is restored, and w is refreshed because f was replaced.
        PonerReloj([] { return Momento; });
        QVERIFY(QTest::qWaitForWindowExposed(f));
        w = f->windowHandle();
    }

    void flechaRecalcula()
    {
        elegir("ComboRadionucl", QStringLiteral("Tc-99m"));
        flecha("UpDown8", true);
        QCOMPARE(caja("TextAct1")->text(), QStringLiteral("20"));
        // 20 mCi is twice 10, so the result doubles to 10,023.
        QCOMPARE(resultado(), QStringLiteral("10,023 mCi"));
        flecha("UpDown4", false);
        // One minute down from 18:00 borrows an hour, giving 17:59 and an interval of 5 h 59 min.
        QCOMPARE(caja("TextMin2")->text(), QStringLiteral("59"));
        QCOMPARE(caja("TextHora2")->text(), QStringLiteral("17"));
        QCOMPARE(etiqueta("LabelMin")->text(), QStringLiteral("59"));
        QCOMPARE(etiqueta("Label45")->text(), QStringLiteral("min"));
    }

    void ayuda()
    {
        auto *panel = control<RichTextBox>("RichTextBox1");
        QVERIFY(panel->isHidden());
        QVERIFY(panel->texto().contains(QStringLiteral("semidesintegración")));
        // Besides the word, the help text must contain the Greek small letter lambda.
        QVERIFY(panel->texto().contains(QChar(0x3BB)));
        auto *boton = control<Boton>("Información");
        // The information button toggles the panel: the first click shows it and the second hides
        // it.
        QTest::mouseClick(boton, Qt::LeftButton);
        QVERIFY(panel->isVisible());
        QTest::mouseClick(boton, Qt::LeftButton);
        QVERIFY(panel->isHidden());
    }

    // With real boxes: every key over the ceiling gives one message, and the Backspace sent
    // after it, once the box is closed, takes the box back to 999999.
    void techoConMensajeReal_data()
    {
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<int>("respuesta");
        QTest::addColumn<QString>("resultado");
        QTest::newRow("actividad, Intro") << "TextAct1" << int(Qt::Key_Return) << "500 Ci";
        QTest::newRow("actividad, Esc") << "TextAct1" << int(Qt::Key_Escape) << "500 Ci";
        QTest::newRow("periodo, espacio") << "TextPeriodo" << int(Qt::Key_Space) << "10 mCi";
    }

    void techoConMensajeReal()
    {
        QFETCH(QString, nombre);
        QFETCH(int, respuesta);
        mensajes.reset();
        ContestadorMensajes contestador{Qt::Key(respuesta)};
        escribir("TextPeriodo", QStringLiteral("6"));
        const QByteArray caja = nombre.toUtf8();
        escribir(caja.constData(), QStringLiteral("9999999"));
        // Only one Error message is expected for the seventh nine, whatever key answers the
        // message box.
        QCOMPARE(contestador.mensajes(), (QList<RegistroMensajes::Mensaje>{{TipoMensaje::Error, Maximo}}));
        QCOMPARE(this->caja(caja.constData())->text(), QStringLiteral("999999"));
        QTEST(resultado(), "resultado");
        QCOMPARE(QApplication::focusWidget(), this->caja(caja.constData()));
        // Three more nines: three messages, and the box keeps 999999.
        escribir(caja.constData(), QStringLiteral("999"), false);
        // Four messages in all: the first nine over the ceiling plus the three appended ones.
        QCOMPARE(contestador.textos(), QStringList(4, Maximo));
        QCOMPARE(this->caja(caja.constData())->text(), QStringLiteral("999999"));
        QTEST(resultado(), "resultado");
    }

    // An up arrow at the ceiling: one message; the Backspace sent after it reaches the
    // button, which took the focus, so the box keeps its value.
    void flechaEnElTechoConMensajeReal()
    {
        mensajes.reset();
        ContestadorMensajes contestador;
        escribir("TextPeriodo", QStringLiteral("6"));
        escribir("TextAct1", QStringLiteral("999999"));
        flecha("UpDown3", true);
        EntregarTeclas();
        QCOMPARE(contestador.mensajes(), (QList<RegistroMensajes::Mensaje>{{TipoMensaje::Error, Maximo}}));
        QCOMPARE(caja("TextAct1")->text(), QStringLiteral("999999"));
        QCOMPARE(resultado(), QStringLiteral("500 Ci"));
        QCOMPARE(QApplication::focusWidget(), control<BotonesArribaAbajo>("UpDown3")->arriba());
    }

    // Typed as a user types, the event loop delivering the Backspace; Enter's release, which
    // lands in the box after the box has closed, shows no second message.
    void techoAlTeclear()
    {
        mensajes.reset();
        // The answerer presses Return only; the test releases the key itself so that the release
        // lands in the box.
        ContestadorMensajes contestador(Qt::Key_Return, ContestadorMensajes::SoloPulsacion);
        escribir("TextPeriodo", QStringLiteral("6"));
        escribir("TextAct1", QStringLiteral("999999"));
        QTest::keyClick(w, '9');
        QTest::keyRelease(w, Qt::Key_Return);
        // QTRY_COMPARE lets the event loop deliver the Backspace, and the following wait gives any
        // second message time to appear before counting.
        QTRY_COMPARE(caja("TextAct1")->text(), QStringLiteral("999999"));
        QTest::qWait(50);
        QCOMPARE(contestador.textos(), QStringList{Maximo});
        QCOMPARE(resultado(), QStringLiteral("500 Ci"));
        QCOMPARE(QApplication::focusWidget(), caja("TextAct1"));
    }

    // Closing the window with a value over the ceiling in the box shows nothing.
    void cerrarSobreElTecho()
    {
        mensajes.reset();
        ContestadorMensajes contestador;
        caja("TextAct1")->setText(QStringLiteral("9999999"));
        caja("TextAct1")->setFocus();
        // The Backspace is sent while the box holds a value over the ceiling, and the form is
        // unloaded right after it.
        EnviarTecla(TeclaRetroceso);
        f->descargar();
        // The Alt+F4 release and the flushed deletion follow the closing, and the wait leaves room
        // for any late message.
        QTest::keyRelease(caja("TextAct1"), Qt::Key_F4, Qt::AltModifier);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QTest::qWait(50);
        QCOMPARE(contestador.textos(), QStringList());
    }

    void reabrir()
    {
        escribir("TextPeriodo", QStringLiteral("6"));
        FormDecay::Descargar();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        f = FormDecay::Mostrar();
        QVERIFY(QTest::qWaitForWindowExposed(f));
        // A reopened form does not keep the period typed before unloading, and it shows no result.
        QCOMPARE(caja("TextPeriodo")->text(), QString());
        QCOMPARE(resultado(), QStringLiteral(" "));
    }
};

// The widgets need a full QApplication, unlike the appless conversion test.
QTEST_MAIN(TestDecay)
#include "test_decay.moc"

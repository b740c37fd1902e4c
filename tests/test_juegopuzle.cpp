/*
 * Tests the puzzle game's logic and board data without a GUI. It covers RepartirOrden's shuffled
 * order, the seeded uniform generator, the stopwatch, the word for misses, and the two board
 * designs of 109 and 75 elements with their cells and header labels. RepartirOrden takes its
 * random draws from a callable, so tests feed it either the real generator or a scripted list. The
 * board checks find cells by symbol and labels by name through the two helpers below.
 */
#include <QSet>
#include <QTest>

#include <algorithm>
#include <numeric>

#include "chem/Calculos.h"
#include "puzzles/JuegoPuzle.h"
#include "puzzles/TableroPuzle.h"

using Orden = std::vector<int16_t>;

namespace {

// Linear scan that returns a pointer into d.celdas for the first cell with that symbol, or nullptr
// when none matches; RotuloDe does the same for labels.
const CeldaPuzle *CeldaDe(const DisenoPuzle &d, const QString &simbolo)
{
    for (const CeldaPuzle &c : d.celdas)
        if (c.simbolo == simbolo)
            return &c;
    return nullptr;
}

const RotuloPuzle *RotuloDe(const DisenoPuzle &d, const QString &nombre)
{
    for (const RotuloPuzle &r : d.rotulos)
        if (r.nombre == nombre)
            return &r;
    return nullptr;
}

} // namespace

class TestJuegoPuzle : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void repartoEsPermutacion_data()
    {
        QTest::addColumn<int>("numero");
        QTest::addColumn<uint>("semilla");
        // Each seed is tried on both board sizes; the extra rows cover a deal of one element and
        // an empty deal.
        for (uint semilla : {0u, 1u, 37800000u, 86399999u}) {
            QTest::addRow("109, semilla %u", semilla) << 109 << semilla;
            QTest::addRow("75, semilla %u", semilla) << 75 << semilla;
        }
        QTest::newRow("uno") << 1 << 5u;
        QTest::newRow("ninguno") << 0 << 5u;
    }
    void repartoEsPermutacion()
    {
        QFETCH(int, numero);
        QFETCH(uint, semilla);
        GeneradorUniforme generador;
        generador.sembrar(semilla);
        // The result has numero+1 entries: slot 0 is always 0, and slots 1..numero must hold each
        // of 1..numero once. Sorting from index 1 and comparing with 0..numero checks both rules.
        // With numero 0 the result is just {0}.
        Orden orden = RepartirOrden(numero, [&] { return generador.siguiente(); });
        QCOMPARE(int(orden.size()), numero + 1);
        QCOMPARE(orden[0], int16_t(0));
        std::sort(orden.begin() + 1, orden.end());
        Orden esperado(size_t(numero) + 1);
        std::iota(esperado.begin(), esperado.end(), int16_t(0));
        QCOMPARE(orden, esperado);
    }

    // Draws of 0 and draws equal to a settled slot are drawn again.
    void repartoVuelveASortear_data()
    {
        QTest::addColumn<int>("numero");
        QTest::addColumn<QList<float>>("sorteos");
        QTest::addColumn<Orden>("esperado");
        // The rows match slot = draw × (numero+1), truncated. With numero 3: 0.1 gives 0 and is
        // redrawn, 0.6 gives 2, the second 0.6 repeats 2 and is redrawn, 0.9 gives 3 and 0.3 gives
        // 1. Five draws fill three slots.
        QTest::newRow("cero y repetido") << 3 << QList<float>{0.1f, 0.6f, 0.6f, 0.9f, 0.3f} << Orden{0, 2, 3, 1};
        QTest::newRow("sin repeticiones") << 3 << QList<float>{0.25f, 0.5f, 0.75f} << Orden{0, 1, 2, 3};
        // 0.99999994 is the largest float below 1. Times 3 it must still truncate to 2, not to the
        // out-of-range 3.
        QTest::newRow("casi uno") << 2 << QList<float>{0.99999994f, 0.0f, 0.4f} << Orden{0, 2, 1};
    }
    void repartoVuelveASortear()
    {
        QFETCH(int, numero);
        QFETCH(QList<float>, sorteos);
        QFETCH(Orden, esperado);
        int usados = 0;
        // Past the end of the scripted list, value() returns 0.5, so an extra draw does not crash
        // but shows up in the usados count below.
        const Orden orden = RepartirOrden(numero, [&] { return sorteos.value(usados++, 0.5f); });
        QCOMPARE(orden, esperado);
        QCOMPARE(usados, int(sorteos.size()));
    }

    void generadorEntreCeroYUno()
    {
        GeneradorUniforme a, b;
        a.sembrar(42);
        b.sembrar(42);
        for (int i = 0; i < 10000; ++i) {
            const float r = a.siguiente();
            // Both generators share seed 42, so they must give the same sequence, with every value
            // in [0, 1).
            QVERIFY(r >= 0.0f && r < 1.0f);
            QCOMPARE(b.siguiente(), r);
        }
    }

    void cronometro_data()
    {
        QTest::addColumn<int>("ticks");
        QTest::addColumn<int>("minutos");
        QTest::addColumn<int>("segundos");
        QTest::newRow("0") << 0 << 0 << 0;
        QTest::newRow("1") << 1 << 0 << 1;
        QTest::newRow("59") << 59 << 0 << 59;
        // 60 seconds roll over into one minute. Minutes do not wrap, so an hour of ticks reads 60
        // minutes and 0 seconds.
        QTest::newRow("60") << 60 << 1 << 0;
        QTest::newRow("61") << 61 << 1 << 1;
        QTest::newRow("una hora") << 3600 << 60 << 0;
    }
    void cronometro()
    {
        QFETCH(int, ticks);
        QFETCH(int, minutos);
        QFETCH(int, segundos);
        int16_t m = 0, s = 0;
        for (int i = 0; i < ticks; ++i)
            AvanzarCronometro(m, s);
        QCOMPARE(int(m), minutos);
        QCOMPARE(int(s), segundos);
    }

    void palabraFallos()
    {
        // Singular only for exactly 1; 0 takes the plural.
        QCOMPARE(PalabraFallos(0), QStringLiteral("fallos"));
        QCOMPARE(PalabraFallos(1), QStringLiteral("fallo"));
        QCOMPARE(PalabraFallos(2), QStringLiteral("fallos"));
    }

    void simbolosDeLosTableros()
    {
        QStringList todos;
        // The 109 board must show the symbol of every atomic number from 1 to 109.
        for (int32_t z = 1; z <= 109; ++z)
            todos.append(Calculos::SimboloElemento(z));
        QStringList del75;
        // The 75 board maps its positions 1..75 to atomic numbers and then to symbols; the set
        // size below proves the 75 symbols are distinct.
        for (int32_t i = 1; i <= 75; ++i)
            del75.append(Calculos::SimboloPuzle75(Calculos::NumeroAtomicoPuzle75(i)));
        QCOMPARE(QSet<QString>(del75.begin(), del75.end()).size(), 75);

        for (const auto &[diseno, simbolos] : {std::pair{&DisenoPuzle109(), todos}, std::pair{&DisenoPuzle75(), del75}}) {
            QStringList captions, nombres;
            for (const CeldaPuzle &c : diseno->celdas) {
                captions.append(c.simbolo);
                nombres.append(c.nombre);
            }
            // For each board: one cell per element, cell symbols equal to the expected symbols as
            // a set, and distinct cell names, even where a name differs from its symbol, as "Yodo"
            // does for I.
            QCOMPARE(int(diseno->celdas.size()), diseno->elementos);
            QCOMPARE(QSet<QString>(captions.begin(), captions.end()), QSet<QString>(simbolos.begin(), simbolos.end()));
            QCOMPARE(QSet<QString>(nombres.begin(), nombres.end()).size(), diseno->elementos);
        }
        // Ce and Th, present on the 109 board, must be absent from the 75 board.
        QVERIFY(!CeldaDe(DisenoPuzle75(), QStringLiteral("Ce")));
        QVERIFY(!CeldaDe(DisenoPuzle75(), QStringLiteral("Th")));
    }

    void celdas_data()
    {
        QTest::addColumn<int>("tablero");
        QTest::addColumn<QString>("simbolo");
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<int>("izquierda");
        QTest::addColumn<int>("arriba");
        QTest::addColumn<int>("izquierdaSimbolo");
        QTest::addColumn<QColor>("color");
        // One colour per constant name: gas, liquid, synthetic and solid.
        const QColor gas(128, 0, 0), liquido(0, 0, 128), sintetico(64, 64, 64), solido(0, 0, 0);
        // The symbol label shares the cover's top edge. Its left edge sits either 15 units to the
        // right, as for Mn at 4080 and 4095, or on the cover's edge, as for H and Pb.
        QTest::newRow("109 H") << 109 << "H" << "H" << 480 << 1320 << 480 << gas;
        QTest::newRow("109 Be") << 109 << "Be" << "Be" << 1095 << 1800 << 1095 << solido;
        QTest::newRow("109 Ra") << 109 << "Ra" << "Ra" << 1095 << 4200 << 1095 << solido;
        QTest::newRow("109 Mn") << 109 << "Mn" << "Mn" << 4080 << 2760 << 4095 << sintetico;
        QTest::newRow("109 Fe") << 109 << "Fe" << "Fe" << 4680 << 2760 << 4695 << solido;
        QTest::newRow("109 Y") << 109 << "Y" << "TY" << 1680 << 3240 << 1695 << solido;
        QTest::newRow("109 I") << 109 << "I" << "Yodo" << 10080 << 3240 << 10095 << solido;
        QTest::newRow("109 Hg") << 109 << "Hg" << "Hg" << 7080 << 3720 << 7095 << liquido;
        QTest::newRow("109 Pb") << 109 << "Pb" << "Pb" << 8280 << 3720 << 8280 << solido;
        QTest::newRow("109 Mt") << 109 << "Mt" << "Mt" << 5280 << 4200 << 5295 << sintetico;
        QTest::newRow("109 Ce") << 109 << "Ce" << "Ce" << 480 << 5160 << 495 << solido;
        QTest::newRow("109 Tb") << 109 << "Tb" << "TTb" << 4680 << 5160 << 4695 << solido;
        QTest::newRow("109 Th") << 109 << "Th" << "TTh" << 480 << 6000 << 495 << solido;
        QTest::newRow("109 Lr") << 109 << "Lr" << "Lr" << 8280 << 6000 << 8295 << sintetico;
        QTest::newRow("75 H") << 75 << "H" << "H" << 480 << 2250 << 480 << gas;
        QTest::newRow("75 Be") << 75 << "Be" << "Be" << 1080 << 2730 << 1095 << solido;
        QTest::newRow("75 Tc") << 75 << "Tc" << "Tc" << 4080 << 4170 << 4095 << sintetico;
        QTest::newRow("75 Hf") << 75 << "Hf" << "Hf" << 2280 << 4650 << 2295 << solido;
        QTest::newRow("75 Tl") << 75 << "Tl" << "TTl" << 7680 << 4650 << 7695 << solido;
        QTest::newRow("75 Pb") << 75 << "Pb" << "Pb" << 8280 << 4650 << 8280 << solido;
        QTest::newRow("75 Rn") << 75 << "Rn" << "Rn" << 10680 << 4650 << 10695 << gas;
        QTest::newRow("75 Ac") << 75 << "Ac" << "Ac" << 1680 << 5130 << 1695 << solido;
    }
    void celdas()
    {
        QFETCH(int, tablero);
        QFETCH(QString, simbolo);
        QFETCH(QString, nombre);
        QFETCH(int, izquierda);
        QFETCH(int, arriba);
        QFETCH(int, izquierdaSimbolo);
        QFETCH(QColor, color);
        const CeldaPuzle *c = CeldaDe(tablero == 109 ? DisenoPuzle109() : DisenoPuzle75(), simbolo);
        QVERIFY(c);
        QCOMPARE(c->nombre, nombre);
        QCOMPARE(c->cubierta.izquierda, izquierda);
        QCOMPARE(c->cubierta.arriba, arriba);
        QCOMPARE(c->etiqueta.izquierda, izquierdaSimbolo);
        QCOMPARE(c->etiqueta.arriba, arriba);
        // Width and height are packed as width×1000+height so one comparison checks both: 615 by
        // 465 gives 615465.
        QCOMPARE(c->cubierta.ancho * 1000 + c->cubierta.alto, 615465);
        QCOMPARE(c->etiqueta.ancho * 1000 + c->etiqueta.alto, 615465);
        QCOMPARE(c->color, color);
    }

    void cabeceras_data()
    {
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("izquierda");
        QTest::addColumn<int>("arriba109");
        QTest::addColumn<int>("arriba75");
        // Each label has the same left edge on both boards. In these rows the 75 board's top is
        // always 930 lower, for example 840 becomes 1770.
        QTest::newRow("grupo 1") << "Label5" << "1  IA" << 600 << 840 << 1770;
        QTest::newRow("grupo 2") << "Label6" << "2 IIA" << 1200 << 1320 << 2250;
        QTest::newRow("grupo 7") << "Label11" << "7 VIIB" << 4200 << 2280 << 3210;
        QTest::newRow("corchete") << "Label12" << "[____VIIIB____]" << 4800 << 2520 << 3450;
        QTest::newRow("grupo 16") << "Label2" << "16 VIA" << 9600 << 1320 << 2250;
        QTest::newRow("grupo 18") << "Label20" << "18 VIIIA" << 10680 << 840 << 1770;
    }
    void cabeceras()
    {
        QFETCH(QString, nombre);
        QFETCH(QString, texto);
        QFETCH(int, izquierda);
        QFETCH(int, arriba109);
        QFETCH(int, arriba75);
        // Each row is checked against both designs, each paired with its own expected top.
        for (const auto &[diseno, arriba] : {std::pair{&DisenoPuzle109(), arriba109}, std::pair{&DisenoPuzle75(), arriba75}}) {
            const RotuloPuzle *r = RotuloDe(*diseno, nombre);
            QVERIFY(r);
            QCOMPARE(r->texto, texto);
            QCOMPARE(r->sitio.izquierda, izquierda);
            QCOMPARE(r->sitio.arriba, arriba);
        }
        // The 109 board has 21 labels and the 75 board has 19.
        QCOMPARE(int(DisenoPuzle109().rotulos.size()), 21);
        QCOMPARE(int(DisenoPuzle75().rotulos.size()), 19);
    }
};

// Runs without a GUI application, since nothing here creates widgets.
QTEST_GUILESS_MAIN(TestJuegoPuzle)
#include "test_juegopuzle.moc"

#pragma once

#include "chem/Aviso.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

// The decay calculator's arithmetic on the texts of its boxes: the interval between two
// dates and times, the decay law with its unit scaling, and the step buttons.
namespace CalculoDecay {

// A radionuclide of the built-in table: the half-life as shown (text and time unit) and
// the hours that the decay law uses.
struct Radionuclido
{
    const char *nombre;
    const char *periodo;
    const char *unidad;
    double horas;
};

// The 48 list items, in their order.
QStringList ListaRadionuclidos();
// The table entry of a name, compared exactly; nullptr for any other text.
const Radionuclido *BuscarRadionuclido(const QString &nombre);

QStringList UnidadesActividad(); // "mCi" … "Bq", by list index
QStringList UnidadesTiempo();    // "min.", "horas", "días", "años"

// A picker value as a count of days (the time of day as a fraction), for subtracting.
double DiasDeFecha(const QDateTime &valor);

struct EntradaIntervalo
{
    QDateTime fecha1, fecha2;
    QString hora1, minuto1, hora2, minuto2;
};

struct ResultadoIntervalo
{
    enum class Fin {
        FaltaHora1,       // "Introducir la hora", focus to the start hour
        FaltaHora2,       // the same for the end hour
        TiemposNoValidos, // "Revise los tiempos introducidos."
        FueraDeRango,     // whole minutes beyond a 32-bit integer
        Completo,
    };
    Fin fin = Fin::Completo;
    Fallo fallo; // for the four ends other than Completo
    // The minute texts after an empty one has become "0"; empty before the third check.
    QString minuto1, minuto2;
    int32_t dias = 0, horas = 0, minutos = 0;
    QString horasTexto; // the interval in hours, for the decay law
};

ResultadoIntervalo CalcularIntervalo(const EntradaIntervalo &entrada);

struct EntradaDecay
{
    QString periodo;      // half-life text
    QString tiempo;       // its time unit
    QString unidades;     // activity unit text
    int indiceUnidades;   // and its list index
    QString horas;        // the interval in hours
    QString actividad;    // initial activity
    QString radionuclido; // text of the radionuclide list
};

struct ResultadoDecay
{
    enum class Fin {
        Vaciar,        // result and unit emptied, no message
        FaltaTiempo,   // no half-life unit
        FaltaUnidades, // no activity unit
        FaltaPeriodo,  // neither radionuclide nor half-life
        Actividad,
    };
    Fin fin = Fin::Vaciar;
    Fallo fallo; // for FaltaTiempo, FaltaUnidades and FaltaPeriodo
    // The table entry found: its half-life text and unit go into their boxes.
    const Radionuclido *radionuclido = nullptr;
    QString actividad;
    // The unit to show; none when no list unit is chosen (the shown one stays).
    std::optional<QString> unidad;
};

ResultadoDecay CalcularDecay(const EntradaDecay &entrada);

// A = exp(t x (-0.69314718) / T) x A0, t and T in hours.
double LeyDecay(double t, double periodoHoras, double actividadInicial);

// The typed half-life v in hours, by its unit text.
double PeriodoEnHoras(double v, const QString &unidad);

struct Escalado
{
    QString texto;
    std::optional<QString> unidad;
};

// The activity text scaled to a readable unit of the family of list unit `indice`
// (unscaled, and no unit, for an index outside the list).
Escalado EscalarActividad(const QString &texto, int indice);

// The step buttons. Each gives the new texts of its boxes, or nothing to write.
QString PasoHora(const QString &hora, bool subir);

struct PasoMinuto
{
    QString minuto;
    std::optional<QString> hora;
};
std::optional<PasoMinuto> PasarMinuto(const QString &minuto, const QString &hora, int paso, bool subir);

struct PasoActividad
{
    enum class Tipo { Nada, Escribir, Maximo };
    Tipo tipo = Tipo::Nada;
    QString texto;
    Aviso aviso; // Maximo: the message, then a Backspace undoes the last key
};
PasoActividad PasarActividad(const QString &actividad, int paso, bool subir);

// The limit of the activity and half-life boxes.
constexpr double ValorMaximo = 999999;

// A numeric text above the limit gives "Valor máximo 999999."; the window then sends a
// Backspace to the box.
Aviso ComprobarMaximo(const QString &texto);

} // namespace CalculoDecay

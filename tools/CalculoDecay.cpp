/*
 * Turns the decay window's box texts into results, using a static table of radionuclides with
 * their half-lives in hours, rows of unit-scaling rules and pure functions that validate texts and
 * compute. CalcularIntervalo gives the time between the two date-and-time entries, both as days,
 * hours and minutes and as a text in hours. CalcularDecay reads that hours text and takes the
 * half-life from the table, or else from the typed value and its unit. It applies the decay law
 * and scales the result through EscalarActividad. The step functions compute the next texts of the
 * hour, minute and activity boxes without touching any control, and nothing here holds state
 * beyond the constant tables.
 */
#include "tools/CalculoDecay.h"

#include "chem/Calculos.h"
#include "chem/TextoNumerico.h"

#include <cmath>
#include <iterator>
#include <limits>

namespace CalculoDecay {

namespace {

using TextoNumerico::Escribir;
using TextoNumerico::EsNumerico;
using TextoNumerico::Leer;

// Kr-81m, the one list item of a half-life in seconds (13,1 s), is given in minutes.
const Radionuclido Tabla[] = {
    {"Ac-227", "22", "años", 192720},      {"Ag-111", "7,5", "días", 180},
    {"Am-241", "433", "años", 3793080},    {"Au-198", "64,68", "horas", 64.68},
    {"Ba-131", "12", "días", 288},         {"Ba-133", "10,8", "años", 94608},
    {"C-11", "20,3", "min.", 0.33833},     {"C-14", "5730", "años", 50194800},
    {"Ca-45", "163", "días", 3912},        {"Ca-47", "4,54", "días", 108.97},
    {"Co-57", "270", "días", 6480},        {"Co-58", "71,3", "días", 1711.2},
    {"Co-60", "5,272", "años", 46182.72},  {"Cr-51", "27,7", "días", 664.8},
    {"Cs-137", "30", "años", 262800},      {"F-18", "109,6", "min.", 1.826667},
    {"Fe-52", "8,3", "horas", 8.3},        {"Fe-59", "44,6", "días", 1070.4},
    {"Ga-67", "78,26", "horas", 78.26},    {"Gd-153", "241,6", "días", 5798.4},
    {"H-3", "12,35", "años", 108186},      {"Hg-197", "65", "horas", 65},
    {"Hg-203", "46,6", "días", 1118.4},    {"I-123", "13,2", "horas", 13.2},
    {"I-125", "60", "días", 1440},         {"I-131", "8,04", "días", 192.96},
    {"In-111", "67,4", "horas", 67.4},     {"In-113m", "99,4", "min.", 1.656667},
    {"Kr-81m", "0,218", "min.", 0.003639}, {"Kr-85", "10,73", "años", 93994.8},
    {"Mo-99", "66,2", "horas", 66.2},      {"N-13", "9,9", "min.", 0.165},
    {"O-15", "2", "min.", 0.033333},       {"P-32", "14,26", "días", 343.2},
    {"Rb-81", "4,58", "horas", 4.583333},  {"Re-186", "88,32", "horas", 88.32},
    {"Sb-124", "60,2", "días", 1444.8},    {"Se-75", "120,4", "días", 2889.6},
    {"Sm-153", "47", "horas", 47},         {"Sn-113", "115,1", "días", 2762.4},
    {"Sr-85", "64,9", "días", 1557.6},     {"Sr-89", "50,5", "días", 1212},
    {"Sr-90", "28,5", "años", 249660},     {"Tc-99m", "6,02", "horas", 6.02},
    {"Tl-201", "73,1", "horas", 73.1},     {"Xe-127", "36,32", "días", 871.68},
    {"Xe-133", "5,25", "días", 126},       {"Y-88", "106,6", "días", 2558.4},
    {"Y-90", "64", "horas", 64},
};

// Kr-85 is in the table but not in the list: it is found only when typed.
const char SoloTecleado[] = "Kr-85";

// The test a Regla applies to the value, read by Cumple; Siempre makes a rule the catch-all at the
// end of a row.
enum class Condicion { Mayor, Menor, AlMenosUno, Siempre };
// What a matching Regla does to the value: Dividir and Multiplicar use factor, and Igual hands
// back the incoming text unchanged.
enum class Operacion { Dividir, Multiplicar, Igual };

// One step of a unit scale: if condicion holds for the value (with limite), operacion with factor
// gives the number to show in unidad.
struct Regla
{
    Condicion condicion;
    double limite;
    Operacion operacion;
    double factor;
    // Null only in the value-initialized padding of a short row; EscalarActividad skips such
    // slots.
    const char *unidad;
};

// Every row of Escalas has this many slots, so a row written with five rules gets a sixth whose
// numbers are zero and whose unidad is null.
constexpr int ReglasPorUnidad = 6;
using Reglas = Regla[ReglasPorUnidad];

// Keeps the value as typed (factor 1, Igual) when it is at least 1, in the row's own unit.
constexpr Regla Uno(const char *unidad) { return {Condicion::AlMenosUno, 1, Operacion::Igual, 1, unidad}; }
// Divides by its own limit: Mayor(1e3, "Ci") turns 2500 into 2.5 in Ci.
constexpr Regla Mayor(double limite, const char *unidad) { return {Condicion::Mayor, limite, Operacion::Dividir, limite, unidad}; }
// Multiplies by a factor given apart from the limit: Menor(1e-3, 1e6, "nCi") turns 0.0005 into
// 500.
constexpr Regla Menor(double limite, double factor, const char *unidad) { return {Condicion::Menor, limite, Operacion::Multiplicar, factor, unidad}; }
// Always matches and multiplies by 1000, into the next smaller unit of the row.
constexpr Regla Resto(const char *unidad) { return {Condicion::Siempre, 0, Operacion::Multiplicar, 1e3, unidad}; }

// Tried in order, the first that holds is applied; a short row ends with its last rule.
const Reglas Escalas[] = {
    {Mayor(1e3, "Ci"), Menor(1e-6, 1e9, "pCi"), Menor(1e-3, 1e6, "nCi"), Uno("mCi"), Resto("uCi")},
    {Mayor(1e3, "kCi"), Menor(1e-9, 1e12, "pCi"), Menor(1e-6, 1e9, "nCi"), Menor(1e-3, 1e6, "uCi"), Uno("Ci"), Resto("mCi")},
    {Mayor(1e6, "Ci"), Mayor(1e3, "mCi"), Menor(1e-3, 1e6, "pCi"), Uno("uCi"), Resto("nCi")},
    {Mayor(1e9, "Ci"), Mayor(1e6, "mCi"), Mayor(1e3, "uCi"), Uno("nCi"), Resto("pCi")},
    {Mayor(1e3, "TBq"), Menor(1e-9, 1e12, "mBq"), Menor(1e-6, 1e9, "Bq"), Menor(1e-3, 1e6, "kBq"), Uno("GBq"), Resto("MBq")},
    {Mayor(1e6, "TBq"), Mayor(1e3, "GBq"), Menor(1e-6, 1e9, "mBq"), Menor(1e-3, 1e6, "Bq"), Uno("MBq"), Resto("kBq")},
    {Mayor(1e9, "TBq"), Mayor(1e6, "GBq"), Mayor(1e3, "MBq"), Menor(1e-3, 1e6, "mBq"), Uno("kBq"), Resto("Bq")},
    {Mayor(1e12, "TBq"), Mayor(1e9, "GBq"), Mayor(1e6, "MBq"), Mayor(1e3, "kBq"), Uno("Bq"), Resto("mBq")},
};

// AlMenosUno ignores limite; the final return is reached only for a value outside the enum.
bool Cumple(const Regla &regla, double v)
{
    switch (regla.condicion) {
    case Condicion::Mayor: return v > regla.limite;
    case Condicion::Menor: return v < regla.limite;
    case Condicion::AlMenosUno: return v >= 1;
    case Condicion::Siempre: return true;
    }
    return false;
}

// Shared by PasarActividad and ComprobarMaximo, so typing and stepping show the same message.
const Aviso AvisoValorMaximo{TipoAviso::MensajeError, QStringLiteral("Valor máximo 999999.")};

// A failure naming the control that should take the focus; Simple gives the other message kind and
// an empty focus name.
Fallo Error(const char *texto, const QString &foco)
{
    return {{TipoAviso::MensajeError, QString::fromUtf8(texto)}, foco};
}

Fallo Simple(const char *texto)
{
    return {{TipoAviso::MensajeSimple, QString::fromUtf8(texto)}, QString()};
}

// Parses the text, rounds it to three decimals and writes it back, for the shown activity.
QString Redondeado(const QString &texto)
{
    return Escribir(Calculos::Redondeo(Leer(texto), 3));
}

} // namespace

// Keeps table order, so list positions follow Tabla with the one skipped name removed.
QStringList ListaRadionuclidos()
{
    QStringList lista;
    for (const Radionuclido &r : Tabla) {
        if (qstrcmp(r.nombre, SoloTecleado) != 0)
            lista.append(QString::fromUtf8(r.nombre));
    }
    return lista;
}

// Linear search by exact text. The pointer is into the static table, so it stays valid for the
// whole run, and any text not in the table, such as the combo's placeholder, gives nullptr.
const Radionuclido *BuscarRadionuclido(const QString &nombre)
{
    for (const Radionuclido &r : Tabla) {
        if (nombre == QString::fromUtf8(r.nombre))
            return &r;
    }
    return nullptr;
}

// Index i of this list must name the same unit as the Uno rule of row i of Escalas; index 0, mCi,
// uses the first row, so both must keep the same order.
QStringList UnidadesActividad()
{
    return {QStringLiteral("mCi"), QStringLiteral("Ci"), QStringLiteral("uCi"), QStringLiteral("nCi"),
            QStringLiteral("GBq"), QStringLiteral("MBq"), QStringLiteral("kBq"), QStringLiteral("Bq")};
}

QStringList UnidadesTiempo()
{
    return {QStringLiteral("min."), QStringLiteral("horas"), QStringLiteral("días"), QStringLiteral("años")};
}

// Only differences of two results are used, so the origin cancels; the time of day adds its
// fraction, e.g. noon adds 0.5.
double DiasDeFecha(const QDateTime &valor)
{
    static const QDate origen(1899, 12, 30);
    return double(origen.daysTo(valor.date())) + valor.time().msecsSinceStartOfDay() / 86400000.0;
}

// Checks stop at the first failure: start hour, end hour, then all four texts numeric after empty
// minutes become "0". Example: both pickers on the same moment and 12:00 to 18:00 give t = 360, so
// 0 days, 6 hours, 0 minutes and horasTexto from 6.
ResultadoIntervalo CalcularIntervalo(const EntradaIntervalo &e)
{
    using Fin = ResultadoIntervalo::Fin;
    ResultadoIntervalo r;
    if (e.hora1.isEmpty()) {
        r.fin = Fin::FaltaHora1;
        r.fallo = Error("Introducir la hora", QStringLiteral("TextHora1"));
        return r;
    }
    if (e.hora2.isEmpty()) {
        r.fin = Fin::FaltaHora2;
        r.fallo = Error("Introducir la hora", QStringLiteral("TextHora2"));
        return r;
    }
    r.minuto1 = e.minuto1.isEmpty() ? QStringLiteral("0") : e.minuto1;
    r.minuto2 = e.minuto2.isEmpty() ? QStringLiteral("0") : e.minuto2;
    if (!EsNumerico(e.hora1) || !EsNumerico(e.hora2) || !EsNumerico(r.minuto1) || !EsNumerico(r.minuto2)) {
        r.fin = Fin::TiemposNoValidos;
        r.fallo = Simple("Revise los tiempos introducidos.");
        return r;
    }
    // Both times in minutes after their own midnight; the picker dates add whole days plus the
    // pickers' own time-of-day fraction.
    const double s = Leer(e.hora1) * 60 + Leer(r.minuto1);
    const double f = Leer(e.hora2) * 60 + Leer(r.minuto2);
    const double d = DiasDeFecha(e.fecha2) - DiasDeFecha(e.fecha1);
    const double t = d * 24 * 60 + (f - s);
    const double w = std::nearbyint(t); // ties to even
    // A NaN fails both comparisons and is reported as out of range as well.
    if (!(w >= std::numeric_limits<int32_t>::min() && w <= std::numeric_limits<int32_t>::max())) {
        r.fin = Fin::FueraDeRango;
        r.fallo = Simple("El intervalo de tiempo es demasiado largo.");
        return r;
    }
    const int32_t minutosTotales = int32_t(w);
    // Integer division truncates toward zero, so a negative interval gives parts that are all
    // negative or zero: -90 minutes gives 0 days, -1 hour, -30 minutes.
    const int32_t horasTotales = minutosTotales / 60;
    r.minutos = minutosTotales % 60;
    r.dias = horasTotales / 24;
    r.horas = horasTotales % 24;
    // Taken from the unrounded t, so the decay keeps fractions of a minute that the labels drop.
    r.horasTexto = Escribir(t / 60);
    r.fin = Fin::Completo;
    return r;
}

// With t equal to the half-life the result is half of A0; t = 6, T = 6.02 and A0 = 10 give about
// 5.01. A negative t gives growth.
double LeyDecay(double t, double periodoHoras, double actividadInicial)
{
    return std::exp(t * (-0.69314718) / periodoHoras) * actividadInicial;
}

// Each conversion is rounded to three decimals, so a very short period can become 0: 0.01 min
// gives 0.000167, rounded to 0, which CalcularDecay rejects. A year counts 365 days; "horas" and
// any other text return v unchanged.
double PeriodoEnHoras(double v, const QString &unidad)
{
    if (unidad == QLatin1String("min."))
        return Calculos::Redondeo(v / 60, 3);
    if (unidad == QStringLiteral("días"))
        return Calculos::Redondeo(v * 24, 3);
    if (unidad == QStringLiteral("años"))
        return Calculos::Redondeo(v * 24 * 365, 3);
    return v;
}

// The first rule of the row that holds decides. Example for index 0 (mCi): 0.5 fails Mayor(1e3),
// both Menor rules and Uno, so Resto gives 500 in uCi, while 2000 gives 2 in Ci.
Escalado EscalarActividad(const QString &texto, int indice)
{
    if (indice < 0 || indice >= int(std::size(Escalas)))
        return {texto, std::nullopt};
    const double v = Leer(texto);
    for (const Regla &regla : Escalas[indice]) {
        if (!regla.unidad || !Cumple(regla, v))
            continue;
        const QString unidad = QString::fromLatin1(regla.unidad);
        switch (regla.operacion) {
        case Operacion::Dividir: return {Escribir(v / regla.factor), unidad};
        case Operacion::Multiplicar: return {Escribir(v * regla.factor), unidad};
        // The incoming text itself, not a reformatted number.
        case Operacion::Igual: return {texto, unidad};
        }
    }
    // Every row ends with Resto, which always holds, so a valid index returns from inside the
    // loop.
    return {texto, std::nullopt};
}

// Order matters: the two zero texts clear first, then the time unit, the activity unit, a numeric
// activity, and the half-life from the table or the typed text. Each early return without a fallo
// leaves fin at Vaciar.
ResultadoDecay CalcularDecay(const EntradaDecay &e)
{
    using Fin = ResultadoDecay::Fin;
    ResultadoDecay r;
    // Compared as exact texts and before the table lookup, so these two texts clear the result
    // even with a radionuclide chosen.
    if (e.periodo == QLatin1String("0") || e.periodo == QLatin1String("0,"))
        return r;
    if (e.tiempo.isEmpty()) {
        r.fin = Fin::FaltaTiempo;
        r.fallo = Error("Seleccione la unidad de tiempo para el periodo de semidesintegración.", QStringLiteral("ComboTiempo"));
        return r;
    }
    if (e.unidades.isEmpty()) {
        r.fin = Fin::FaltaUnidades;
        r.fallo = Error("Seleccione la unidad de actividad.", QStringLiteral("ComboUnidades"));
        return r;
    }
    // The interval text is read without a numeric check; the window fills it from Intervalo's own
    // output.
    const double t = Leer(e.horas);
    if (!EsNumerico(e.actividad))
        return r;
    const double a0 = Leer(e.actividad);

    double periodo;
    // A table entry overrides any typed half-life; the pointer goes back so the window can show
    // the table's text and unit.
    r.radionuclido = BuscarRadionuclido(e.radionuclido);
    if (r.radionuclido) {
        periodo = r.radionuclido->horas;
    } else {
        if (e.periodo.isEmpty()) {
            r.fin = Fin::FaltaPeriodo;
            r.fallo = Error("Debe seleccionar un radionúclido o introducir un período de semidesintegración.",
                            QStringLiteral("TextPeriodo"));
            return r;
        }
        if (!EsNumerico(e.periodo))
            return r;
        periodo = PeriodoEnHoras(Leer(e.periodo), e.tiempo);
        // A zero half-life, or one beyond the doubles, gives no result.
        if (periodo == 0 || !std::isfinite(periodo))
            return r;
    }

    const double a = LeyDecay(t, periodo, a0);
    if (!std::isfinite(a))
        return r;
    // The raw result is written, scaled into the chosen unit family, and only then rounded, so
    // rounding applies in the shown unit: 0.0005 mCi becomes 500 uCi before rounding.
    const Escalado escalado = EscalarActividad(Escribir(a), e.indiceUnidades);
    r.actividad = Redondeado(escalado.texto);
    r.unidad = escalado.unidad;
    r.fin = Fin::Actividad;
    return r;
}

// A text that is not a number becomes "1" going up and "0" going down. The hour wraps: 23 up gives
// 0, and 0 down gives 23.
QString PasoHora(const QString &hora, bool subir)
{
    if (!EsNumerico(hora))
        return subir ? QStringLiteral("1") : QStringLiteral("0");
    const double v = Leer(hora);
    if (subir)
        return v < 23 ? Escribir(v + 1) : QStringLiteral("0");
    return v > 0 ? Escribir(v - 1) : QStringLiteral("23");
}

// Passing the end of the hour carries into the hour text: up by ten from 55 gives minute 5 and the
// hour plus one, down by ten from 5 gives 55 and the hour minus one. At hour 0 or below a borrow
// gives nothing to write. A non-numeric minute becomes "1" or "0" and leaves the hour alone.
std::optional<PasoMinuto> PasarMinuto(const QString &minuto, const QString &hora, int paso, bool subir)
{
    if (!EsNumerico(minuto))
        return PasoMinuto{subir ? QStringLiteral("1") : QStringLiteral("0"), std::nullopt};
    const double v = Leer(minuto);
    const double h = Leer(hora);
    // Any step other than 1 uses the ten-step limits, 49 going up and 10 going down.
    const bool porUno = paso == 1;
    if (subir) {
        if (porUno ? v < 59 : v <= 49)
            return PasoMinuto{Escribir(v + paso), std::nullopt};
        return PasoMinuto{porUno ? QStringLiteral("0") : Escribir((v + 10) - 60), Escribir(h + 1)};
    }
    if (porUno ? v > 0 : v >= 10)
        return PasoMinuto{Escribir(v - paso), std::nullopt};
    if (!(h > 0))
        return std::nullopt;
    return PasoMinuto{porUno ? QStringLiteral("59") : Escribir(60 - (10 - v)), Escribir(h - 1)};
}

// Going up past ValorMaximo gives Maximo with its message and no text, e.g. 999995 plus 10. Going
// below zero gives Nada, so 5 stepped down by 10 stays 5.
PasoActividad PasarActividad(const QString &actividad, int paso, bool subir)
{
    using Tipo = PasoActividad::Tipo;
    const double v = Leer(actividad);
    // A step never leaves the box's range, fractions included.
    if (subir) {
        if (v + paso > ValorMaximo)
            return {Tipo::Maximo, {}, AvisoValorMaximo};
        return {Tipo::Escribir, Escribir(v + paso), {}};
    }
    if (v - paso >= 0)
        return {Tipo::Escribir, Escribir(v - paso), {}};
    return {Tipo::Nada, {}, {}};
}

// Non-numeric texts and values up to the limit give a default Aviso.
Aviso ComprobarMaximo(const QString &texto)
{
    if (EsNumerico(texto) && Leer(texto) > ValorMaximo)
        return AvisoValorMaximo;
    return {};
}

} // namespace CalculoDecay

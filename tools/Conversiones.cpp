/*
 * Implements the conversion formulas declared alongside, each one expression over the named
 * constants, plus Resultado, which rounds and formats a value for display. The two pressure
 * functions meet at atmospheres, so any pair of pressure units chains through Atmosferas and then
 * DesdeAtmosferas.
 */
#include "tools/Conversiones.h"

#include "chem/Calculos.h"
#include "chem/TextoNumerico.h"

#include <cmath>

namespace Conversiones {

// Rounds first, then formats: Resultado(2.0 / 3, 3) rounds to 0.667 before it becomes text.
QString Resultado(double x, int16_t decimales)
{
    return TextoNumerico::Escribir(Calculos::Redondeo(x, decimales));
}

namespace Temperatura {

namespace {
// The ratio of degree sizes, applied after the offset is removed: 212 °F gives (212 - 32) x 5/9 =
// 100 °C.
double CelsiusAFahrenheit() { return 9.0 / 5.0; }
double FahrenheitACelsius() { return 5.0 / 9.0; }
} // namespace

double KelvinDesdeCelsius(double c) { return c + DesplazamientoKelvin; }
double FahrenheitDesdeCelsius(double c) { return c * CelsiusAFahrenheit() + DesplazamientoFahrenheit; }
double KelvinDesdeFahrenheit(double f) { return (f - DesplazamientoFahrenheit) * FahrenheitACelsius() + DesplazamientoKelvin; }
double CelsiusDesdeFahrenheit(double f) { return (f - DesplazamientoFahrenheit) * FahrenheitACelsius(); }
double CelsiusDesdeKelvin(double k) { return k - DesplazamientoKelvin; }
double FahrenheitDesdeKelvin(double k) { return (k - DesplazamientoKelvin) * CelsiusAFahrenheit() + DesplazamientoFahrenheit; }

} // namespace Temperatura

namespace Energia {

double CaloriasDesdeJulios(double j) { return j / JuliosPorCaloria; }
double JuliosDesdeCalorias(double c) { return c * JuliosPorCaloria; }
double ElectronVoltiosDesdeKJMol(double m) { return m / KJMolPorElectronVoltio; }
// The kcal to kJ ratio equals the cal to J ratio, so one constant serves both pairs.
double KcalMolDesdeKJMol(double m) { return m / JuliosPorCaloria; }
double KJMolDesdeElectronVoltios(double e) { return e * KJMolPorElectronVoltio; }
double KJMolDesdeKcalMol(double k) { return k * JuliosPorCaloria; }

} // namespace Energia

namespace Presion {

namespace {
// Dynes per square centimetre in one bar.
double DinasPorBar() { return std::pow(10.0, 6); }
} // namespace

double Atmosferas(Unidad unidad, double v)
{
    switch (unidad) {
    case Unidad::Atmosfera: return v;
    case Unidad::MmHg: return v / MmHgPorAtmosfera;
    case Unidad::Bar: return v * AtmosferasPorBar;
    case Unidad::Pascal: return v / PascalesPorAtmosfera;
    // Dynes per square centimetre go through bar to atmospheres: 1e6 gives 0.986923266.
    case Unidad::DinaCm2: return (v * AtmosferasPorBar) / DinasPorBar();
    case Unidad::KgCm2: return v / KgCm2PorAtmosfera;
    }
    // Reached only for a value outside the enum; the value passes through unchanged.
    return v;
}

double DesdeAtmosferas(Unidad unidad, double atm)
{
    switch (unidad) {
    case Unidad::Atmosfera: return atm;
    case Unidad::MmHg: return atm * MmHgPorAtmosfera;
    case Unidad::Bar: return atm / AtmosferasPorBar;
    case Unidad::Pascal: return atm * PascalesPorAtmosfera;
    case Unidad::DinaCm2: return (DinasPorBar() * atm) / AtmosferasPorBar;
    case Unidad::KgCm2: return atm * KgCm2PorAtmosfera;
    }
    return atm;
}

} // namespace Presion

} // namespace Conversiones

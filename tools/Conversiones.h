#pragma once

#include <QString>

#include <cstdint>

// Unit factors and conversions of the temperature, energy and pressure windows.
// Each function does its arithmetic in one fixed order of double operations.
namespace Conversiones {

// The text shown for a result: x rounded half away from zero to n decimals; empty when
// the value is not finite.
QString Resultado(double x, int16_t decimales);

namespace Temperatura {
constexpr int16_t Decimales = 2;
constexpr double DesplazamientoKelvin = 273.15;
constexpr double DesplazamientoFahrenheit = 32;
constexpr double LimiteKelvin = 0;
constexpr double LimiteFahrenheit = -459.67;
// The texts of absolute zero in kelvin, Celsius and Fahrenheit.
inline const QString CeroKelvin = QStringLiteral("0");
inline const QString CeroCelsius = QStringLiteral("-273,15");
inline const QString CeroFahrenheit = QStringLiteral("-459,67");

double KelvinDesdeCelsius(double c);        // c + 273.15
double FahrenheitDesdeCelsius(double c);    // c x (9 / 5) + 32
double KelvinDesdeFahrenheit(double f);     // (f - 32) x (5 / 9) + 273.15
double CelsiusDesdeFahrenheit(double f);    // (f - 32) x (5 / 9)
double CelsiusDesdeKelvin(double k);        // k - 273.15
double FahrenheitDesdeKelvin(double k);     // (k - 273.15) x (9 / 5) + 32
} // namespace Temperatura

namespace Energia {
constexpr int16_t Decimales = 3;
constexpr double JuliosPorCaloria = 4.184;
constexpr double KJMolPorElectronVoltio = 96.48;

double CaloriasDesdeJulios(double j);       // j / 4.184
double JuliosDesdeCalorias(double c);       // c x 4.184
double ElectronVoltiosDesdeKJMol(double m); // m / 96.48
double KcalMolDesdeKJMol(double m);         // m / 4.184
double KJMolDesdeElectronVoltios(double e); // e x 96.48
double KJMolDesdeKcalMol(double k);         // k x 4.184
} // namespace Energia

namespace Presion {
constexpr int16_t Decimales = 3;
constexpr double MmHgPorAtmosfera = 760;
constexpr double AtmosferasPorBar = 0.986923266;
constexpr double PascalesPorAtmosfera = 101325;
constexpr double KgCm2PorAtmosfera = 1.03323;

enum class Unidad { Atmosfera, MmHg, Bar, Pascal, DinaCm2, KgCm2 };

// The pressure v of a unit in atmospheres, and an atmosphere value in a unit.
double Atmosferas(Unidad unidad, double v);
double DesdeAtmosferas(Unidad unidad, double atm);
} // namespace Presion

} // namespace Conversiones

#pragma once

// The rows of the molar mass calculator: ten of percentage composition and ten of the
// empirical formula.
constexpr int FilasCalculadoraMolar = 10;

#pragma once

// Sine and cosine built from + and * only, so that every machine computes
// the very same bits (library sin/cos may differ between C libraries).
namespace wiz::mkart {

inline constexpr double pi = 3.14159265358979323846;

double sin_deg(double degrees);
double cos_deg(double degrees);

}  // namespace wiz::mkart

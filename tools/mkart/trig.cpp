#include "trig.h"

namespace wiz::mkart {

namespace {

// Brings the angle into [-180, 180) with exact steps of 360.
double wrap_degrees(double degrees) {
    while (degrees >= 180.0) {
        degrees -= 360.0;
    }
    while (degrees < -180.0) {
        degrees += 360.0;
    }
    return degrees;
}

// Taylor series of sin(x) for |x| <= pi; 12 terms keep the error far below a pixel.
double sin_series(double x) {
    const double x2 = x * x;
    double term = x;
    double sum = x;
    for (int n = 1; n < 12; ++n) {
        term *= -x2 / static_cast<double>((2 * n) * (2 * n + 1));
        sum += term;
    }
    return sum;
}

}  // namespace

double sin_deg(double degrees) { return sin_series(wrap_degrees(degrees) * pi / 180.0); }

double cos_deg(double degrees) { return sin_deg(degrees + 90.0); }

}  // namespace wiz::mkart

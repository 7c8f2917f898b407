#pragma once

#include <initializer_list>

/// Scales by the power of ten, goes to the nearest whole number (the even one on a half) and scales back.
double roundTo(double value, int decimals);

/// The number that the text of `value` stands for: fifteen significant digits, or seven of a float.
double asShown(double value);
double asShown(float value);

/// What single-precision arithmetic goes on with when it reads `value` back from its box.
inline float readBack(float value) {
    return static_cast<float>(asShown(value));
}

/// Adds in double precision and keeps the sum in single precision.
inline void addTo(float& sum, double term) {
    sum = static_cast<float>(sum + term);
}

bool allFinite(std::initializer_list<double> values);

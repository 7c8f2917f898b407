#pragma once

#include <initializer_list>

/// Scales by the power of ten, goes to the nearest whole number (the even one on a half) and scales back.
double roundTo(double value, int decimals);

/// The number that the text of `value` stands for: fifteen significant digits, or seven of a float.
double asShown(double value);
double asShown(float value);

/// The sum of two numbers as they stand in their boxes, worked out as on paper: it has no more decimals than they
/// have. In binary, even double precision makes 3.5 - 3.4 into 0.100000000000000089.
double decimalSum(double first, double second);

/// Adds in double precision and keeps the sum in single precision.
inline void addTo(float& sum, double term) {
    sum = static_cast<float>(sum + term);
}

bool allFinite(std::initializer_list<double> values);

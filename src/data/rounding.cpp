/*
 * Rounds numbers and adds decimals so that the results agree with the figures as people read them.
 */
#include "data/rounding.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace {

double throughText(double value, int significantDigits) {
    std::array<char, 32> text{};
    // One digit stands before the point in scientific form, so 15 significant digits need a
    // precision of 14.
    const char* end = std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::scientific,
                                    significantDigits - 1)
                          .ptr;
    std::from_chars(text.data(), end, value);
    return value;
}

}  // namespace

double roundTo(double value, int decimals) {
    const double scale = std::pow(10, decimals);
    return std::nearbyint(value * scale) / scale;
}

double asShown(double value) {
    return throughText(value, 15);
}

double asShown(float value) {
    return throughText(value, 7);
}

double decimalSum(double first, double second) {
    constexpr int mostDecimals = 22;  // higher powers of ten are not exact
    int decimals = 0;
    // For 3.5 and -3.4 zero decimals fail, as 3.5 rounds to 4, but one decimal keeps both, so the
    // sum is rounded to 0.1.
    while (decimals < mostDecimals && (roundTo(first, decimals) != first || roundTo(second, decimals) != second))
        ++decimals;
    return roundTo(first + second, decimals);
}

bool allFinite(std::initializer_list<double> values) {
    return std::ranges::all_of(values, [](double value) { return std::isfinite(value); });
}

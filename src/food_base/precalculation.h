#pragma once

#include <array>
#include <optional>

#include "data/nutrition.h"

/// The portions of the pre-calculation table.
constexpr std::array<int, 10> precalculatedGrams{10, 20, 30, 40, 50, 60, 70, 80, 90, 100};

/// Rounded as it is stored. All the carbohydrate counts, whatever its glycaemic index.
struct Precalculation {
    double kcalPer100g;
    std::array<double, precalculatedGrams.size()> units;
    std::array<double, precalculatedGrams.size()> breadUnits;
};

/// Nothing, if a figure is not finite.
std::optional<Precalculation> precalculate(const Nutrients& per100g, const Coefficients& coefficients);

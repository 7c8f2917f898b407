#pragma once

#include <optional>
#include <span>

#include "data/nutrition.h"

struct RecordedMeal {
    double kcal;
    Nutrients grams;
};

/// The sums are kept in single precision, and given as they are shown.
struct DayTotals {
    double kcal;
    Nutrients grams;
    Nutrients percentByWeight;
    /// None without a carbohydrate per bread unit.
    std::optional<double> breadUnits;
};

/// Nothing, if a sum is not finite.
std::optional<DayTotals> dayTotals(std::span<const RecordedMeal> meals, std::optional<double> gramsPerBreadUnit);

/// Whole minutes; nothing for a load that burns nothing or whose rate is unknown.
std::optional<double> minutesToBurn(double surplusKcal, std::optional<double> kcalPerMinute);

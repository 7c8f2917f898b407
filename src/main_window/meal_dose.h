#pragma once

#include <optional>
#include <span>
#include <vector>

#include "data/nutrition.h"

/// How the glycaemic index is taken into account.
enum class GiVariant {
    /// The index is the percentage of the carbohydrate that acts fast; the rest is slow.
    BySpeed,
    /// Only that percentage of the carbohydrate is dosed.
    ByQuantity,
    /// All the carbohydrate is fast.
    WithoutGi,
};

struct PortionDose {
    Nutrients grams;
    double fastCarbohydrateGrams;
    double slowCarbohydrateGrams;
    double kcal;
    /// One decimal, whatever the meal's precision. The meal's doses are not the sum of these.
    double units;
};

/// Every figure as it is shown. The floats show seven digits.
struct MealDoses {
    std::vector<PortionDose> portions;
    float kcal;
    double breadUnits;
    float fastUnits;
    float slowUnits;
    float proteinFatUnits;  // a part of slowUnits
    double totalUnits;
    Nutrients grams;
    Nutrients percentByWeight;
    Nutrients percentOfKcal;
};

/// Nothing, if a figure is not finite.
std::optional<MealDoses> mealDoses(std::span<const Portion> meal, const Coefficients& coefficients,
                                   GiVariant variant, int decimals);

#pragma once

#include <optional>
#include <span>

#include "data/nutrition.h"

/// What 100 g of a cooked dish hold, rounded as it is shown.
struct Dish {
    Nutrients per100g;
    double breadUnits;
    /// The mean of the components' indices, weighted by their carbohydrate.
    double glycaemicIndex;
};

/// Nothing, if a figure is not finite.
std::optional<Dish> cookedDish(std::span<const Portion> pot, double finalGrams, double gramsPerBreadUnit);

/// Nothing, when it cannot be computed.
std::optional<double> volumeCoefficient(double finalGrams, double initialGrams);

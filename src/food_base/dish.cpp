/*
 * Works out what 100 g of a cooked dish contain from its raw components, and the ratio of cooked
 * to raw weight. The sums over the pot are rescaled to the final weight, as cooking changes the
 * weight but not the amounts held in it. One figure that is not finite makes the whole result
 * empty.
 */
#include "food_base/dish.h"

#include "data/rounding.h"

std::optional<Dish> cookedDish(std::span<const Portion> pot, double finalGrams, double gramsPerBreadUnit) {
    // The sums and the final quantity are held in single precision.
    float grams = 0;
    float protein = 0;
    float fat = 0;
    float carbohydrate = 0;
    float glycaemicWeight = 0;
    for (const Portion& component : pot) {
        const double componentCarbohydrate = component.grams * component.per100g.carbohydrate / 100;
        addTo(grams, component.grams);
        addTo(protein, component.grams * component.per100g.protein / 100);
        addTo(fat, component.grams * component.per100g.fat / 100);
        addTo(carbohydrate, componentCarbohydrate);
        addTo(glycaemicWeight, component.glycaemicIndex * componentCarbohydrate / 100);
    }
    const double cookedGrams = static_cast<float>(finalGrams);
    const double rawGrams = grams;

    const auto per100g = [&](double sum) {
        // With 20 g of protein, 200 g raw and 100 g cooked, 20 / 200 * 100 / (100 / 200) gives 20.
        // An empty pot gives 0.
        return rawGrams > 0 ? roundTo(sum / rawGrams * 100 / (cookedGrams / rawGrams), 1) : 0;
    };
    const Nutrients nutrients{per100g(protein), per100g(fat), per100g(carbohydrate)};
    // Without carbohydrate the index is 0 and not 0 / 0.
    const Dish dish{nutrients, roundTo(nutrients.carbohydrate / gramsPerBreadUnit, 1),
                    glycaemicWeight == 0 ? 0 : roundTo(glycaemicWeight * 100.0 / carbohydrate, 0)};
    if (!allFinite({cookedGrams, rawGrams, nutrients.protein, nutrients.fat, dish.breadUnits, dish.glycaemicIndex}))
        return std::nullopt;
    return dish;
}

std::optional<double> volumeCoefficient(double finalGrams, double initialGrams) {
    const double coefficient = roundTo(finalGrams / initialGrams, 1);
    return allFinite({coefficient}) ? std::optional(coefficient) : std::nullopt;
}

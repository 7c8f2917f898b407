/*
 * Computes the doses, energy and nutrient shares of a meal, with no access to the screen or the
 * data source. Each portion is scaled from its values per 100 grams, its carbohydrate is split
 * into fast and slow by the chosen variant, and the parts are turned into insulin units. The
 * unrounded units go into single-precision running sums, and the meal's figures are rounded from
 * those sums at the end. The rounded figures of a single portion are kept beside them for its own
 * row.
 */
#include "main_window/meal_dose.h"

#include "data/rounding.h"

// The order of the operations and the single precision of the sums decide shown digits.

namespace {

/// Insulin units for each part of a portion, unrounded.
struct Terms {
    double protein;
    double fat;
    double fast;
    double slow;
};

struct Sums {
    float protein = 0;
    float fat = 0;
    float carbohydrate = 0;
    float kcal = 0;
    float fastUnits = 0;
    float slowUnits = 0;
    float proteinFatUnits = 0;
};

// By speed, 40 g with an index of 70 give 28 g fast here and 12 g in slowGrams. An index of 0
// counts all the carbohydrate by quantity, but none of it by speed.
double fastGrams(double carbohydrate, double index, GiVariant variant) {
    const bool allFast = variant == GiVariant::WithoutGi || index == (variant == GiVariant::BySpeed ? 100 : 0);
    return allFast ? carbohydrate : carbohydrate / 100 * index;
}

/// By speed, an index of 0 doses none of the carbohydrate: it is the index of a sweetener.
double slowGrams(double carbohydrate, double index, GiVariant variant) {
    return variant != GiVariant::BySpeed || index == 0 ? 0 : carbohydrate / 100 * (100 - index);
}

// By speed the terms are added first and rounded once; otherwise each is rounded before the
// addition too. Terms of 0.04, 0.04, 1.24 and 0 give 1.3 by speed (from 1.32) and 1.2 in the other
// variants.
double rowUnits(const Terms& terms, GiVariant variant) {
    const auto term = [variant](double units) { return variant == GiVariant::BySpeed ? units : roundTo(units, 1); };
    return roundTo(term(terms.protein) + term(terms.fat) + term(terms.fast) + term(terms.slow), 1);
}

float rounded(float sum, int decimals) {
    return static_cast<float>(roundTo(sum, decimals));
}

// A meal without any nutrients gives 0 instead of a division by zero. Each share is rounded by
// itself, so three equal weights show 33, 33 and 33, not 100 in all.
double percentByWeight(double grams, const Sums& sums) {
    const double all = static_cast<double>(sums.fat) + sums.protein + sums.carbohydrate;
    return all == 0 ? 0 : rounded(static_cast<float>(grams * 100 / all), 0);
}

// The divisor is the sum of the portions' already rounded kilocalories, so these shares need not
// add up to 100 either.
double percentOfKcal(double grams, double kcalPerGram, const Sums& sums) {
    return sums.kcal == 0 ? 0 : roundTo(grams * kcalPerGram * 100 / sums.kcal, 0);
}

}  // namespace

std::optional<MealDoses> mealDoses(std::span<const Portion> meal, const Coefficients& coefficients,
                                   GiVariant variant, int decimals) {
    // Bound by position, so this line depends on the order of the members of Coefficients.
    const auto [k1, k2, xe] = coefficients;
    MealDoses doses{};
    Sums sums;
    for (const Portion& portion : meal) {
        const Nutrients grams{portion.per100g.protein / 100 * portion.grams,
                              portion.per100g.fat / 100 * portion.grams,
                              portion.per100g.carbohydrate / 100 * portion.grams};
        const double fast = fastGrams(grams.carbohydrate, portion.glycaemicIndex, variant);
        const double slow = slowGrams(grams.carbohydrate, portion.glycaemicIndex, variant);
        // Protein and fat are dosed by energy, k2 units for each 100 kcal, and carbohydrate by
        // weight, k1 units for each xe grams. With k1 = 2 and xe = 12, 24 g of fast carbohydrate
        // take 4 units.
        const Terms terms{grams.protein * kcalPerProteinGram / 100 * k2, grams.fat * kcalPerFatGram / 100 * k2,
                          fast / xe * k1, slow / xe * k1};
        const double kcal = roundTo(kilocalories(grams), 0);
        doses.portions.push_back({grams, fast, slow, kcal, rowUnits(terms, variant)});

        addTo(sums.protein, grams.protein);
        addTo(sums.fat, grams.fat);
        addTo(sums.carbohydrate, grams.carbohydrate);
        addTo(sums.kcal, kcal);
        addTo(sums.fastUnits, terms.fast);
        // Protein and fat act slowly, so they count here and again in proteinFatUnits. The whole
        // line is added in double and narrowed once; narrowing after each term could change a
        // shown digit.
        sums.slowUnits = static_cast<float>(sums.slowUnits + terms.slow + terms.protein + terms.fat);
        sums.proteinFatUnits = static_cast<float>(sums.proteinFatUnits + terms.protein + terms.fat);
    }

    doses.kcal = rounded(sums.kcal, 0);
    doses.breadUnits = roundTo(sums.carbohydrate / xe, decimals);
    doses.fastUnits = rounded(sums.fastUnits, decimals);
    doses.slowUnits = rounded(sums.slowUnits, decimals);
    doses.proteinFatUnits = rounded(sums.proteinFatUnits, decimals);
    // Added from the two rounded doses, so that the sum on the screen holds: at one decimal, 1.04
    // and 1.04 show 1.0 + 1.0 = 2.0, although 2.08 would round to 2.1.
    doses.totalUnits = decimalSum(asShown(doses.fastUnits), asShown(doses.slowUnits));
    doses.grams = {roundTo(sums.protein, 0), roundTo(sums.fat, 0), roundTo(sums.carbohydrate, 0)};
    doses.percentByWeight = {percentByWeight(sums.protein, sums), percentByWeight(sums.fat, sums),
                             percentByWeight(sums.carbohydrate, sums)};
    doses.percentOfKcal = {percentOfKcal(sums.protein, kcalPerProteinGram, sums),
                           percentOfKcal(sums.fat, kcalPerFatGram, sums),
                           percentOfKcal(sums.carbohydrate, kcalPerCarbohydrateGram, sums)};

    // Every other figure goes into one of these, or is smaller.
    if (!allFinite({doses.kcal, doses.breadUnits, doses.totalUnits, doses.proteinFatUnits}))
        return std::nullopt;
    return doses;
}

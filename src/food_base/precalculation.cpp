/*
 * Works out the energy, insulin units and bread units of one product for ten fixed portions, from
 * its nutrients per 100 g. Figures are rounded only as they are stored.
 */
#include "food_base/precalculation.h"

#include "data/rounding.h"

std::optional<Precalculation> precalculate(const Nutrients& per100g, const Coefficients& coefficients) {
    const auto [k1, k2, xe] = coefficients;
    Precalculation result{roundTo(kilocalories(per100g), 0), {}, {}};
    for (std::size_t i = 0; i < precalculatedGrams.size(); ++i) {
        // 100 g is not scaled down and up again, which could move a value off an exact half.
        const auto inPortion = [grams = precalculatedGrams[i]](double value) {
            return grams == 100 ? value : value / 100 * grams;
        };
        const double breadUnits = inPortion(per100g.carbohydrate) / xe;
        // Adds on the unrounded bread units: 20 g of carbohydrate, XE 12 and K1 1.5 give 2.5
        // units.
        const double units = inPortion(per100g.protein) * kcalPerProteinGram / 100 * k2 +
                             inPortion(per100g.fat) * kcalPerFatGram / 100 * k2 + breadUnits * k1;
        result.units[i] = roundTo(units, 1);
        result.breadUnits[i] = roundTo(breadUnits, 1);
    }
    // Figures scale with the grams, so a finite 100 g column vouches for the smaller portions.
    if (!allFinite({result.kcalPer100g, result.units.back(), result.breadUnits.back()}))
        return std::nullopt;
    return result;
}

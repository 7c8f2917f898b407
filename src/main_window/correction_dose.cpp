/*
 * Computes the dose that corrects a blood sugar reading, and estimates how far one insulin unit
 * lowers it. The correction goes on top of the fast dose alone; the slow dose passes through and
 * counts in the total.
 */
#include "main_window/correction_dose.h"

#include "data/rounding.h"

namespace {

Doses withCorrection(double fastUnits, double slowUnits, double correctionUnits) {
    const double correctedFast = decimalSum(fastUnits, correctionUnits);
    return {correctedFast, slowUnits, decimalSum(correctedFast, slowUnits)};
}

}  // namespace

std::optional<Correction> correctionDose(const CorrectionInput& input, int decimals) {
    const auto [reading, price, target, fast, slow] = input;
    // Each step goes on from the figure as it is shown.
    const double units = asShown(static_cast<float>(roundTo((reading - target) / price, decimals)));
    // Reading 12, target 6 and 2 mmol/l per unit give 3 units; a meal of 4 fast and 5 slow becomes
    // 7 and 5, 12 in total.
    const Doses corrected = withCorrection(fast, slow, units);
    const Doses advised = withCorrection(fast, slow, advisedCorrectionUnits);
    if (!allFinite({price, units, static_cast<float>(fast), static_cast<float>(slow)}))
        return std::nullopt;
    return Correction{units, corrected, advised};
}

std::optional<UnitPriceEstimate> estimateUnitPrice(double weightKg, double gramsPerBreadUnit,
                                                   double unitsPerBreadUnit) {
    // At 70 kg, 12 g per bread unit and 1.5 units per bread unit this is about 4.08, and the price
    // about 2.7.
    const double mmolPerBreadUnit = asShown((gramsPerBreadUnit - 8.4) / (weightKg * 0.07) * 100 / 18);
    const double mmolPerUnit = roundTo(mmolPerBreadUnit / unitsPerBreadUnit, 1);
    // An infinite first figure makes the quotient infinite or NaN, so this one check covers both.
    if (!allFinite({mmolPerUnit}))
        return std::nullopt;
    return UnitPriceEstimate{mmolPerBreadUnit, mmolPerUnit};
}

bool isSteepDrop(double readingMmol, double targetMmol) {
    // In binary, 10.3 - 5.3 is a hair above 5.
    return asShown(readingMmol - targetMmol) > 5;
}

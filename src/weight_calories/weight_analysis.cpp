/*
 * Works out body mass index and daily energy need from the measures, and judges the index by sex
 * and wrist girth.
 */
#include "weight_calories/weight_analysis.h"

#include <algorithm>
#include <array>
#include <limits>

#include "data/rounding.h"

namespace {

/// Each bound belongs to the band or verdict that it ends.
struct VerdictBand {
    Sex sex;
    double wristUpToCm;
    double underweightUpTo;
    double normalUpTo;
    double overweightUpTo;
};

constexpr double anyWrist = std::numeric_limits<double>::infinity();
// The first match wins, so the rows of a sex must rise by wrist and end with anyWrist.
constexpr std::array<VerdictBand, 6> verdictBands{{
    {Sex::Woman, 17, 19, 20, 22},
    {Sex::Woman, 20, 21, 22, 25},
    {Sex::Woman, anyWrist, 22, 24, 30},
    {Sex::Man, 17, 19, 22, 25},
    {Sex::Man, 20, 20, 24, 28},
    {Sex::Man, anyWrist, 21, 25, 30},
}};

}  // namespace

std::optional<WeightAnalysis> analyseMeasures(const BodyMeasures& measures, double activityFactor) {
    const auto [weight, height, age] = measures;
    // 80 kg at 180 cm gives 80 / 3.24 = 24.69, so 25.
    const double index = roundTo(weight / (height / 100 * height / 100), 0);
    const double minimum = roundTo(9.6 * weight + 655 + 1.8 * height - 4.7 * age, 0);
    const double daily = roundTo(minimum * activityFactor, 0);
    // The minimum needs no test of its own, as an infinite one makes daily infinite too.
    if (!allFinite({index, daily}))
        return std::nullopt;
    return WeightAnalysis{index, minimum, daily};
}

Verdict weightVerdict(Sex sex, double wristCm, double bodyMassIndex) {
    const VerdictBand& band = *std::ranges::find_if(verdictBands, [&](const VerdictBand& candidate) {
        return candidate.sex == sex && wristCm <= candidate.wristUpToCm;
    });
    // Bounds are inclusive: for a woman with a 17 cm wrist 19 is underweight, 20 normal, 22
    // overweight and 23 obese.
    if (bodyMassIndex <= band.underweightUpTo)
        return Verdict::Underweight;
    if (bodyMassIndex <= band.normalUpTo)
        return Verdict::Normal;
    return bodyMassIndex <= band.overweightUpTo ? Verdict::Overweight : Verdict::Obese;
}

#pragma once

#include <optional>

enum class Sex { Woman, Man };
enum class Verdict { Underweight, Normal, Overweight, Obese };

struct BodyMeasures {
    double weightKg;
    double heightCm;
    double ageYears;
};

/// Whole numbers.
struct WeightAnalysis {
    double bodyMassIndex;
    double minimumKcal;
    double dailyKcal;
};

/// One formula of the minimum need serves both sexes. Nothing, if a figure is not finite.
std::optional<WeightAnalysis> analyseMeasures(const BodyMeasures& measures, double activityFactor);

/// The wrist girth stands for the build. `bodyMassIndex` is the rounded one.
Verdict weightVerdict(Sex sex, double wristCm, double bodyMassIndex);

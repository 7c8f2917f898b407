#pragma once

#include <optional>

/// A larger correction is better not taken at once.
constexpr double advisedCorrectionUnits = 2;

struct CorrectionInput {
    float readingMmol;
    float mmolPerUnit;
    float targetMmol;
    double fastUnits;
    double slowUnits;
};

struct Doses {
    double fastUnits;
    double slowUnits;
    double totalUnits;
};

struct Correction {
    /// Negative when the reading is below the target.
    double units;
    Doses corrected;
    /// The meal's doses with a correction of advisedCorrectionUnits.
    Doses advised;
};

/// The correction is computed in single precision, and its sums are exact. Nothing, if a figure is beyond the range
/// of single precision.
std::optional<Correction> correctionDose(const CorrectionInput& input, int decimals);

struct UnitPriceEstimate {
    double mmolPerBreadUnit;
    double mmolPerUnit;
};

/// Nothing, if a figure is not finite.
std::optional<UnitPriceEstimate> estimateUnitPrice(double weightKg, double gramsPerBreadUnit,
                                                   double unitsPerBreadUnit);

/// Whether the target lies more than 5 mmol/l below the reading.
bool isSteepDrop(double readingMmol, double targetMmol);

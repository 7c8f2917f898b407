#pragma once

#include <optional>

/// A larger correction is better not taken at once.
constexpr float advisedCorrectionUnits = 2;

struct CorrectionInput {
    float readingMmol;
    float mmolPerUnit;
    float targetMmol;
    float fastUnits;
    float slowUnits;
};

struct Doses {
    float fastUnits;
    float slowUnits;
    float totalUnits;
};

struct Correction {
    /// Negative when the reading is below the target.
    float units;
    Doses corrected;
    /// The meal's doses with a correction of advisedCorrectionUnits.
    Doses advised;
};

/// In single precision. Nothing, if a figure is not finite.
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

#pragma once

#include "data/nutrition.h"
#include "platform/controls.h"

// What the calculations read, checked by one rule and refused with one wording in every window.
// Each function throws BadInput that names the box or the product.

double readGramsPerBreadUnit(Box& box);
Coefficients readCoefficients(Box& k1, Box& k2, Box& gramsPerBreadUnit);

/// The values per 100 g of a product record.
Nutrients readNutrients(const Row& product);

/// A row of the calculation table or of the pot. Without `indexField` the glycaemic index is not read.
Portion readPortion(const Row& row, std::optional<std::string_view> indexField);

/// The result of a calculation, which has none when a figure is out of all range.
template <typename Result>
Result finiteResult(std::optional<Result> result, const QString& whatToCheck) {
    if (!result)
        throw BadInput(
            QString("Расчет невозможен: получаются слишком большие числа. Проверьте %1.").arg(whatToCheck));
    return *std::move(result);
}

/*
 * Reads the figures of a calculation from boxes and records, and stops at the first bad one.
 * Settings go through readSetting, which hands the box a range and a text on what the figure
 * means. Amounts go through readAmount, one field at a time, and the larger readers gather its
 * results into Nutrients and Portion.
 */
#include "data/inputs.h"

namespace {

double readSetting(Box& box, Range range, const QString& meaning) {
    return box.number(range,
                      meaning + " Введите свое значение в это поле главного окна, под таблицей «Выбранное меню».");
}

double readAmount(const Row& row, std::string_view field, const char* title) {
    // Zero passes; an absent number and one below zero, such as -0.5, are refused alike.
    const std::optional<double> amount = row.number(field);
    if (!amount || *amount < 0)
        throw BadInput(
            QString("Продукт «%1»: значение «%2» не заполнено или меньше нуля.").arg(row.text("Name"), title));
    return *amount;
}

Nutrients readAmounts(const Row& row, std::string_view protein, std::string_view fat,
                      std::string_view carbohydrate) {
    return {readAmount(row, protein, "Белки"), readAmount(row, fat, "Жиры"),
            readAmount(row, carbohydrate, "Углеводы")};
}

}  // namespace

double readGramsPerBreadUnit(Box& box) {
    return readSetting(box, Range::Positive, "Это число граммов углеводов в одной хлебной единице.");
}

Coefficients readCoefficients(Box& k1, Box& k2, Box& gramsPerBreadUnit) {
    return {
        readSetting(k1, Range::NotNegative,
                    "K1 - это Ваш личный коэффициент: сколько единиц инсулина нужно на одну хлебную единицу."),
        readSetting(k2, Range::NotNegative,
                    "K2 - это Ваш личный коэффициент: сколько единиц инсулина нужно на 100 ккал белков и жиров."),
        readGramsPerBreadUnit(gramsPerBreadUnit),
    };
}

Nutrients readNutrients(const Row& product) {
    return readAmounts(product, "WH1", "FAT1", "UG1");
}

Portion readPortion(const Row& row, std::optional<std::string_view> indexField) {
    // Braces evaluate from left to right, so a missing quantity is reported before a missing
    // nutrient. Without an index field the index is 0.
    return {readAmount(row, "K", "Количество"), readAmounts(row, "WH", "FAT", "UG"),
            indexField ? readAmount(row, *indexField, "ГИ") : 0};
}

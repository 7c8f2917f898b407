/*
 * Sums the day's meals in single precision, derives weight shares and bread units, and turns a
 * surplus into minutes.
 */
#include "weight_calories/day_balance.h"

#include "data/rounding.h"

namespace {

std::optional<double> roundedQuotient(double dividend, std::optional<double> divisor, int decimals) {
    // A missing, zero or negative divisor gives nothing, so no division by zero takes place.
    if (!divisor || *divisor <= 0)
        return std::nullopt;
    const double quotient = roundTo(dividend / *divisor, decimals);
    return allFinite({quotient}) ? std::optional(quotient) : std::nullopt;
}

}  // namespace

std::optional<DayTotals> dayTotals(std::span<const RecordedMeal> meals, std::optional<double> gramsPerBreadUnit) {
    float kcal = 0;
    float protein = 0;
    float fat = 0;
    float carbohydrate = 0;
    for (const RecordedMeal& meal : meals) {
        addTo(kcal, meal.kcal);
        addTo(protein, meal.grams.protein);
        addTo(fat, meal.grams.fat);
        addTo(carbohydrate, meal.grams.carbohydrate);
    }
    const float all = fat + protein + carbohydrate;
    // Testing all * 100 also covers a sum that is finite but would overflow when percent
    // multiplies before dividing.
    if (!allFinite({kcal, all * 100}))
        return std::nullopt;

    // Shares are rounded one by one: three equal amounts give 33 each, 99 together. Without any
    // grams each is 0.
    const auto percent = [all](float grams) { return all == 0 ? 0 : roundTo(grams * 100 / all, 0); };
    return DayTotals{
        asShown(kcal),
        {asShown(protein), asShown(fat), asShown(carbohydrate)},
        {percent(protein), percent(fat), percent(carbohydrate)},
        roundedQuotient(carbohydrate, gramsPerBreadUnit, 1),
    };
}

std::optional<double> minutesToBurn(double surplusKcal, std::optional<double> kcalPerMinute) {
    return roundedQuotient(surplusKcal, kcalPerMinute, 0);
}

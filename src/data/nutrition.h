#pragma once

#include <array>

constexpr double kcalPerProteinGram = 4.1;
constexpr double kcalPerFatGram = 9.3;
constexpr double kcalPerCarbohydrateGram = 4.1;

/// Grams, or a percentage, of each nutrient.
struct Nutrients {
    double protein = 0;
    double fat = 0;
    double carbohydrate = 0;

    std::array<double, 3> inOrder() const { return {protein, fat, carbohydrate}; }
};

inline double kilocalories(const Nutrients& grams) {
    return grams.protein * kcalPerProteinGram + grams.fat * kcalPerFatGram +
           grams.carbohydrate * kcalPerCarbohydrateGram;
}

/// So many grams of a product, in a meal or in the pot.
struct Portion {
    double grams = 0;
    Nutrients per100g;
    double glycaemicIndex = 0;
};

struct Coefficients {
    double unitsPerBreadUnit;  // K1
    double unitsPer100Kcal;    // K2, for protein and fat
    double gramsPerBreadUnit;  // XE
};

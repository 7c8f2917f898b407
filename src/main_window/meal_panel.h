#pragma once

#include <array>

#include "main_window/meal_dose.h"
#include "platform/panel.h"

/// The visible boxes from which every dose is computed. The main window loads and stores them.
struct SettingBoxes {
    Box* k1;
    Box* k2;
    Box* gramsPerBreadUnit;
};

/// What the last calculation left on the screen. Whoever reads it takes the texts as they stand.
struct MealResults {
    /// Protein, fat, carbohydrate.
    using NutrientLabels = std::array<Label*, 3>;

    Box* breadUnits;
    Box* kcal;
    Box* fastDose;
    Box* slowDose;
    Box* totalDose;
    Box* proteinFatDose;
    NutrientLabels grams;
    NutrientLabels percentByWeight;
    NutrientLabels percentOfKcal;
};

/// Calculates the meal in the calculation table and shows its doses.
class MealPanel : public Panel {
public:
    struct Actions {
        Handler print;
        Handler openCorrectionDose;
        /// Runs at the end of each calculation that was not refused.
        Handler storeSettings;
    };

    MealPanel(Panel& parent, DataSource& meal, const Actions& actions);

    const SettingBoxes& settings() const { return settings_; }
    const MealResults& results() const { return results_; }
    /// The chosen precision.
    int decimals() const;

private:
    void addOptions();
    void addResults();

    void calculate();
    void CalcMealBySpeed() { calculateBy(GiVariant::BySpeed); }
    void CalcMealByQuantity() { calculateBy(GiVariant::ByQuantity); }
    void CalcMealWithoutGI() { calculateBy(GiVariant::WithoutGi); }
    void calculateBy(GiVariant variant);
    void store(const MealDoses& doses);
    void showResults(const MealDoses& doses);
    void emptyResults();
    void clearTable();

    DataSource& meal_;
    Handler storeSettings_;
    SettingBoxes settings_{};
    MealResults results_{};
    Option* bySpeed_ = nullptr;
    Option* byQuantity_ = nullptr;
    Option* oneDecimal_ = nullptr;
    Button* print_ = nullptr;
    Button* correctionDose_ = nullptr;
};

#pragma once

#include <array>

#include "weight_calories/day_balance.h"
#include "weight_calories/physical_loads_panel.h"

/// The day's meals, summed and held against the daily need. The day is whatever was added since the last reset.
class DailyCaloriesPanel : public Panel {
public:
    /// The controls of other panels that this one reads.
    struct Inputs {
        Box& mealKcal;
        /// Protein, fat, carbohydrate.
        std::array<Label*, 3> mealGrams;
        const Box& gramsPerBreadUnit;
        const Box& dailyNeed;
    };

    DailyCaloriesPanel(Panel& parent, DataSource& record, const Inputs& inputs, PhysicalLoadsPanel& loads);

    void open();

private:
    void addTotals();
    void addShortfall();
    void addSurplus();

    void AddLastMeal();
    void DropLastMeal();
    void reset();

    std::vector<RecordedMeal> readMeals();
    DayTotals totalsOf(const std::vector<RecordedMeal>& meals) const;
    void showTotals(const DayTotals& day);
    void compareWithNeed(double dayKcal, bool equalIsSurplus);

    DataSource& record_;
    Inputs inputs_;
    PhysicalLoadsPanel& loads_;

    Label* account_ = nullptr;
    Option* addMeal_ = nullptr;
    Panel* totals_ = nullptr;
    Label* mealCount_ = nullptr;
    Label* kcal_ = nullptr;
    Label* breadUnits_ = nullptr;
    std::array<Label*, 3> grams_{};
    std::array<Label*, 3> percents_{};
    Panel* shortfall_ = nullptr;
    Label* missingKcal_ = nullptr;
    Panel* surplus_ = nullptr;
    Label* surplusKcal_ = nullptr;
    Box* surplusForLoads_ = nullptr;
};

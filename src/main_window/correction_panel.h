#pragma once

#include "main_window/correction_dose.h"
#include "main_window/meal_panel.h"

/// Adds to the meal's doses the dose that brings a high blood sugar down to the target.
class CorrectionPanel : public Panel {
public:
    /// The insulin-unit price is bound to `coefficients`.
    CorrectionPanel(Panel& parent, const MealPanel& meal, DataSource& coefficients);

    void open();

private:
    /// Fast, slow, total.
    using DoseBoxes = std::array<Box*, 3>;

    void addInputs();
    void addResults();
    void addAdvice();

    void estimatePrice();
    void warnOfSteepDrop();
    void calculate();
    void storePrice();
    void showDoses(const DoseBoxes& boxes, const Doses& doses);
    void enableCorrectionBox();

    const MealPanel& meal_;
    DataSource& coefficients_;
    Panel* inputs_ = nullptr;
    Panel* results_ = nullptr;
    Panel* advice_ = nullptr;
    Box* weight_ = nullptr;
    Box* reading_ = nullptr;
    Box* price_ = nullptr;
    Box* target_ = nullptr;
    Box* mmolPerBreadUnit_ = nullptr;
    Box* estimatedPrice_ = nullptr;
    Box* correction_ = nullptr;
    DoseBoxes corrected_{};
    DoseBoxes advised_{};
    bool warning_ = false;
};

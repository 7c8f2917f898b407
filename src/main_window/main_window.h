#pragma once

#include "data/bases.h"
#include "platform/form.h"
#include "platform/report.h"

class CorrectionPanel;
class DailyCaloriesPanel;
class MealPanel;
class ProductCorrectionPanel;
class ProductEntryPanel;
class WeightPanel;

/// The main window: the food base beside the meal, the overlay panels, and the way to every other window.
class Form_Calc : public Form {
public:
    /// What the window asks for once it has stored its values.
    struct Exits {
        Handler toDishWindow;
        Handler toPrecalcWindow;
        Handler toExchangeWindow;
        Handler toProfileWindow;
        Handler outOfProgram;
    };

    Form_Calc(Bases& bases, const QLocale& regional, Exits exits);

private:
    void addGrids();
    void addMealPanel();
    void addOverlayPanels();
    void addMenus();
    void addViews(const Menu& menu);

    void showingSteps() override;
    void takeIn(const Row& product);
    void printMenu();
    void correctProduct();
    /// Stores the three settings and whatever else was typed into their records, or `only` these bound boxes.
    void storeSettings(const QList<const BoundBox*>& only = {});
    void leave(const Handler& exit);
    void exitProgram();

    Exits exits_;
    DataSource& products_;
    DataSource& meal_;
    DataSource& coefficients_;
    DataSource& compositions_;
    DataSource& printedMenu_;
    DataSource& breadUnit_;
    DataSource& loads_;
    DataSource& weightRecord_;
    DataSource& dailyRecord_;
    Previews previews_;
    bool startingUp_ = true;

    Box* storedK1_ = nullptr;
    Box* storedK2_ = nullptr;
    Box* storedBreadUnit_ = nullptr;
    Grid* productGrid_ = nullptr;
    Grid* mealGrid_ = nullptr;
    MealPanel* mealPanel_ = nullptr;
    WeightPanel* weightPanel_ = nullptr;
    ProductEntryPanel* entryPanel_ = nullptr;
    ProductCorrectionPanel* productCorrectionPanel_ = nullptr;
    CorrectionPanel* correctionPanel_ = nullptr;
    DailyCaloriesPanel* dailyPanel_ = nullptr;
};

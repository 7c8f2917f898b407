#pragma once

#include "data/bases.h"
#include "platform/form.h"

/// The dish window: composes an own dish in the virtual pot, calculates it and stores it.
class Form2 : public Form {
public:
    Form2(Bases& bases, const QLocale& regional, Handler back);

private:
    /// Everything that a dish's results are computed from.
    struct Recipe {
        std::vector<Fields> components;
        std::optional<double> finalGrams;

        bool operator==(const Recipe&) const = default;
    };

    void addGrids();
    void addQuantities();
    void addResults();
    void addMenus(Handler back);

    void showingSteps() override;
    void takeIn(const Row& product);
    void showTotal();
    void showVolumeCoefficient();
    void clearPot();

    void calculate();
    void checkName();
    Recipe recipe() const;

    void store();
    /// Deletes the first product of the view that bears `name`, and returns whether there was one.
    bool removeNamesake(const QString& name);
    void SaveDish(const Fields& dish);
    /// A meal that holds the replaced dish must not go on being dosed from its old values.
    void updateMeal(const Row& dish);

    DataSource& products_;
    DataSource& pot_;
    DataSource& breadUnit_;
    DataSource& compositions_;
    DataSource meal_;
    std::optional<Recipe> calculated_;

    Grid* potGrid_ = nullptr;
    Option* replace_ = nullptr;
    Option* add_ = nullptr;
    Box* gramsPerBreadUnit_ = nullptr;
    Box* initialGrams_ = nullptr;
    Box* finalGrams_ = nullptr;
    Box* volumeCoefficient_ = nullptr;
    Box* name_ = nullptr;
    Button* calculate_ = nullptr;
    Button* store_ = nullptr;
    Box* protein_ = nullptr;
    Box* fat_ = nullptr;
    Box* carbohydrate_ = nullptr;
    Box* breadUnits_ = nullptr;
    Box* index_ = nullptr;
};

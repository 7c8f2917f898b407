#pragma once

#include <array>

#include "data/products.h"

/// Takes a new ready product into the base.
class ProductEntryPanel : public Panel {
public:
    /// The default glycaemic index is bound to `coefficients`.
    ProductEntryPanel(Panel& parent, DataSource& products, DataSource& coefficients);

private:
    void addCategories();
    void store();
    int chosenCategory() const;

    DataSource& products_;
    Box* name_;
    Box* protein_ = nullptr;
    Box* fat_ = nullptr;
    Box* carbohydrate_ = nullptr;
    Box* index_ = nullptr;
    Box* defaultIndex_ = nullptr;
    /// In the order of their codes.
    std::array<Option*, product::categoryCount> categories_{};
};

/// Corrects the current product through boxes bound to it.
class ProductCorrectionPanel : public Panel {
public:
    ProductCorrectionPanel(Panel& parent, DataSource& products, Grid& productGrid);

    /// Disables the grid until the correction is saved, so that the product stays the current one.
    void open();

private:
    void save();

    DataSource& products_;
    Grid& productGrid_;
    std::vector<Box*> values_;
};

/// Puts the two buttons that set the current product's favourite flag into the meal panel.
void addFavouriteButtons(Panel& mealPanel, DataSource& products);

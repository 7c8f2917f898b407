#pragma once

#include "data/bases.h"
#include "data/nutrition.h"
#include "platform/form.h"
#include "platform/report.h"

/// The pre-calculation window: doses and bread units for 10 to 100 g of the products, and the printed lists.
class Precalc : public Form {
public:
    Precalc(Bases& bases, const QLocale& regional, Handler back);

private:
    void addControls();
    void addMenus(Bases& bases, Handler back);

    void showingSteps() override;
    void takeIn(const Row& product);
    void takeInWholeBase(const Coefficients& coefficients);
    void clearTable();

    DataSource& products_;
    DataSource& table_;
    DataSource& coefficients_;
    DataSource& breadUnit_;
    Previews previews_;

    Grid* tableGrid_ = nullptr;
    Option* singleInput_ = nullptr;
    Box* k1_ = nullptr;
    Box* k2_ = nullptr;
    Box* gramsPerBreadUnit_ = nullptr;
};

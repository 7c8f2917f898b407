/*
 * Declares the form that links injection boxes with columns of the working and reference tables.
 */
#pragma once

#include "data/bases.h"
#include "platform/form.h"
#include "profiles/profile.h"

/// The profile window: the day's injections, their summed action over two days, and the reference profiles.
class Graf : public Form {
public:
    Graf(Bases& bases, const QLocale& regional, Handler back, Handler exitProgram);

private:
    struct InjectionRow {
        std::string column;
        std::string referenceColumn;
        // A factor on the entered dose: with 0.5 a dose of 10 spreads 5 units.
        double share;
        Box* time;
        Box* dose;
    };

    void addInjectionRows(Panel& strip);
    void addReferenceEditor(Panel& background);
    void addResult(Panel& background);

    void showingSteps() override;
    void ClearWorkProfile();
    void CalcInsulinProfile();
    Profile spreadOf(const InjectionRow& injection, const Rows& references) const;
    void readWorkProfile();
    // Needs a prior readWorkProfile and one spread for each injection.
    void writeWorkProfile(std::span<const Profile> spreads, const Profile& totals);

    DataSource& references_;
    DataSource& working_;
    DataSource& summary_;
    DataSource& charted_;
    // Index i here and in the spreads means the same injection.
    std::vector<InjectionRow> injections_;
    Panel* editor_ = nullptr;
    Panel* result_ = nullptr;
    QWidget* chart_ = nullptr;
};

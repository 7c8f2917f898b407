/*
 * Builds the panel for the meal's doses and runs the calculation behind it. The calculation button
 * and the options for variant and precision lead to calculateBy, which refreshes the meal table,
 * reads the settings and portions, has the doses computed, writes each portion's figures into its
 * row and then shows the meal's totals. The boxes and labels with these totals are also the only
 * place where the panel keeps them; others read their texts through results().
 */
#include "main_window/meal_panel.h"

#include <QScopeGuard>

#include "data/inputs.h"
#include "platform/form.h"

namespace {

constexpr Qt::Alignment centre = Qt::AlignHCenter;
constexpr QColor orange(208, 96, 0);

}  // namespace

MealPanel::MealPanel(Panel& parent, DataSource& meal, const Actions& actions)
    : Panel(parent, "Frame5", {}, {0, 0, 5532, 4092}), meal_(meal), storeSettings_(actions.storeSettings) {
    // Filled by position: the boxes must follow the order of the members of SettingBoxes, or a
    // coefficient would be read from the wrong box.
    settings_ = {
        box("Text4", "K1", {120, 120, 492, 288}, {.text = colour::red, .align = centre}),
        box("Text5", "K2", {720, 120, 492, 288}, {.text = colour::darkBlue, .align = centre}),
        box("Text36", "угл. в ХЕ", {1320, 120, 492, 288}, {.text = orange, .align = centre}),
    };
    label("Label1", "K1 ", {240, 480, 372, 216});
    label("Label4", "K2", {720, 480, 360, 216}, {.align = Qt::AlignRight});
    label("Label17", "угл. в ХЕ", {1080, 480, 816, 216}, {.align = Qt::AlignRight});
    addOptions();

    button("cmdCalc", "Расчет", {120, 840, 732, 372}, [this] {
        correctionDose_->show();  // also when the calculation is refused
        calculate();
    });
    button("cmdClear", "Очистка", {1080, 840, 732, 372}, [this] { clearTable(); });
    // Stays hidden until a calculation has been stored and shown, since there are no doses to
    // print before that.
    print_ = button("Command3", "Печать ", {120, 1560, 732, 372}, actions.print, {.hidden = true});
    correctionDose_ =
        button("Command6", "расчет с ДПС", {1080, 1560, 732, 372}, actions.openCorrectionDose, {.hidden = true});
    addResults();
}

// Only some options are kept in members. The others are the remaining case: calculate() takes
// WithoutGi when neither kept variant is checked, and decimals() gives 2 when one decimal is not
// chosen.
void MealPanel::addOptions() {
    Panel& variants = *frame("Frame13", "Варианты учета ГИ", {1920, 0, 3492, 612}, {.border = true});
    bySpeed_ = variants.option("Option12", " По скорости", {120, 240, 1332, 312}, [this] { CalcMealBySpeed(); });
    byQuantity_ =
        variants.option("Option13", " По кол-ву", {1440, 240, 1092, 312}, [this] { CalcMealByQuantity(); });
    variants.option("Option14", "Без ГИ", {2520, 240, 852, 312}, [this] { CalcMealWithoutGI(); });
    bySpeed_->setChecked(true);

    Panel& precisions = *frame("Frame12", "Варианты точности расчета ", {1920, 600, 3492, 612}, {.border = true});
    oneDecimal_ = precisions.option("Option22", "До одного знака", {120, 240, 1572, 252}, [this] { calculate(); });
    precisions.option("Option23", "До двух знаков", {1800, 240, 1572, 252}, [this] { calculate(); });
    oneDecimal_->setChecked(true);
}

void MealPanel::addResults() {
    // Makes a result box and the caption above it. The look is taken by value, so each call may
    // set its colour and font while the alignment is the same for all.
    const auto result = [this](const char* name, int left, const char* captionName, const char* caption,
                               const Twips& captionPlace, Look look = {}) {
        look.align = centre;
        label(captionName, caption, captionPlace, {.align = centre});
        return box(name, caption, {left, 1560, 492, 300}, look);
    };
    results_.breadUnits =
        result("Text42", 1920, "Label30", "ХЕ", {2040, 1320, 252, 216}, {.text = colour::darkRed, .font = bold()});
    results_.kcal = result("Text19", 2520, "Label8", "Ккал", {2520, 1320, 492, 216});
    results_.fastDose = result("Text33", 3120, "Label27", "Б Д", {3120, 1320, 492, 216});
    results_.slowDose = result("Text34", 3720, "Label28", "М Д", {3720, 1320, 492, 216}, {.text = colour::blue});
    results_.totalDose =
        result("Text6", 4320, "Label29", "К Д", {4320, 1320, 480, 216}, {.text = colour::red, .font = bold()});
    results_.proteinFatDose = result("Text22", 4920, "Label44", "на Б и Ж", {4800, 1320, 720, 216});
    // These signs fill the gaps between the boxes, so the row reads as fast dose + slow dose =
    // total dose. Moving one of the three boxes means moving the signs as well.
    label("Label45", "+", {3600, 1560, 132, 300}, {.align = centre});
    label("Label46", "=", {4200, 1560, 132, 300}, {.align = centre});

    const Look heading{.font = plain(6.6), .align = centre};
    label("Label9", "Содерж. в граммах", {1920, 2160, 840, 348}, heading);
    label("Label22", "Содерж.   в %", {2880, 2160, 624, 348}, heading);
    label("Label24", "Распредел. ккал в %", {3600, 2160, 852, 348}, heading);

    struct NutrientRow {
        const char* caption;
        QColor colour;
    };
    // The order must be that of Nutrients::inOrder(), because showResults fills the labels by the
    // same index.
    const std::array<NutrientRow, 3> rows{
        {{"Белки", colour::blue}, {"Жиры", colour::darkRed}, {"Углев.", colour::red}}};
    for (int i = 0; i < 3; ++i) {
        const int top = 2520 + 360 * i;
        const Look look{
            .text = rows[i].colour, .back = colour::white, .font = bold(12), .align = centre, .border = true};
        const auto figure = [&](int column) {
            // The number in the name runs along the rows: fat (i = 1) in the last column (2) is
            // Label82, at left 3600 and top 2880. The cells are 852 by 372 but stand 840 and 360
            // apart, so neighbouring borders overlap by 12.
            return label(QString("Label%1").arg(77 + 3 * i + column), {}, {1920 + 840 * column, top, 852, 372},
                         look);
        };
        results_.grams[i] = figure(0);
        results_.percentByWeight[i] = figure(1);
        results_.percentOfKcal[i] = figure(2);
        label(QString("Label%1").arg(11 + i), rows[i].caption, {4680, top, 732, 372}, {.text = rows[i].colour});
    }
}

int MealPanel::decimals() const {
    return oneDecimal_->isChecked() ? 1 : 2;
}

// Repeats the calculation with the variant now checked, for the button and for a change of
// precision.
void MealPanel::calculate() {
    if (bySpeed_->isChecked())
        CalcMealBySpeed();
    else if (byQuantity_->isChecked())
        CalcMealByQuantity();
    else
        CalcMealWithoutGI();
}

// Everything that can refuse the calculation comes before the results are shown. The guard empties
// them on any early exit, by return or by exception, unless it has been dismissed.
void MealPanel::calculateBy(GiVariant variant) {
    // Whatever refuses this calculation, an old dose must not be read as its result.
    auto refusal = qScopeGuard([this] { emptyResults(); });
    meal_.refresh();
    if (meal_.isEmpty()) {
        // With an empty table nothing is calculated, so the figures of the last calculation stay
        // on the screen.
        refusal.dismiss();
        form().message("Расчетная таблица пуста и считать нечего");
        return;
    }

    const Coefficients coefficients = readCoefficients(*settings_.k1, *settings_.k2, *settings_.gramsPerBreadUnit);
    // KAL is read as the glycaemic index; the kilocalories are stored in KAL1. Without the index
    // no field is named, so the contents of KAL play no part in that variant.
    const auto indexField = variant == GiVariant::WithoutGi ? std::nullopt : std::optional<std::string_view>("KAL");
    std::vector<Portion> portions;
    for (const Row& row : meal_.rows())
        portions.push_back(readPortion(row, indexField));
    const MealDoses doses = finiteResult(mealDoses(portions, coefficients, variant, decimals()),
                                         "количества продуктов и поля «K1», «K2» и «угл. в ХЕ»");

    // A zero quantity is reported once for each such row but refuses nothing: the portion simply
    // adds 0 to every sum.
    for (const Portion& portion : portions) {
        if (portion.grams == 0)
            form().message("Имеются записи с нулевым количеством продуктов! ");
    }
    // Stored before the guard is dismissed: if the store fails, the boxes are emptied and do not
    // show doses that the table lacks.
    store(doses);
    refusal.dismiss();
    showResults(doses);
    print_->show();
    // The program may be ended by a log-out. This comes last: the dose is right even if the store fails.
    storeSettings_();
}

// Portions are matched to rows by position alone. This works because calculateBy collected them
// from meal_.rows() in order, one for each row, so nothing may add, remove or reorder rows in
// between. The commit comes after the last edit, so that the rows change together.
void MealPanel::store(const MealDoses& doses) {
    Transaction transaction(meal_.database());
    for (qsizetype row = 0; const PortionDose& portion : doses.portions) {
        meal_.edit(row++, {{"WH2", portion.grams.protein},
                           {"FAT2", portion.grams.fat},
                           {"UG2", portion.grams.carbohydrate},
                           {"F", portion.fastCarbohydrateGrams},
                           {"C1", portion.slowCarbohydrateGrams},
                           {"D", portion.units},
                           {"KAL1", portion.kcal}});
    }
    transaction.commit();
}

// Nothing is rounded here: mealDoses has already brought each figure to its shown precision, and
// the printed menu copies these texts.
void MealPanel::showResults(const MealDoses& doses) {
    results_.kcal->setText(numbers().text(doses.kcal));
    results_.breadUnits->setText(numbers().text(doses.breadUnits));
    results_.fastDose->setText(numbers().text(doses.fastUnits));
    results_.slowDose->setText(numbers().text(doses.slowUnits));
    results_.proteinFatDose->setText(numbers().text(doses.proteinFatUnits));
    results_.totalDose->setText(numbers().text(doses.totalUnits));
    for (int i = 0; i < 3; ++i) {
        results_.grams[i]->setText(numbers().text(doses.grams.inOrder()[i]));
        results_.percentByWeight[i]->setText(numbers().text(doses.percentByWeight.inOrder()[i]));
        results_.percentOfKcal[i]->setText(numbers().text(doses.percentOfKcal.inOrder()[i]));
    }
}

// Clears the screen only. The figures that an earlier calculation stored in the meal's rows remain
// there, and so do the settings.
void MealPanel::emptyResults() {
    for (Box* result : {results_.kcal, results_.breadUnits, results_.fastDose, results_.slowDose,
                        results_.proteinFatDose, results_.totalDose})
        result->clear();
    for (const auto& column : {results_.grams, results_.percentByWeight, results_.percentOfKcal}) {
        for (Label* result : column)
            result->clear();
    }
}

// An empty table only brings up the message; clear() runs in either case. The results on the
// screen are left as they are.
void MealPanel::clearTable() {
    if (meal_.isEmpty())
        form().message("Вы пытаетесь очистить пустую таблицу! Зачем ?");
    meal_.clear();
}

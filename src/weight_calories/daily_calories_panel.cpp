/*
 * Keeps the account of the day's meals and tells whether they stay below the daily need or exceed
 * it. Opening, adding and dropping each read the meals from record_ again, and totalsOf sums them,
 * so the record and not the labels is the source of the figures. After a change showTotals fills
 * the totals frame and compareWithNeed picks the verdict frame. The last meal, the need and the
 * grams per bread unit come from controls of other panels through inputs_, and a surplus can be
 * handed on to the loads panel.
 */
#include "weight_calories/daily_calories_panel.h"

#include "data/inputs.h"
#include "platform/form.h"

namespace {

const Look figure{.back = colour::white, .font = bold(9.6), .align = Qt::AlignHCenter, .border = true};
const Look innerFrame{.border = true, .hidden = true};
// Both verdict frames use this place, so no more than one may be visible at a time.
constexpr Twips verdictPlace{120, 5400, 5772, 1560};

}  // namespace

DailyCaloriesPanel::DailyCaloriesPanel(Panel& parent, DataSource& record, const Inputs& inputs,
                                       PhysicalLoadsPanel& loads)
    : Panel(parent, "Frame11", "Подсчет и анализ суточного каллоража", {240, 120, 6012, 7572},
            {.back = colour::face, .border = true, .hidden = true}),
      record_(record),
      inputs_(inputs),
      loads_(loads) {
    label("Label55", "На Вашем \"счету\" ", {240, 360, 1620, 432});
    account_ = label("Label70", {}, {1920, 396, 900, 360}, figure);
    label("Label74", "ккал, набранных после последнего приема пищи", {2940, 360, 2880, 432});

    label("Label98", "Что Вы хотие ?", {240, 960, 5532, 288}, {.font = bold()});
    const auto choice = [this](const char* name, const char* captionName, const char* caption, int top,
                               Handler handler) {
        label(captionName, caption, {600, top, 5172, 432});
        // The button itself has no text, as a separate label carries it. The accessible name gives
        // it back to screen readers.
        Option* button = option(name, {}, {240, top + 72, 288, 288}, std::move(handler));
        button->setAccessibleName(caption);
        return button;
    };
    choice("Option20", "Label99", "Обнулить учет и начать сначала ?", 1272, [this] { reset(); });
    addMeal_ = choice("Option21", "Label100",
                      "Продолжить учет, добавляя последний прием пищи к уже имеющимся значения ?", 1728, [this] {
                          // Cleared before the meal is added, so that the option does not stay
                          // chosen when AddLastMeal throws.
                          addMeal_->unchoose();
                          AddLastMeal();
                      });

    addTotals();
    addShortfall();
    addSurplus();
    button("Command10", "Закончить", {2280, 7080, 1452, 372}, [this] {
        hide();
        loads_.hide();
    });
}

void DailyCaloriesPanel::addTotals() {
    totals_ = frame("Frame14", {}, {120, 2340, 5772, 2940}, innerFrame);
    Panel& panel = *totals_;
    panel.label("Label66", "Последний прием пищи учтен. Сделано записей ", {120, 120, 4080, 360});
    mealCount_ = panel.label("Label93", {}, {4200, 120, 900, 360}, figure);
    panel.label("Label94", "Употреблено всего", {120, 600, 1620, 360});
    kcal_ = panel.label("Label75", {}, {1800, 600, 900, 360}, figure);
    panel.label("Label67", "килокалорий,", {2820, 600, 1320, 360});
    breadUnits_ = panel.label("Label87", {}, {4200, 600, 900, 360}, figure);
    panel.label("Label89", "ХЕ", {5220, 600, 420, 360});

    panel.label("Label25", "Содержание в граммах :", {120, 1380, 2220, 360});
    panel.label("Label65", "Содержание в процентах :", {120, 1800, 2220, 360});
    const auto column = [&](int i, const char* captionName, const char* caption, const char* grams,
                            const char* percent) {
        // Columns stand 1020 apart, at 2400, 3420 and 4440. The same index picks the labels in
        // showTotals, so 0, 1 and 2 must stay protein, fat and carbohydrate.
        const int left = 2400 + 1020 * i;
        panel.label(captionName, caption, {left, 1092, 900, 264}, {.font = bold(), .align = Qt::AlignHCenter});
        grams_.at(i) = panel.label(grams, {}, {left, 1380, 900, 360}, figure);
        percents_.at(i) = panel.label(percent, {}, {left, 1800, 900, 360}, figure);
    };
    column(0, "Label51", "Б<", "Label62", "Label88");
    column(1, "Label54", "Ж<", "Label97", "Label90");
    column(2, "Label58", "У<", "Label104", "Label92");

    panel.label("Label101", "Хотите сбросить последний прием пищи ?", {120, 2400, 4200, 372});
    panel.button("Command22", "Да", {4440, 2400, 900, 372}, [this] { DropLastMeal(); });
}

void DailyCaloriesPanel::addShortfall() {
    shortfall_ = frame("Frame15", {}, verdictPlace, innerFrame);
    const Look text{.font = bold(), .align = Qt::AlignHCenter};
    shortfall_->label("Label68", "Вы недобрали до Вашей нормы еще", {120, 180, 5532, 312}, text);
    missingKcal_ = shortfall_->label("Label86", {}, {2436, 600, 900, 360}, figure);
    shortfall_->label("Label69", "килокалорий. Приятного аппетита", {120, 1068, 5532, 312}, text);
}

void DailyCaloriesPanel::addSurplus() {
    surplus_ = frame("Frame16", {}, verdictPlace, innerFrame);
    const Look text{.text = colour::darkRed, .font = bold()};
    surplus_->label("Label72", "Вы уже перебрали свою норму на :", {120, 180, 3240, 360}, text);
    surplusKcal_ = surplus_->label("Label76", {}, {3420, 180, 900, 360}, figure);
    surplus_->label("Label73", "ккал", {4440, 180, 900, 360}, text);
    surplus_->label("Label71",
                    "Хотите рассчитать разные виды и продолжительность нагрузок, чтобы \"сжечь\" этот излишек ?",
                    {120, 720, 4200, 660});
    // The box is read when the button is pressed, so it gives the surplus that compareWithNeed
    // stored last.
    surplus_->button("Command20", "Да", {4440, 864, 900, 372},
                     [this] { loads_.suggestFor(surplusForLoads_->number()); });
    surplusForLoads_ = surplus_->hiddenBox("Text55", "Излишек ккал");
}

// Only the account is brought up to date; the inner frames stay as the last action left them.
void DailyCaloriesPanel::open() {
    show();
    account_->setText(numbers().text(totalsOf(readMeals()).kcal));
}

void DailyCaloriesPanel::AddLastMeal() {
    if (inputs_.mealKcal.isEmpty())
        throw BadInput("Сначала рассчитай последнее меню,нажав на кнопку 'Расчет', а потом уж и учитывай его");
    // The meal's grams stand in labels, so their text has to be parsed back into numbers. The last
    // argument tells the user which button supplies them.
    const auto grams = [this](int i, const char* subject) {
        return numbers().require(inputs_.mealGrams.at(i)->text(), Range::Any, subject, "Его дает кнопка «Расчет».");
    };
    const RecordedMeal meal{
        inputs_.mealKcal.number(),
        {grams(0, "Белки в граммах"), grams(1, "Жиры в граммах"), grams(2, "Углеводы в граммах")}};
    // The new meal is first added to a copy in memory. If the totals cannot be worked out, the
    // record has not been touched.
    std::vector<RecordedMeal> meals = readMeals();
    meals.push_back(meal);
    const DayTotals day = totalsOf(meals);

    record_.add(
        {{"kal", meal.kcal}, {"B", meal.grams.protein}, {"F", meal.grams.fat}, {"U", meal.grams.carbohydrate}});
    // Has to follow the add, since showTotals takes the number of meals from the record.
    showTotals(day);
    // Having eaten exactly the need counts as a surplus of 0 here, but after DropLastMeal as a
    // shortfall of 0.
    compareWithNeed(day.kcal, true);
}

void DailyCaloriesPanel::DropLastMeal() {
    record_.refresh();
    if (record_.isEmpty())
        form().message("Всё убрано");
    record_.moveLast();
    // Takes the last row for the latest meal, which holds only while the record keeps the order of
    // adding.
    record_.removeCurrent();

    const DayTotals day = totalsOf(readMeals());
    showTotals(day);
    compareWithNeed(day.kcal, false);
}

void DailyCaloriesPanel::reset() {
    record_.refresh();
    if (record_.isEmpty())
        form().message("Всё убрано");
    record_.clear();

    account_->setText("0");
    mealCount_->setText("0");
    // These frames still hold figures of the cleared day, so they are hidden and not set to 0. The
    // next added meal fills them again.
    for (Panel* inner : {totals_, shortfall_, surplus_})
        inner->hide();
}

std::vector<RecordedMeal> DailyCaloriesPanel::readMeals() {
    record_.refresh();
    std::vector<RecordedMeal> meals;
    for (const Row& row : record_.rows()) {
        // An empty cell counts as 0, so an incomplete row still takes part in the sums and in the
        // number of meals.
        const auto amount = [&row](const char* field) { return row.number(field).value_or(0); };
        meals.push_back({amount("kal"), {amount("B"), amount("F"), amount("U")}});
    }
    return meals;
}

DayTotals DailyCaloriesPanel::totalsOf(const std::vector<RecordedMeal>& meals) const {
    // The grams per bread unit may be missing. Then only the bread units have no value, and the
    // other totals are still given.
    return finiteResult(dayTotals(meals, inputs_.gramsPerBreadUnit.optionalNumber()), "поле «Ккал»");
}

void DailyCaloriesPanel::showTotals(const DayTotals& day) {
    account_->setText(numbers().text(day.kcal));
    kcal_->setText(numbers().text(day.kcal));
    breadUnits_->setText(numbers().text(day.breadUnits));
    for (int i = 0; i < 3; ++i) {
        grams_[i]->setText(numbers().text(day.grams.inOrder()[i]));
        percents_[i]->setText(numbers().text(day.percentByWeight.inOrder()[i]));
    }
    mealCount_->setText(QString::number(record_.count()));
    totals_->show();
}

void DailyCaloriesPanel::compareWithNeed(double dayKcal, bool equalIsSurplus) {
    const std::optional<double> need = inputs_.dailyNeed.optionalNumber(Range::Positive);
    // Without a need neither verdict holds, so one left from an earlier comparison must go as
    // well. The totals stay visible.
    if (!need) {
        shortfall_->hide();
        surplus_->hide();
        form().message(
            "Суточная потребность в калориях неизвестна, и сравнить с ней день нельзя. Определите ее в меню «Калорийность», пункт «Анализ веса и ИМТ».");
        return;
    }
    // Both figures are written whatever the verdict. With a need of 2000 and a day of 2300 the
    // hidden shortfall reads -300 and the visible surplus 300.
    missingKcal_->setText(numbers().text(*need - dayKcal));
    surplusKcal_->setText(numbers().text(dayKcal - *need));
    // Copies the text as shown, so the minutes of load are worked out from the very figure the
    // user sees.
    surplusForLoads_->setText(surplusKcal_->text());
    const bool over = dayKcal > *need || (equalIsSurplus && dayKcal == *need);
    shortfall_->setVisible(!over);
    surplus_->setVisible(over);
}

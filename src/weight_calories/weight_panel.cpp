/*
 * Takes body measures and an activity level, and shows the mass index, a verdict on the weight and
 * the daily energy need. Inputs and results are boxes bound to fields of one record, which
 * saveBoxes stores at the end of an analysis. AnalyseWeight is the single path from input to
 * result, started by the button or by the choice of a level. It checks the boxes, calculates,
 * fills the results, makes them visible and then saves.
 */
#include "weight_calories/weight_panel.h"

#include <array>

#include "data/inputs.h"
#include "platform/form.h"
#include "weight_calories/weight_analysis.h"

namespace {

struct ActivityLevel {
    const char* name;
    const char* caption;
    double factor;
};

// activityFactor pairs these with activities_ by index, and addInputs creates the options in this
// order.
constexpr std::array<ActivityLevel, 5> activityLevels{{
    {"Option15", "Сидячий образ жизни", 1.2},
    {"Option16", "Небольшая активность", 1.375},
    {"Option17", "Средняя активность", 1.55},
    {"Option18", "Высокая активность", 1.755},
    {"Option19", "Очень высокая активность", 1.9},
}};

/// In the order of Verdict.
constexpr std::array verdictTexts{"У вас недостаток веса", "У вас нормальный вес", "У вас избыток веса",
                                  "У вас ожирение"};

constexpr int firstRowTop = 300;
constexpr int rowStep = 324;

// Spaces and case do not matter, so " Ж" is read as a woman. Other text gives nothing, which costs
// the verdict but not the figures.
std::optional<Sex> readSex(const QString& text) {
    const QString letter = text.trimmed().toLower();
    if (letter == "ж")
        return Sex::Woman;
    if (letter == "м")
        return Sex::Man;
    return std::nullopt;
}

}  // namespace

WeightPanel::WeightPanel(Panel& parent, DataSource& record)
    : Panel(parent, "Frame10", "Индекс массы  тела, норма веса и каллораж", {0, 0, 5532, 4092},
            {.border = true, .hidden = true}),
      record_(record) {
    addInputs();
    button("Command9", "Определить", {120, 1992, 1140, 336}, [this] { AnalyseWeight(); });
    addResults();
}

void WeightPanel::addInputs() {
    int top = firstRowTop;
    const auto input = [&](const char* name, const char* field, const char* captionName, const char* caption,
                           const char* unitName, const char* unit) {
        label(captionName, caption, {120, top, 1440, 288});
        label(unitName, unit, {2340, top, 540, 288});
        // std::exchange hands over the present top and moves it on for the next row: 300, 624, 948
        // and so on. The labels above must therefore be placed before it.
        Box* measure =
            box(name, caption, {1596, std::exchange(top, top + rowStep), 672, 288}, {.align = Qt::AlignHCenter});
        measure->bind(record_, field);
        return measure;
    };
    weight_ = input("Text35", "k1", "Label3", "Вес", "Label56", "кг");
    wrist_ = input("Text48", "k2", "Label60", "Обхват запястья", "Label61", "см");
    sex_ = input("Text45", "k3", "Label49", "Пол", "Label59", "м/ж");
    height_ = input("Text43", "k4", "Label47", "Рост", "Label57", "см.");
    age_ = input("Text50", "k5", "Label63", "Возраст", "Label64", "годы");

    // Starts again from the top, so that the five levels stand level with the five inputs.
    top = firstRowTop;
    for (const ActivityLevel& level : activityLevels) {
        const Twips place{3000, std::exchange(top, top + rowStep), 2412, 288};
        activities_.push_back(option(level.name, level.caption, place, [this] { AnalyseWeight(); }));
    }
}

void WeightPanel::addResults() {
    const Look caption{.hidden = true};
    const auto result = [this](const char* name, const char* title, const char* field, const Twips& place) {
        Box* figure = box(name, title, place, {.font = bold(), .align = Qt::AlignHCenter, .hidden = true});
        figure->bind(record_, field);
        return figure;
    };
    indexCaption_ = label("Label50", "Ваш ИМТ", {1380, 1992, 804, 336}, caption);
    index_ = result("Text46", "Ваш ИМТ", "imt", {2220, 1992, 600, 336});
    verdict_ = result("Text49", "Оценка веса", "text", {3000, 1992, 2412, 336});
    minimumNeed_ = result("Text44", "Минимальная потребность", "kal1", {3660, 2508, 756, 336});
    dailyNeed_ = result("Text51", "Реальная потребность", "kal2", {3660, 3048, 756, 336});
    // Everything here starts hidden and appears with the first successful calculation, the closing
    // button included.
    shownByAnalysis_ = {
        indexCaption_,
        index_,
        verdict_,
        minimumNeed_,
        dailyNeed_,
        label("Label48", "Для поддержания Вашего веса Вам необходимо минимум", {120, 2436, 3480, 480}, caption),
        label("Label53", "С учетом Вашей физической активности Ваши реальные потребности составляют",
              {120, 2976, 3480, 480}, caption),
        label("Label52", "ккал/сутки", {4500, 2784, 912, 324}, caption),
        button(
            "Command17", "Закончить", {2100, 3600, 1332, 372}, [this] { hide(); }, caption),
    };
}

double WeightPanel::activityFactor() const {
    for (size_t i = 0; i < activityLevels.size(); ++i) {
        if (activities_[i]->isChecked())
            return activityLevels[i].factor;
    }
    // With no level chosen the real need equals the minimum.
    return 1;
}

void WeightPanel::AnalyseWeight() {
    // Stops at the first empty box and passes it along with the error. Only the index and its
    // caption are hidden; other results of an earlier analysis stay.
    for (Box* input : {weight_, wrist_, sex_, height_, age_}) {
        if (input->isEmpty()) {
            indexCaption_->hide();
            index_->hide();
            throw BadInput("Вы не ввели все исходные данные", input);
        }
    }
    // Read before any result is written, so a girth that is not positive is refused even when the
    // sex is unknown and no verdict can follow.
    const double wristCm = wrist_->number(Range::Positive);
    const BodyMeasures measures{weight_->number(Range::Positive), height_->number(Range::Positive),
                                age_->number(Range::Positive)};
    const WeightAnalysis analysis =
        finiteResult(analyseMeasures(measures, activityFactor()), "вес, рост и возраст");
    const std::optional<Sex> sex = readSex(sex_->text());

    index_->setText(numbers().text(analysis.bodyMassIndex));
    // The verdict serves as an index into verdictTexts, so both orders must agree. An unknown sex
    // empties the box, which would otherwise keep an earlier verdict.
    verdict_->setText(
        sex ? verdictTexts.at(static_cast<size_t>(weightVerdict(*sex, wristCm, analysis.bodyMassIndex))) : "");
    minimumNeed_->setText(numbers().text(analysis.minimumKcal));
    dailyNeed_->setText(numbers().text(analysis.dailyKcal));
    // Shown before the save, which may fail: the panel covers the meal, and must be closable all the same.
    for (QWidget* control : shownByAnalysis_)
        control->show();
    record_.saveBoxes();
    // Comes after the save, so the figures are kept even when the weight could not be judged.
    if (!sex)
        form().message("Чтобы оценить вес, введите в поле «Пол» букву «м» или «ж».");
}

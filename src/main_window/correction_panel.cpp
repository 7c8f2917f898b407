/*
 * Runs the dialogue that corrects a meal's doses for the blood sugar measured before eating. The
 * user fills the input frame, calculate combines it with the fast and slow doses taken from the
 * meal panel, and the results frame shows the corrected doses. The advice frame joins it when the
 * correction is above the advised limit. The price of an insulin unit is typed by the user and
 * kept in the coefficients, while the estimate made from the body weight is displayed beside it
 * and never copied into it.
 */
#include "main_window/correction_panel.h"

#include <QScopedValueRollback>

#include "data/inputs.h"
#include "platform/form.h"

namespace {

const Look subPanel{.text = colour::white, .back = colour::darkGrey, .hidden = true};
const Look notice{.text = colour::yellow, .font = bold(), .align = Qt::AlignHCenter};
const Look figure{.font = bold(9.6), .align = Qt::AlignHCenter};

// Narrows to single precision at the point of reading, because the inputs of correctionDose are
// floats for these figures.
float singleNumber(Box& box, Range range) {
    return static_cast<float>(box.number(range));
}

}  // namespace

CorrectionPanel::CorrectionPanel(Panel& parent, const MealPanel& meal, DataSource& coefficients)
    : Panel(parent, "Frame6", {}, {240, 120, 6012, 7572}, {.back = colour::lightGrey, .hidden = true}),
      meal_(meal),
      coefficients_(coefficients) {
    addInputs();
    addResults();
    addAdvice();
    button("Command8", "Закончить", {2280, 7080, 1452, 372}, [this] { hide(); });
}

void CorrectionPanel::addInputs() {
    inputs_ = frame("Frame7", "Ввод исходных данных", {120, 120, 5772, 2640}, subPanel);
    inputs_->label("instruction", "Введите исходные дааные и нажмите кнопку \"Рассчитать\"", {120, 120, 5532, 312},
                   notice);

    int top = 600;
    const auto input = [this, &top](const QString& name, const QString& caption) {
        inputs_->label(name + "Caption", caption, {1020, top, 2880, 372});
        // Hands out the current row and moves on by 492, so the boxes stand at 600, 1092, 1584 and
        // 2076. The last row lines up with the calculate button.
        return inputs_->box(name, caption, {120, std::exchange(top, top + 492), 780, 372}, figure);
    };
    weight_ = input("Text18", "Ваш вес (кг) ?");
    reading_ = input("Text27", "Показание СК перед едой (mmol/l)");
    price_ = input("Text28", "Своя или расчетная ЦЕИ ?");
    target_ = input("Text17", "Желаемая величина СК (mmol/l) ?");
    inputs_->button("Command7", "Рассчитать", {4080, 2076, 1572, 372}, [this] { calculate(); });

    const QString estimate = "Ваша расчетная \"цена единицы инсулина\" (ЦЕИ)";
    inputs_->label("Text21Caption", estimate, {4080, 600, 1572, 600}, {.align = Qt::AlignHCenter});
    estimatedPrice_ = inputs_->box("Text21", estimate, {4476, 1260, 780, 372}, figure);
    mmolPerBreadUnit_ = inputs_->hiddenBox("Text20", estimate);

    // Binding fills the price from the stored K3. It is written back by storePrice after a
    // calculation.
    price_->bind(coefficients_, "K3");
    // Only the weight starts an estimate here; the other two figures are picked up from the meal
    // panel at that moment.
    weight_->onChange([this] { estimatePrice(); });
    target_->onChange([this] { warnOfSteepDrop(); });
}

void CorrectionPanel::addResults() {
    results_ = frame("Frame8", "Результаты расчета", {120, 2880, 5772, 1560}, subPanel);
    const auto result = [this](const QString& name, const QString& caption, int left, int top, int captionWidth) {
        results_->label(name + "Caption", caption, {left + 852, top, captionWidth, 372});
        return results_->box(name, caption, {left, top, 780, 372}, figure);
    };
    correction_ = result("Text30", "Доза на понижение СК (единиц инсулина)", 120, 120, 4560);
    results_->label("totalHeading", "Общая доза с учетом компенсационной дозы составит", {120, 636, 5532, 312},
                    notice);
    // The order is fast, slow, total, as showDoses expects. The advised boxes keep to it too.
    corrected_ = {result("Text31", "Быстрая", 120, 1056, 960), result("Text32", "Медленная", 2040, 1056, 1020),
                  result("Text38", "Общая", 4080, 1056, 720)};
    correction_->onLeave([this] { enableCorrectionBox(); });
}

void CorrectionPanel::addAdvice() {
    advice_ = frame("Frame9", "Рекомендации", {120, 4560, 5772, 2400}, subPanel);
    advice_->label(
        "warning",
        "Доза на понижение сахара (ДПС) превышает 2 единицы короткого инсулина. Это может привести к достаточно резкому снижение СК и появлению ложной гипогликемии. Я бы не советовал Вам колоть такую дозу за один раз, ограничившись дозами :",
        {120, 96, 5532, 1020}, notice);
    const auto advised = [this](const QString& name, const QString& caption, int left) {
        advice_->label(name + "Caption", caption, {left, 1164, 1764, 264}, {.align = Qt::AlignHCenter});
        return advice_->box(name, caption, {left + 492, 1452, 780, 372}, figure);
    };
    advised_ = {advised("Text39", "Быстрая доза", 120), advised("Text40", "Медленная доза", 2004),
                advised("Text41", "Общая доза", 3888)};
    advice_->label("closingAdvice", "Лучше понижать СК плавно без рывков", {120, 1968, 5532, 312}, notice);
}

// Reveals the input frame only. The results and advice frames stay as the last calculation left
// them, hidden until the first one.
void CorrectionPanel::open() {
    show();
    inputs_->reveal();
}

void CorrectionPanel::estimatePrice() {
    const std::optional<double> weight = weight_->optionalNumber(Range::Positive);
    const std::optional<double> xe = meal_.settings().gramsPerBreadUnit->optionalNumber(Range::Positive);
    const std::optional<double> k1 = meal_.settings().k1->optionalNumber(Range::Positive);
    // Without a usable weight, bread unit and K1 there is no estimate, and both boxes below are
    // blanked so that no figure from an earlier weight stays on view.
    const auto estimate = weight && xe && k1 ? estimateUnitPrice(*weight, *xe, *k1) : std::nullopt;
    mmolPerBreadUnit_->setText(estimate ? numbers().text(estimate->mmolPerBreadUnit) : QString());
    estimatedPrice_->setText(estimate ? numbers().text(estimate->mmolPerUnit) : QString());
}

void CorrectionPanel::warnOfSteepDrop() {
    const std::optional<double> reading = reading_->optionalNumber();
    const std::optional<double> target = target_->optionalNumber();
    // The flag is set while the message is up, so a further change of the target does not open a
    // second one. With a reading of 12, typing "10" passes through "1", a difference of 11, and
    // warns; at "10" the difference is 2.
    if (warning_ || !reading || !target || !isSteepDrop(*reading, *target))
        return;
    // The first digit of "10" draws the warning. Were the second lost to it, the dose would be for a target of 1.
    const QScopedValueRollback warning(warning_, true);
    showMessage(
        &form(),
        "Разница между конечным и начальным сахаром больше 5 ммоль/л. Это может вызвать постгипогликемическую гипергликемию",
        target_);
}

// Checks for empty boxes first, so that each gets its own message and the focus can go to the box
// named in it. The meal's doses must have been calculated before, since they are read from its
// result boxes.
void CorrectionPanel::calculate() {
    if (reading_->isEmpty())
        throw BadInput("Вы не ввели значение СК перед едой", reading_);
    if (price_->isEmpty())
        throw BadInput("Вы не ввели цену единицы инсулина", price_);
    if (target_->isEmpty())
        throw BadInput("Вы не ввели значение СК, к которому стремитесь", target_);

    const CorrectionInput input{
        .readingMmol = singleNumber(*reading_, Range::Positive),
        .mmolPerUnit = singleNumber(*price_, Range::Positive),
        .targetMmol = singleNumber(*target_, Range::Positive),
        .fastUnits = meal_.results().fastDose->number(Range::Any, "Это быстрая доза, ее дает кнопка «Расчет»."),
        .slowUnits = meal_.results().slowDose->number(Range::Any, "Это медленная доза, ее дает кнопка «Расчет»."),
    };
    // Comes before the first setText, so a calculation without a finite result leaves the earlier
    // figures untouched.
    const Correction correction = finiteResult(correctionDose(input, meal_.decimals()), "значения СК, ЦЕИ и дозы");

    correction_->setText(numbers().text(correction.units));
    showDoses(corrected_, correction.corrected);
    // Filled even when the advice stays hidden, so the frame never holds doses from another
    // calculation.
    showDoses(advised_, correction.advised);
    results_->show();
    // A correction of exactly 2 units needs no advice, 2.1 does. The frame is hidden again when a
    // new calculation falls to the limit or below.
    advice_->setVisible(correction.units > advisedCorrectionUnits);
    // Last, so that the doses are already on view if the price cannot be stored.
    storePrice();
}

// Collects the failure instead of letting it out at once, which leaves room to restore the text of
// the box before it is raised.
void CorrectionPanel::storePrice() {
    const QString used = price_->text();
    Failures failures;
    coefficients_.saveValidBoxes(failures, {price_});
    // A failed write brings the stored price back, which is not the one that the dose on view comes from.
    price_->setText(used);
    failures.raise();
}

void CorrectionPanel::showDoses(const DoseBoxes& boxes, const Doses& doses) {
    boxes[0]->setText(numbers().text(doses.fastUnits));
    boxes[1]->setText(numbers().text(doses.slowUnits));
    boxes[2]->setText(numbers().text(doses.totalUnits));
}

// The box is usable for targets above 3: 3 disables it, 3.1 enables it. An entry that does not
// read as a number leaves it as it was.
void CorrectionPanel::enableCorrectionBox() {
    if (target_->isEmpty())
        correction_->setEnabled(false);
    else if (const std::optional<double> target = target_->optionalNumber())
        correction_->setEnabled(*target > 3);
}

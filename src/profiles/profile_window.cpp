/*
 * Builds the insulin profile form, spreads each entered dose over 97 half-hour slots, and stores,
 * tabulates and charts the sum. The table of injection groups gives the boxes, the working columns
 * and the reference columns their names, and its order becomes that of injections_, which the list
 * of spreads follows index by index. A calculation passes from spreadOf through SumProfileTotals
 * to writeWorkProfile, and the boxes are read before a table is written. Rows of the working table
 * are found by position, so readWorkProfile has to check them before each write.
 */
#include "profiles/profile_window.h"

#include <QScopeGuard>

#include "data/inputs.h"
#include "data/rounding.h"
#include "platform/chart.h"

namespace {

constexpr Qt::Alignment centre = Qt::AlignHCenter;
constexpr QColor navy(0, 0, 192);
constexpr QColor brown(64, 0, 0);
constexpr QColor green(0, 128, 0);

const FormLayout formLayout{"Graf", "Расчет инсулиновых профилей", 12192, 8436, {.back = colour::grey}};

/// The injection rows of one kind of insulin. Their columns in the working profile are `kind`1, `kind`2, ...
struct InjectionGroup {
    // Doubles as the name of the reference column that shapes the action of the whole group.
    const char* kind;
    int rows;
    // The number that ends the name of the first row's time box. Later rows count up from it, so
    // aktrapid has Text6 to Text10.
    int firstTimeBox;
    int firstDoseBox;
    // Rows follow at steps of 360 below this, and the caption stands 240 above it.
    int firstTop;
    QColor colour;
    /// A group without a caption lies beyond the edge of the strip, where nobody can reach it.
    const char* captionName = nullptr;
    const char* caption = nullptr;
    /// The part of the dose that the group's first row spreads.
    double firstRowShare = 1;
};

/// In the order in which the injections are summed.
constexpr std::array<InjectionGroup, 7> injectionGroups{{
    {"novorapid", 5, 1, 16, 720, navy, "Label1(0)", "УК инс."},
    {"aktrapid", 5, 6, 21, 2760, navy, "Label4", "Кор. инсул."},
    {"protafan", 3, 11, 26, 4800, navy, "Label5", "Пролонг. инс."},
    {"lantus", 2, 14, 29, 6120, brown, "Label6", "Длинные инс."},
    {"humalog", 5, 31, 44, 1080, green, nullptr, nullptr, 0.5},
    {"humulinR", 5, 36, 49, 3120, green},
    {"humulinN", 3, 41, 54, 5160, green},
}};

/// "0", "0,5", "1", ...: with a comma whatever the regional settings, for these are the names of fields.
std::string summaryField(int slot) {
    // Slot 3 gives "1,5": the whole hours are 3 / 2 = 1, and the odd slot adds the half. The
    // grid's columns and the saved fields both take their names from here.
    return std::to_string(slot / 2) + (slot % 2 == 1 ? ",5" : "");
}

}  // namespace

Graf::Graf(Bases& bases, const QLocale& regional, Handler back, Handler exitProgram)
    : Form(formLayout, regional),
      references_(dataSource("Data1", bases.physiology(), "insulin1")),
      working_(dataSource("Data2", bases.physiology(), "insulin2")),
      summary_(dataSource("Data3", bases.physiology(), "insulin3", DataSource::Kind::Record)),
      charted_(dataSource("Adodc1", bases.physiology(), "Insulin2")) {
    // Sorted by id, not by time. CalcInsulinProfile refreshes this source after its commit.
    charted_.setRecordSource("SELECT time, summa, id FROM Insulin2 ORDER BY id");

    Panel& background = *client().frame("Frame1", {}, {0, 0, 12132, 8652});
    background.label("Label11", "Для расчета общего инсулинового профиля :", {5520, 360, 6132, 252},
                     {.text = colour::white, .font = bold(10.2), .align = centre});
    background.label(
        "Label12",
        "1.Наберите дозы и время введения инсулинов. Время вводится с точностью. полчаса начиная с 0 часов, т.е. с полночи. Формат ввода : 0;  0,5; 1; 1,5; 2; 2,5 и т.д. Каждая доза разного инсулина вводится раздельно по времени и дозе, формируя суммарный инсулиновый профиль.  ",
        {3600, 720, 8292, 612}, {.text = colour::white});
    background.label(
        "Label13",
        "2.После окончания ввода нажмите кнопку \"Рассчитать\". Затем нажмите кнопку \"Показать\". В открывшемся окне Вы увидете распределение введенных доз по часам с интервалом полчаса и график общего инсулинового профиля с 00 часов и на последующие 48 часов",
        {3600, 1440, 8172, 732}, {.text = colour::white});

    Panel& strip = *background.frame("Frame2", {}, {120, 240, 1572, 7812}, {.back = colour::face, .font = bold()});
    addInjectionRows(strip);
    strip.button("Command1", "Рассчитать", {120, 6840, 1332, 372}, [this] { CalcInsulinProfile(); });
    // Calculates first, so that what is shown fits the boxes as they stand. A bad time throws
    // before the panel is opened.
    strip.button("Command2", "Показать", {120, 7320, 1332, 372}, [this] {
        CalcInsulinProfile();
        result_->show();
    });
    addReferenceEditor(background);
    addResult(background);

    menus().item("mnuCalc", "Возврат в расчетное окно", std::move(back));
    // The result frame covers the whole place of the editor, so it has to be hidden.
    menus().item("mnuProf", "Корректировка эталонных профилей", [this] {
        result_->hide();
        editor_->show();
    });
    menus().item("mnuExit", "Выход из программы", std::move(exitProgram));
}

void Graf::addInjectionRows(Panel& strip) {
    strip.label("Label2(1)", "Время", {240, 120, 600, 216});
    strip.label("Label3", "Доза", {960, 120, 492, 216});
    strip.label("headingRule", {}, {120, 348, 1320, 36}, {.back = colour::black});

    for (const InjectionGroup& group : injectionGroups) {
        const bool reachable = group.caption != nullptr;
        if (reachable)
            strip.label(group.captionName, group.caption, {120, group.firstTop - 240, 1332, 228},
                        {.font = Font{}, .align = centre});
        for (int row = 0; row < group.rows; ++row) {
            const auto box = [&](int firstNumber, const char* what, int left) {
                const QString title =
                    QString("%1: %2, строка %3").arg(what, reachable ? group.caption : group.kind).arg(row + 1);
                Box* made = strip.box(QString("Text%1").arg(firstNumber + row), title,
                                      {left, group.firstTop + 360 * row, 612, 288},
                                      {.text = group.colour, .align = centre});
                // Boxes without a caption stand at 1680 and 2280, outside a strip 1572 wide.
                // Without NoFocus the Tab key could still enter them.
                made->setFocusPolicy(reachable ? Qt::StrongFocus : Qt::NoFocus);
                return made;
            };
            // Only the first row takes the group's share: humalog1 spreads half its dose, humalog2
            // all of it. The order of these additions fixes the index of each injection in the
            // spreads.
            injections_.push_back({group.kind + std::to_string(row + 1), group.kind,
                                   row == 0 ? group.firstRowShare : 1,
                                   box(group.firstTimeBox, "Время", reachable ? 120 : 1680),
                                   box(group.firstDoseBox, "Доза", reachable ? 840 : 2280)});
        }
    }
}

void Graf::addReferenceEditor(Panel& background) {
    editor_ = background.frame("Frame3", {}, {3600, 3720, 8052, 3732}, {.back = colour::lightGrey, .hidden = true});
    const std::vector<GridColumn> columns{
        {"time", "time", 1058},
        {"УК инсулины", "novorapid", 1947},
        {"Короткие  инсулины", "aktrapid", 3006},
        {"Пролонг. инсулины", "protafan", 3006},
        {"Длинные инсулины", "lantus", 3535},
        {"humalog", "humalog", 85},
        {"humulinR", "humulinR", 85},
        {"humulinN", "humulinN", 85},
    };
    // The position of a row counts, not its time cell: the first row is the half hour after the
    // injection's own, and spreadOf never reads the time column.
    editor_->grid("DBGrid1", references_, {120, 120, 7812, 3132},
                  {.columns = columns, .allowAdd = true, .allowDelete = true, .fillsWidth = true});
    editor_->button("Command3", "Закончить", {3480, 3360, 2052, 252}, [this] { editor_->hide(); });
}

void Graf::addResult(Panel& background) {
    result_ = background.frame("Frame4", "Общий инсулиновый профиль", {1800, 240, 10212, 7812},
                               {.back = colour::white, .border = true, .hidden = true});
    std::vector<GridColumn> columns;
    columns.reserve(slotCount);
    for (int slot = 0; slot < slotCount; ++slot)
        columns.push_back({QString::fromStdString(summaryField(slot)), summaryField(slot), 699});
    // The 97 columns of 699 come to 67803, against a grid 9732 wide.
    result_->grid("DBGrid2", summary_, {120, 240, 9732, 732}, {.columns = columns, .scrollsSideways = true});

    chart_ = new Chart(*result_, "MSChart1", charted_, {120, 1080, 9972, 6252},
                       {.title = "График общего инсулинового профиля",
                        .xTitle = "Время с отбивкой через 6 часов",
                        .xField = "time",
                        .yField = "summa",
                        .xEnd = 48,
                        .xStep = 6});
    result_->label(
        "Label1(1)",
        "Разбивка оси времени - через каждые 6 часов, начия с 00:00 часов первых суток. Протяженность оси времени - двое суток",
        {240, 7320, 9852, 372}, {.align = centre});
}

// Boxes outside the strip are set to 0 as well, for they take part in the sum like the others.
void Graf::showingSteps() {
    for (const InjectionRow& injection : injections_) {
        injection.time->setText("0");
        injection.dose->setText("0");
    }
    // One closed source is enough to refresh both. If both are open they are not reread here;
    // CalcInsulinProfile does that itself.
    if (!references_.isOpen() || !summary_.isOpen())
        DataSource::refreshAll({&references_, &summary_});
    ClearWorkProfile();
}

void Graf::ClearWorkProfile() {
    readWorkProfile();
    // writeWorkProfile reads one spread for each injection, so the list must have full length. Its
    // profiles and the empty total are all zeros.
    writeWorkProfile(std::vector<Profile>(injections_.size()), {});
}

// Every box is read and the totals are worked out before the first write, so a bad entry leaves
// both result tables as they were.
void Graf::CalcInsulinProfile() {
    references_.refresh();
    std::vector<Profile> spreads;
    spreads.reserve(injections_.size());
    for (const InjectionRow& injection : injections_)
        spreads.push_back(spreadOf(injection, references_.rows()));
    const Profile totals = finiteResult(SumProfileTotals(spreads), "дозы и эталонные профили");
    readWorkProfile();
    summary_.refresh();

    chart_->setEnabled(false);
    // Switches the chart on again however the function is left, also when a write throws.
    const auto switchOn = qScopeGuard([this] { chart_->setEnabled(true); });
    Fields summary;
    // The summary is a single record with one field for each slot. It gets totals rounded to 2
    // decimals, while the working table gets them unrounded.
    for (int slot = 0; slot < slotCount; ++slot)
        summary.push_back({summaryField(slot), roundTo(totals[slot], 2)});
    // Spans the working table and the summary record. writeWorkProfile opens a transaction of its
    // own inside this one, so Transaction has to allow nesting.
    Transaction transaction(working_.database());
    writeWorkProfile(spreads, totals);
    summary_.edit(0, summary);
    transaction.commit();
    // Comes after the commit, so that the chart is drawn from the finished rows.
    charted_.refresh();
}

Profile Graf::spreadOf(const InjectionRow& injection, const Rows& references) const {
    // The number of hours must be a multiple of 0.5: 1.25 gives 2.5, which is no slot, and the
    // error then carries the box concerned.
    const std::optional<int> slot = slotAt(injection.time->number());
    if (!slot)
        throw BadInput(QString("Поле «%1»: нужно время от 0 до 48 часов с шагом в полчаса.")
                           .arg(injection.time->accessibleName()),
                       injection.time);
    ReferenceProfile reference;
    reference.reserve(references.size());
    // Empty cells are passed on as empty, because spread treats them as gaps, while a 0 would end
    // the action.
    for (const Row& row : references)
        reference.push_back(row.number(injection.referenceColumn));
    return spread(*slot, injection.dose->number(Range::NotNegative) * injection.share, reference);
}

// Makes sure that row number n holds the time n / 2, the rule by which writeWorkProfile addresses
// rows.
void Graf::readWorkProfile() {
    working_.refresh();
    bool complete = working_.count() == slotCount;
    // The third row, slot 2, must have time 1. An empty time equals no number and fails too. After
    // the first mismatch the slot stops counting, which does no harm as the result stays false.
    for (int slot = 0; const Row& row : working_.rows())
        complete = complete && row.number("time") == slot++ / 2.0;
    if (!complete)
        throw StorageError(working_.database().path(),
                           "В таблице insulin2 должно быть 97 записей: от 0 до 48 часов через каждые полчаса.");
}

/// Writes every column of every slot, so that nothing of an earlier calculation is left.
void Graf::writeWorkProfile(std::span<const Profile> spreads, const Profile& totals) {
    Transaction transaction(working_.database());
    for (int slot = 0; slot < slotCount; ++slot) {
        // The groups have 28 rows in all, so a slot's record gets 29 fields: the total and one for
        // each injection.
        Fields fields{{"summa", totals[slot]}};
        fields.reserve(1 + injections_.size());
        for (size_t i = 0; i < injections_.size(); ++i)
            fields.push_back({injections_[i].column, spreads[i][slot]});
        working_.edit(slot, fields);
    }
    transaction.commit();
}

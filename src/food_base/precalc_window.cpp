/*
 * Fills a table with doses and bread units for fixed quantities of products, and offers that table
 * and both product bases for printing. A double-click on a product either adds one row or builds
 * the whole table anew, depending on the chosen mode; both ways go through Calc(). The
 * coefficients are read at each double-click from hidden boxes bound to their records. The field
 * names made from the quantities link the grid's columns to the rows written.
 */
#include "food_base/precalc_window.h"

#include "data/inputs.h"
#include "data/products.h"
#include "food_base/precalculation.h"
#include "food_base/printed_lists.h"

namespace {

const FormLayout formLayout{
    .name = "Precalc",
    .caption = "Окно предварительных расчетов",
    .widthTwips = 12192,
    .heightTwips = 8304,
    .look = {.back = colour::lightGrey, .font = bold()},
    .tool = true,
};

// For 50 g this gives "D50". The grid layout and Calc() both use these two helpers, so the names
// cannot drift apart, but the table must have a field for every quantity in precalculatedGrams.
std::string doseField(int grams) {
    return std::string("D").append(std::to_string(grams));
}

std::string breadUnitField(int grams) {
    return "XE" + std::to_string(grams);
}

GridLayout tableLayout() {
    std::vector<GridColumn> columns{
        {"Наименование продуктов", "Name", 2496},
        {"Белки", "WH1", 600},
        {"Жиры", "FAT1", 600},
        {"Угл.", "UG1", 600},
        {"Ккал", "UG", 552},
        {"ГИ", "IND", 552},
    };
    // Two separate loops put all the dose columns before all the bread unit columns.
    for (const int grams : precalculatedGrams)
        columns.push_back({QString("Д%1").arg(grams), doseField(grams), 552});
    for (const int grams : precalculatedGrams)
        columns.push_back({QString("XE%1").arg(grams), breadUnitField(grams), 600});
    return {.columns = columns, .allowUpdate = false, .scrollsSideways = true};
}

/// The row of the pre-calculation table for `product`. Throws BadInput that names the product.
Fields Calc(const Row& product, const Coefficients& coefficients) {
    const Precalculation figures = finiteResult(precalculate(readNutrients(product), coefficients),
                                                "коэффициенты и продукт «" + product.text("Name") + "»");
    Fields row = product.pick({"Name", "WH1", "FAT1", "UG1", "IND"});
    // Room for the five picked fields, one for the energy and two for each quantity; three
    // quantities, for instance, would make 5 + 1 + 6 = 12.
    row.reserve(row.size() + 1 + 2 * precalculatedGrams.size());
    // In this table UG holds kilocalories, unlike the products' own UG, which holds carbohydrate.
    // The grid accordingly heads the column "Ккал".
    row.push_back({"UG", figures.kcalPer100g});
    for (size_t i = 0; i < precalculatedGrams.size(); ++i) {
        // The figures are matched to the quantities by position, so precalculate() has to return
        // them in the order of precalculatedGrams.
        row.push_back({doseField(precalculatedGrams[i]), figures.units[i]});
        row.push_back({breadUnitField(precalculatedGrams[i]), figures.breadUnits[i]});
    }
    return row;
}

}  // namespace

Precalc::Precalc(Bases& bases, const QLocale& regional, Handler back)
    : Form(formLayout, regional),
      products_(productSource(*this, "Data1", bases.working())),
      table_(dataSource("Data2", bases.report(), "Food1")),
      coefficients_(dataSource("Data3", bases.working(), "Food3", DataSource::Kind::Record)),
      breadUnit_(dataSource("Data4", bases.report(), "XE", DataSource::Kind::Record)),
      previews_(numbers()) {
    addControls();
    addMenus(bases, std::move(back));
}

void Precalc::addControls() {
    Panel& panel = client();
    const Look heading{.font = serifBold(13.8), .align = Qt::AlignHCenter};
    panel.label("Label1", "База продуктов", {600, 360, 2652, 372}, heading);
    panel.label("Label2", "Расчет", {6480, 240, 2892, 372}, heading);
    panel.label("Label4", "для фиксированного количества продуктов (Д-доза, ХЕ-хлебные единицы)",
                {3720, 720, 8412, 252}, {.align = Qt::AlignHCenter});

    const auto columns = productColumns({{"Наименование продуктов", "Name", 3216}});
    panel.grid("DBGrid1", products_, {120, 1080, 3492, 6252}, {.columns = columns, .fillsWidth = true})
        ->onDoubleClick([this](const Row& product) { takeIn(product); });
    tableGrid_ = panel.grid("DBGrid2", table_, {3720, 1080, 8412, 6252}, tableLayout());
    tableGrid_->onDoubleClick([this](const Row&) { table_.removeCurrent(); });

    const Look mode{.text = colour::white, .back = colour::grey, .font = plain(9.6)};
    // Only this option is kept, since takeIn() treats it being unchecked as the choice of the
    // whole base.
    singleInput_ = panel.option("Option1", "Одиночный ввод продуктов", {2880, 7440, 3252, 372}, {}, mode);
    panel.option("Option2", "Ввод всей базы целиком", {6120, 7440, 3252, 372}, {}, mode);
    singleInput_->setChecked(true);

    k1_ = panel.hiddenBox("Text1", "K1");
    k2_ = panel.hiddenBox("Text2", "K2");
    gramsPerBreadUnit_ = panel.hiddenBox("Text3", "угл. в ХЕ");
    k1_->bind(coefficients_, "K1");
    k2_->bind(coefficients_, "K2");
    gramsPerBreadUnit_->bind(breadUnit_, "XE");
}

void Precalc::addMenus(Bases& bases, Handler back) {
    const Menu lists = menus().submenu("mnuPrint", "Распечатать ");
    const auto list = [&](const char* name, const char* caption, ReportLayout (*layout)(), DataSource& command) {
        // The layout function is called at the click and not here, so each preview gets a fresh
        // layout. The handler refers to the data source itself, which must live as long as the
        // menu.
        lists.item(name, caption, [this, layout, &command] {
            message(
                "Для печати списка на бумаге нужен принтер с установленным драйвером; в файл PDF он выводится и без них.");
            previews_.show(layout(), command);
        });
    };
    // The lists read their tables apart from the grids, which keep their places.
    DataSource& workingBase = dataSource("DataEnvironment1", bases.working(), "Food1");
    DataSource& archiveBase = dataSource("DataEnvironment2", bases.archive(), "Food1");
    // One source serves two lists, the doses and the bread units, as both stand in the same rows.
    DataSource& precalculated = dataSource("DataEnvironment3", bases.report(), "Food1");
    list("mnuPrint1", "Рабочую базу продуктов ", workingBaseList, workingBase);
    list("mnuPrint2", "Архивную базу продуктов", archiveBaseList, archiveBase);
    list("mnuPrint3", "Расчет компенсационных доз", doseList, precalculated);
    list("mnuPrint4", "Расчет хлебных единиц", breadUnitList, precalculated);
    menus().item("mnuClear", "Очистить расчетную таблицу", [this] { clearTable(); });
    menus().item("mnuBack", "Возврат в расчетное окно", std::move(back));
}

void Precalc::showingSteps() {
    DataSource::refreshAll({&products_, &table_, &coefficients_, &breadUnit_});
}

void Precalc::takeIn(const Row& product) {
    // Reading the coefficients first means that a bad one is refused before the table is touched.
    // In whole-base mode the clicked product serves merely as the trigger.
    const Coefficients coefficients = readCoefficients(*k1_, *k2_, *gramsPerBreadUnit_);
    if (!singleInput_->isChecked()) {
        takeInWholeBase(coefficients);
        return;
    }
    table_.add(Calc(product, coefficients));
    table_.refresh();
    tableGrid_->scrollToBottom();
}

void Precalc::takeInWholeBase(const Coefficients& coefficients) {
    // Kept outside the block below, whose end removes the wait cursor before the message appears.
    QStringList leftOut;
    {
        const WaitCursor waiting;
        // Emptying and refilling share one transaction, so a failed write does not commit a
        // half-filled table.
        Transaction transaction(table_.database());
        table_.refresh();
        table_.clear();
        for (const Row& product : products_.rows()) {
            Fields row;
            // Only the calculation is attempted: a product with unusable figures is noted and
            // passed over, while a failure to write the row still ends the whole run.
            if (const std::optional<Failure> refusal = attempt([&] { row = Calc(product, coefficients); }))
                leftOut.append(refusal->message());
            else
                table_.add(row);
        }
        transaction.commit();
        table_.moveFirst();
    }
    // The message gives the number of products left out but only the first reason, which keeps it
    // short however many there are.
    if (!leftOut.isEmpty())
        message(QString("Пропущено продуктов: %1. Первый из них:\n").arg(leftOut.size()) + leftOut.first());
}

void Precalc::clearTable() {
    if (table_.isEmpty())
        message("Чего чистить !? И так все чисто!");
    const WaitCursor waiting;
    table_.clear();
}

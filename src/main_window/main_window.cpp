/*
 * Assembles the main window, where products are picked into a meal, and ties its grids, panels and
 * menus to the tables of the bases. A double click on a product copies it into the meal table, and
 * the meal panel works on that table. The coefficients on view are plain boxes; hidden partners
 * bound to the records carry them to and from storage, filled when the window is shown and written
 * by storeSettings. Going to another window passes through leave, which saves first. Construction
 * runs from the grids to the panels to the menus, because later parts take references to earlier
 * ones.
 */
#include "main_window/main_window.h"

#include <QScopeGuard>

#include "data/products.h"
#include "food_base/product_panels.h"
#include "main_window/correction_panel.h"
#include "main_window/printed_menu.h"
#include "weight_calories/daily_calories_panel.h"
#include "weight_calories/physical_loads_panel.h"
#include "weight_calories/weight_panel.h"

namespace {

// Width for columns that stay in the grid but are too narrow to read.
constexpr int sliver = 60;

const FormLayout formLayout{
    "Form_Calc",
    "Велтранова - программа расчета компенсационных доз инсулина при инсулинзависимом сахарном диабете",
    12192,
    8256,
    {.back = colour::grey},
};

GridLayout productGridLayout() {
    const std::vector<GridColumn> described{
        {"Наименование", "Name", 2880},
        {"Б", "WH1", 552},
        {"Ж", "FAT1", 552},
        {"У", "UG1", 552},
        {"ГИ", "IND", 396},
        {"Код", "COD", sliver},
        {"150", "150", 600},
        {"При- знак", "F", 552},
    };
    return {.caption = "База продуктов", .columns = productColumns(described, sliver), .headerLines = 3};
}

// Four readable columns come first; the others are the row's remaining fields, captioned with
// their own names and narrowed to slivers.
GridLayout mealGridLayout() {
    std::vector<GridColumn> columns{
        {"Наименование", "Name", 3180}, {"Кол- во", "K", 600}, {"Доза", "D", 600}, {"Ккал", "KAL1", 700}};
    for (const char* field : {"WH", "FAT", "UG", "KAL", "IE", "F", "C1", "WH2", "FAT2", "UG2"})
        columns.push_back({field, field, sliver});
    return {.caption = "Выбранное меню", .columns = columns, .headerLines = 2};
}

}  // namespace

Form_Calc::Form_Calc(Bases& bases, const QLocale& regional, Exits exits)
    : Form(formLayout, regional),
      exits_(std::move(exits)),
      products_(productSource(*this, "Data1", bases.working())),
      meal_(dataSource("Data2", bases.working(), "Food2")),
      coefficients_(dataSource("Data3", bases.working(), "Food3", DataSource::Kind::Record)),
      compositions_(dataSource("Data5", bases.working(), "Food5")),
      printedMenu_(dataSource("Data6", bases.report(), "Menu1")),
      breadUnit_(dataSource("Data8", bases.report(), "XE", DataSource::Kind::Record)),
      loads_(dataSource("Data9", bases.physiology(), "fizo")),
      weightRecord_(dataSource("Data10", bases.physiology(), "kal1", DataSource::Kind::Record)),
      dailyRecord_(dataSource("Data11", bases.physiology(), "kal2")),
      previews_(numbers()) {
    // Opened only so that a base which lacks these tables is reported at start-up.
    dataSource("Data4", bases.working(), "Food4");
    dataSource("Data7", bases.report(), "Food1");

    // Set before the first refresh, so the window starts with the favourites and not with the
    // whole table.
    products_.setRecordSource(view::favourites);
    addGrids();
    addMealPanel();
    addOverlayPanels();
    addMenus();
}

void Form_Calc::addGrids() {
    productGrid_ = client().grid("DBGrid1", products_, {240, 120, 6012, 7572}, productGridLayout());
    productGrid_->onDoubleClick([this](const Row& product) { takeIn(product); });

    mealGrid_ = client().grid("DBGrid2", meal_, {6360, 120, 5532, 3372}, mealGridLayout());
    // A double click here is the reverse of one in the product grid: it takes the current row out
    // of the meal.
    mealGrid_->onDoubleClick([this](const Row&) {
        meal_.removeCurrent();
        meal_.refresh();
    });
}

void Form_Calc::addMealPanel() {
    Panel& holder = *client().frame("Frame4", {}, {6360, 3600, 5532, 4092}, {.back = colour::face});
    const MealPanel::Actions actions{
        .print = [this] { printMenu(); },
        .openCorrectionDose = [this] { correctionPanel_->open(); },
        .storeSettings =
            [this] {
                // Limits the saving to these three boxes. K3 is not among them, as the correction
                // panel stores it itself.
                storeSettings({storedK1_, storedK2_, storedBreadUnit_});
            },
    };
    mealPanel_ = new MealPanel(holder, meal_, actions);
    addFavouriteButtons(*mealPanel_, products_);

    // Makes a hidden box bound to a stored field. The user types into an unbound box instead, and
    // the value reaches the record only when storeSettings copies it across.
    const auto partner = [this](const char* name, const char* title, DataSource& source, const char* field) {
        Box* box = mealPanel_->hiddenBox(name, title);
        box->bind(source, field);
        return box;
    };
    storedK1_ = partner("Text1", "K1", coefficients_, "K1");
    storedK2_ = partner("Text2", "K2", coefficients_, "K2");
    partner("Text3", "K3", coefficients_, "K3");
    storedBreadUnit_ = partner("Text37", "угл. в ХЕ", breadUnit_, "XE");
}

void Form_Calc::addOverlayPanels() {
    // From the lowest to the topmost.
    weightPanel_ = new WeightPanel(*mealPanel_, weightRecord_);
    entryPanel_ = new ProductEntryPanel(client(), products_, coefficients_);
    productCorrectionPanel_ = new ProductCorrectionPanel(client(), products_, *productGrid_);
    correctionPanel_ = new CorrectionPanel(client(), *mealPanel_, coefficients_);

    auto* loadsPanel = new PhysicalLoadsPanel(client(), loads_);
    // Gives the daily panel the boxes themselves and not their present values, so the meal and
    // weight panels must be complete by now.
    const DailyCaloriesPanel::Inputs inputs{
        .mealKcal = *mealPanel_->results().kcal,
        .mealGrams = mealPanel_->results().grams,
        .gramsPerBreadUnit = *mealPanel_->settings().gramsPerBreadUnit,
        .dailyNeed = weightPanel_->dailyNeed(),
    };
    dailyPanel_ = new DailyCaloriesPanel(client(), dailyRecord_, inputs, *loadsPanel);
    // The daily panel needs the loads panel when it is built, so the loads panel is made first and
    // would lie beneath. Raising it puts it on top.
    loadsPanel->raise();
}

void Form_Calc::addMenus() {
    const Menu bar = menus();
    const Menu modes = bar.submenu("mnuMenu1", "Режимы работы программы");
    const Menu add = modes.submenu("mnuAdd", "Добавить продукт или блюдо");
    add.item("mnuInput", "Готовый продукт", [this] { entryPanel_->reveal(); });
    // Own dishes are made in another window, so this goes through leave, which stores the settings
    // first.
    add.item("mnuCalc2", "Собственное блюдо", [this] { leave(exits_.toDishWindow); });
    modes.item("mnuUpd", "Изменить продукт или блюдо", [this] { correctProduct(); });
    modes.item("mnuDelete", "Удалить продукт или блюдо",
               [this] { removeCurrentProduct(products_, compositions_); });

    addViews(bar.submenu("mnuFood", "Показать "));
    bar.item("mnuPrintCalc", "Предварительный расчет", [this] { leave(exits_.toPrecalcWindow); });
    bar.item("mnuArhiv", "Импорт/экспорт", [this] { leave(exits_.toExchangeWindow); });

    const Menu calories = bar.submenu("mnuKal", "Калорийность");
    calories.item("mnuImt", "Анализ веса и ИМТ", [this] { weightPanel_->reveal(); });
    calories.item("mnuKalor", "Анализ суточной калорийности", [this] { dailyPanel_->open(); });

    bar.item("mnuGraf", "Профили", [this] { leave(exits_.toProfileWindow); });
    bar.item("mnuAbout", "О программе",
             [this] { message("Велтранова. Автор: команда Велтранова. Сайт: " HOMEPAGE_URL); });
    bar.item("MenuExit", "Выход ", [this] { exitProgram(); });
}

void Form_Calc::addViews(const Menu& menu) {
    const auto item = [&](const QString& name, const QString& caption, const std::string& sql) {
        // The handler holds its own copy of the query, because the string passed in is gone by the
        // time the item is chosen.
        menu.item(name, caption, [this, sql] { products_.showView(sql); });
    };
    item("mnuFood1", "Любимые продукты и блюда", view::favourites);
    item("MnuFood2", "Остальные", view::notFavourites);
    item("mnuFood4", "Все", view::all);
    item("mnuFood6", "Блюда собственного приготовления", view::ownDishes);
    item("mnuFood5", "Готовые продукты", view::allButOwnDishes);
    // Runs through the codes in numerical order, unlike the option buttons of the entry panel.
    for (int code = 1; code <= product::categoryCount; ++code)
        item(QString("mnu%1").arg(code), categoryCaption(code, "Фрукты, овощи,грибы,ягоды"), view::category(code));
}

// Runs at each showing of the window, and the first one differs: it refreshes the whole set of
// data sources and fills K1 and K2. The flag is cleared at the very start, so a first showing that
// fails still counts as the first.
void Form_Calc::showingSteps() {
    const bool startingUp = std::exchange(startingUp_, false);
    // The boxes are filled from whatever could be read, also when something else could not.
    const auto fillBoxes = qScopeGuard([&] {
        const SettingBoxes& settings = mealPanel_->settings();
        // At later showings K1 and K2 keep what the user has typed. The grams per bread unit are
        // taken from the record again each time.
        if (startingUp) {
            settings.k1->setText(storedK1_->text());
            settings.k2->setText(storedK2_->text());
        }
        settings.gramsPerBreadUnit->setText(storedBreadUnit_->text());
    });
    // The guard above runs after this call, also when it throws, so the boxes receive freshly read
    // values. At start-up the list includes Data4 and Data7, which no member refers to.
    DataSource::refreshAll(startingUp ? findChildren<DataSource*>()
                                      : QList<DataSource*>{&products_, &meal_, &compositions_, &breadUnit_});
}

void Form_Calc::takeIn(const Row& product) {
    // The row starts with zero amount, dose and energy; the nutrients come from the product. The
    // same product can be added more than once, as no check is made for a row with its name.
    meal_.add(Fields{{"Name", product["Name"]}, {"K", 0}, {"D", 0}, {"KAL1", 0}} + portionValues(product, "KAL"));
    productGrid_->setAllowUpdate(false);
    meal_.refresh();
    // After the refresh, when the grid already holds the new row and can scroll to it.
    mealGrid_->scrollToBottom();
}

void Form_Calc::printMenu() {
    message(
        "Для печати на бумаге на компьютере должен быть установлен драйвер принтера. Без него меню можно сохранить в файл PDF.");
    // The rows are read straight after the refresh, and the printed table is rebuilt before the
    // preview opens, so the preview shows the present meal and results.
    meal_.refresh();
    rebuildPrintedMenu(printedMenu_, meal_.rows(), mealPanel_->results());
    previews_.show(printedMenuLayout(), printedMenu_);
}

void Form_Calc::correctProduct() {
    const std::optional<Row> current = products_.current();
    if (!current)
        return;
    // Only ready products can be corrected in the panel here; others go to the dish window. With
    // no current product nothing happens, and the meal is left alone.
    if (current->number("F") != product::ready) {
        leave(exits_.toDishWindow);
        return;
    }
    // The meal may hold the product with the values that are about to change.
    meal_.clear();
    // Opens after the meal is cleared; cancelling is not offered, so the emptied meal has to be
    // picked again.
    productCorrectionPanel_->open();
}

// Copies the visible boxes to their bound partners, saves the two records, and then fills empty
// visible boxes from the partners. All three pairs are copied whatever the list says; the list
// goes on to the saving calls.
void Form_Calc::storeSettings(const QList<const BoundBox*>& only) {
    const SettingBoxes& settings = mealPanel_->settings();
    const std::pair<Box*, Box*> partners[]{
        {settings.k1, storedK1_}, {settings.k2, storedK2_}, {settings.gramsPerBreadUnit, storedBreadUnit_}};
    for (const auto& [visible, bound] : partners)
        bound->setText(visible->text());

    // One collector serves both saves, so a failure in the coefficients does not keep the bread
    // unit from being saved. It is raised at the end, after the empty boxes have been filled.
    Failures failures;
    coefficients_.saveValidBoxes(failures, only);
    breadUnit_.saveValidBoxes(failures, only);
    // A record that has only now been read fills the boxes that were empty for want of it.
    for (const auto& [visible, bound] : partners) {
        if (visible->isEmpty())
            visible->setText(bound->text());
    }
    failures.raise();
}

// The exit comes last: if storing raises a failure, the window is not left and the user can put
// the entry right.
void Form_Calc::leave(const Handler& exit) {
    storeSettings();
    // A correction still open would be saved at the return, when its product may be gone.
    products_.saveBoxes();
    exit();
}

void Form_Calc::exitProgram() {
    // Wrapped in react, unlike in leave, so that a failure to store the settings does not keep the
    // program from closing.
    react([this] { storeSettings(); });
    exits_.outOfProgram();
}

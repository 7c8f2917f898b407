/*
 * Builds a dish in the pot table, computes its figures and saves it as a product. A double-click
 * on a product copies it, or the components of an own dish, into the pot; calculate() turns the
 * pot and the final weight into results and remembers the recipe they came from. store() refuses
 * to save unless the pot still matches that recipe, so a successful calculation has to come first.
 * It then writes the product and its composition, empties the pot and updates the meal in one
 * transaction. Handlers refuse bad input by throwing BadInput.
 */
#include "food_base/dish_window.h"

#include <QScopeGuard>
#include <algorithm>

#include "data/inputs.h"
#include "data/products.h"
#include "data/rounding.h"
#include "food_base/dish.h"

namespace {

constexpr Qt::Alignment centre = Qt::AlignHCenter;
const Look smallCaption{.font = serifBold(5.4), .align = centre};

const FormLayout formLayout{
    .name = "Form2",
    .caption = "Окно составления и расчета нового блюда",
    .widthTwips = 12192,
    .heightTwips = 8544,
    .look = {.text = colour::white, .back = colour::grey, .font = bold()},
    .tool = true,
};

// The steps quote the captions of the buttons and of the menu item made below, so a changed
// caption has to be changed here too.
const char* const instruction =
    "1.Двойным щелчком мышки введите в расчетное окно составляющие блюда\r\n"
    "2.Укажите количества этих составляющих в столбце расчетной таблицы\r\n"
    "3.Нажмите кнопку \"Расчет объемных поправок\". В левом окошке появится суммарный вес исходных составляющих блюда\r\n"
    "4.В правое окно введите окончательный вес блюда после его приготовления. При этом появится кнопка \"Расчет блюда\"\r\n"
    "5.Введите произвольное название блюда\r\n"
    "6.Нажмите кнопку \"Расчет блюда\". При этом в окошках появятся характеристики данного блюда и появится кнопка \"Ввод блюда в базу\"\r\n"
    "7.Нажмите кнопку \"Ввод блюда в базу\". Блюдо введено.\r\n"
    "8.Нажмите меню \"Возврат\" для возврата в расчетное окно программы.\r\n";

GridLayout potLayout() {
    return {
        .caption = "Расчет характеристик сложных продуктов(блюд) ",
        .columns = {{"Наименование", "Name1", 60},
                    {"Наименование", "Name", 3924},
                    {"Кол- во", "K", 696},
                    {"Доза", "D"},
                    {"Ккал", "KAL1"},
                    {"WH", "WH"},
                    {"FAT", "FAT"},
                    {"UG", "UG"},
                    {"KAL", "KAL"},
                    {"ГИ", "IE", 504},
                    {"F", "F"},
                    {"C1", "C1"}},
        .headerLines = 2,
    };
}

/// What a row of the pot and a row of the compositions have in common.
Fields component(const Row& row) {
    // K goes along with the nutrients, so the quantities survive storing and reloading. Name1 is
    // left out: SaveDish() adds it for the compositions, and recipe() must not depend on the
    // dish's name.
    return row.pick({"Name", "K", "WH", "FAT", "UG", "IE"});
}

}  // namespace

// Products, pot, compositions and meal all come from the working base, which lets store() change
// the four in a single transaction. The bread unit comes from the report base.
Form2::Form2(Bases& bases, const QLocale& regional, Handler back)
    : Form(formLayout, regional),
      products_(productSource(*this, "Data1", bases.working())),
      pot_(dataSource("Data2", bases.working(), "Food4")),
      breadUnit_(dataSource("Data5", bases.report(), "XE", DataSource::Kind::Record)),
      compositions_(dataSource("Data6", bases.working(), "Food5")),
      meal_(bases.working(), "Food2") {
    // Opened only so that a base which lacks them is reported.
    dataSource("Data3", bases.working(), "Food3", DataSource::Kind::Record);
    dataSource("Data4", bases.working(), "Name");

    addGrids();
    addQuantities();
    addResults();
    addMenus(std::move(back));
}

void Form2::addGrids() {
    client().label("Label8", instruction, {600, 1080, 4452, 5652},
                   {.text = colour::black, .back = colour::face, .font = plain(9.6)});
    const auto columns = productColumns({{"Наименование", "Name", 4164}, {"Приз- нак", "F", 600}});
    client()
        .frame("Frame1", {}, {120, 120, 5532, 8052})
        ->grid("DBGrid4", products_, {120, 120, 5292, 7812},
               {.caption = "База продуктов", .columns = columns, .headerLines = 3})
        ->onDoubleClick([this](const Row& product) { takeIn(product); });

    potGrid_ = client().grid("DBGrid2", pot_, {6000, 240, 5892, 3972}, potLayout());
    potGrid_->onDoubleClick([this](const Row&) { pot_.removeCurrent(); });
}

void Form2::addQuantities() {
    Panel& panel = client();
    replace_ = panel.option("Option1", "Заменить с тем же названием", {6000, 4320, 2652, 372});
    add_ = panel.option("Option2", "Добавить с другим названием", {9120, 4320, 2772, 372});

    panel.label("Label3", "Исходное количество", {8160, 4800, 1212, 492}, smallCaption);
    panel.label("Label7", "Конечное количество", {9480, 4800, 1332, 492}, smallCaption);
    panel.label("Label12", "Объемный коэфф.", {10920, 4800, 1212, 492}, {.align = centre});
    const Handler total = [this] {
        // Quantities are typed into the grid, so the pot is read again before it is tested and
        // summed.
        pot_.refresh();
        if (pot_.isEmpty())
            throw BadInput("Виртуальная кастрюля пуста");
        showTotal();
    };
    panel.button("Command1", "Расчет объемных поправок", {6000, 5160, 2052, 732}, total, {.font = serifBold(10.8)});

    const Look quantity{.font = serifBold(12), .align = centre};
    initialGrams_ = panel.box("Text7", "Исходное количество", {8160, 5280, 1212, 372}, quantity);
    finalGrams_ = panel.box("Text8", "Конечное количество", {9600, 5280, 1212, 372}, quantity);
    volumeCoefficient_ =
        panel.box("Text10", "Объемный коэфф.", {11040, 5280, 852, 372}, {.font = bold(9.6), .align = centre});
    // Both boxes show derived values: showTotal() fills the first, showVolumeCoefficient() and
    // takeIn() the second.
    initialGrams_->setEnabled(false);
    volumeCoefficient_->setEnabled(false);
    // The final quantity must not change before addResults() has made calculate_, because the
    // handler shows that button.
    finalGrams_->onChange([this] { showVolumeCoefficient(); });

    // Bound to the XE record, the hidden box lets calculate() read the grams per bread unit in the
    // way it reads a typed number.
    gramsPerBreadUnit_ = panel.hiddenBox("Text9", "угл. в ХЕ");
    gramsPerBreadUnit_->bind(breadUnit_, "XE");
}

void Form2::addResults() {
    Panel& panel = client();
    panel.label("Label10", "Наименование блюда", {6000, 6000, 2292, 252}, {.font = serifBold(9.6)});
    name_ = panel.box("Text6", "Наименование блюда", {8520, 6000, 3372, 348}, {.font = serifBold(10.8)});
    // Both buttons start hidden: this one appears when the final quantity changes, store_ when a
    // calculation has succeeded.
    calculate_ = panel.button("cmdRecalc2", "Расчет блюда", {6960, 6480, 2532, 492}, [this] { calculate(); },
                              {.back = QColor(224, 224, 224), .font = serifBold(12), .hidden = true});
    store_ = panel.button("cmdInput2", "Ввод блюда в базу", {9480, 6480, 2412, 492}, [this] { store(); },
                          {.font = serifBold(10.8), .hidden = true});

    panel.label("Label1", "100 граммов данного блюда содержат:", {6240, 7080, 3372, 252}, smallCaption);
    // The label is made first, as an argument of the call, because its text also names the box.
    const auto result = [&panel](const char* name, int left, const Label* caption) {
        return panel.box(name, caption->text(), {left, 7320, 972, 372},
                         {.back = colour::lightYellow, .font = bold(9.6), .align = centre});
    };
    protein_ = result("Text1", 5880, panel.label("Label2", "Белков", {5760, 7800, 1092, 252}, smallCaption));
    fat_ = result("Text2", 7080, panel.label("Label4", "Жиров", {7080, 7800, 1092, 252}, smallCaption));
    carbohydrate_ =
        result("Text3", 8280, panel.label("Label5", "Углеводов", {8280, 7800, 1212, 252}, smallCaption));
    breadUnits_ =
        result("Text5", 9600,
               panel.label("Label11", "XE", {9720, 7800, 732, 252}, {.font = serifBold(9), .align = centre}));
    index_ = result("Text11", 10920, panel.label("Label6", "ГИ", {11160, 7800, 492, 252}, {.align = centre}));
}

void Form2::addMenus(Handler back) {
    // The view chosen here also limits which names checkName() and removeNamesake() find, since
    // both search the rows of products_.
    const Menu views = menus().submenu("mnuFood", "Показать");
    views.item("mnuFood1", "Готовые продукты", [this] { products_.showView(view::readyProducts); });
    views.item("mnuFood2", "Самодельные продукты", [this] { products_.showView(view::ownDishes); });
    views.item("mnuFood3", "Все", [this] { products_.showView(view::all); });
    menus().item("mnuDel1", "Очистить расчетную таблицу", [this] { clearPot(); });
    menus().item("mnuCalc", "Возврат", [this, back = std::move(back)] {
        // This is the window's only way out, so a pot that cannot be emptied must not bar it.
        react([this] { pot_.clear(); });
        back();
    });
}

void Form2::showingSteps() {
    name_->clear();
    DataSource::refreshAll(findChildren<DataSource*>());
    message(
        "ВНИМАНИЕ! Будьте внимателны с наименованием блюда. Если Вы введете уже имеющееся название, то старый продукт (блюдо) будут удалены и их место займет новое блюдо");
}

void Form2::takeIn(const Row& product) {
    // A ready product becomes one row of the pot. Anything else is treated as an own dish and
    // unfolded into its stored components, so that it can be changed and calculated again.
    if (product.number("F") == product::ready) {
        // The quantity starts at 0 for the user to fill in. With another product in it, the pot is
        // no longer the dish that the name box may still show.
        pot_.add(Fields{{"Name", product["Name"]}, {"K", 0}} + portionValues(product, "IE"));
        name_->clear();
    } else {
        compositions_.refresh();  // the dish may just have been renamed
        // The components enter the pot together, so a failure halfway does not leave part of a
        // dish committed.
        Transaction transaction(pot_.database());
        for (const Row& row : compositions_.rows()) {
            if (row.text("Name1") == product.text("Name"))
                pot_.add(component(row));
        }
        transaction.commit();
        // The coefficient is the one that store() saved in IE; it is not computed from the pot.
        volumeCoefficient_->setText(numbers().text(product["IE"]));
        name_->setText(product.text("Name"));
    }
    pot_.refresh();
    potGrid_->scrollToBottom();
    showTotal();
}

void Form2::showTotal() {
    // Single precision, as in cookedDish(), keeps the shown total in step with the sum used there.
    // A row without a quantity counts as 0: 150, nothing and 50 give 200.
    float total = 0;
    for (const Row& row : pot_.rows())
        addTo(total, row.number("K").value_or(0));
    initialGrams_->setText(numbers().text(total));
}

void Form2::showVolumeCoefficient() {
    calculate_->show();
    // If either quantity is missing, the coefficient is left blank. With both, 300 g cooked from
    // 200 g raw give 1.5.
    const std::optional<double> cooked = finalGrams_->optionalNumber();
    const std::optional<double> raw = initialGrams_->optionalNumber();
    volumeCoefficient_->setText(numbers().text(cooked && raw ? volumeCoefficient(*cooked, *raw) : std::nullopt));
}

void Form2::clearPot() {
    if (pot_.isEmpty())
        message("Нечего очищать. Таблица пустая");
    pot_.clear();
    name_->clear();
}

void Form2::calculate() {
    products_.refresh();
    checkName();
    pot_.refresh();
    if (pot_.isEmpty())
        throw BadInput("Ваша виртуальная кастрюля пуста. Не из чего делать блюдо");

    // From here to dismiss(), any exception wipes the results and the remembered recipe, so
    // store() cannot save figures that belong to an earlier pot.
    auto refusal = qScopeGuard([this] {
        calculated_.reset();
        for (Box* result : {protein_, fat_, carbohydrate_, breadUnits_, index_})
            result->clear();
    });
    const double finalGrams = finalGrams_->number(Range::Positive);
    const double gramsPerBreadUnit = readGramsPerBreadUnit(*gramsPerBreadUnit_);
    std::vector<Portion> portions;
    for (const Row& row : pot_.rows())
        portions.push_back(readPortion(row, "IE"));
    const Dish dish = finiteResult(cookedDish(portions, finalGrams, gramsPerBreadUnit),
                                   "количества продуктов и поле «Конечное количество»");

    // The name is written while the guard is still armed, so a failed write counts as a failed
    // calculation. A dish without a name is calculated all the same, with a reminder at the end.
    if (!name_->isEmpty()) {
        Transaction transaction(pot_.database());
        for (qsizetype row = 0; row < pot_.count(); ++row)
            pot_.edit(row, {{"Name1", name_->text()}});
        transaction.commit();
    }
    refusal.dismiss();

    // The recipe leaves out the name, which may therefore change between calculating and storing.
    // Replacing a dish relies on this: checkName() swaps a taken name for another, and the user
    // can type the old one again afterwards.
    calculated_ = recipe();
    protein_->setText(numbers().text(dish.per100g.protein));
    fat_->setText(numbers().text(dish.per100g.fat));
    carbohydrate_->setText(numbers().text(dish.per100g.carbohydrate));
    breadUnits_->setText(numbers().text(dish.breadUnits));
    index_->setText(numbers().text(dish.glycaemicIndex));
    if (name_->isEmpty())
        message("Введите название блюда");
    store_->show();
}

void Form2::checkName() {
    // Only the current view is searched, and an empty name matches nothing. After a match the name
    // box holds the substitute, so the remaining rows are compared with that and not with the name
    // first typed.
    for (const Row& row : products_.rows()) {
        if (name_->isEmpty() || row.text("Name") != name_->text())
            continue;
        message("Блюдо с таким названием уже есть в базе");
        store_->hide();
        add_->setChecked(true);
        name_->setText("Новое блюдо");
    }
}

Form2::Recipe Form2::recipe() const {
    // Components are kept in the order of the pot, so the same rows in another order make a
    // different recipe.
    Recipe recipe{{}, finalGrams_->optionalNumber()};
    for (const Row& row : pot_.rows())
        recipe.components.push_back(component(row));
    return recipe;
}

void Form2::store() {
    const QString name = name_->text();
    if (name.isEmpty())
        throw BadInput("Введите название блюда", name_);
    pot_.refresh();
    if (pot_.isEmpty())
        throw BadInput("Виртуальная кастрюля пуста");
    // An empty calculated_ differs from every recipe, so storing is also refused when nothing has
    // been calculated yet or the guard in calculate() has reset it.
    if (calculated_ != recipe())
        throw BadInput("Состав или конечное количество блюда изменились. Сначала нажмите кнопку «Расчет блюда».");

    const double protein = protein_->number(Range::NotNegative);
    const double fat = fat_->number(Range::NotNegative);
    const double carbohydrate = carbohydrate_->number(Range::NotNegative);
    // The nutrients are read back from the result boxes, so the base receives the rounded figures
    // that the user saw. In a product record the index stands in IND and IE holds the volume
    // coefficient, whereas the pot shows the index under IE.
    const Fields dish{{"Name", name},
                      {"WH1", protein},
                      {"WH", protein},
                      {"FAT1", fat},
                      {"FAT", fat},
                      {"UG1", carbohydrate},
                      {"UG", carbohydrate},
                      {"IND", index_->number(Range::NotNegative)},
                      {"F", product::ownDish},
                      {"COD", product::favourite},
                      {"IE", volumeCoefficient_->optionalNumber()}};

    // Without a common transaction, a failure after the namesake is deleted could lose the old
    // dish before the new one is stored.
    Transaction transaction(products_.database());
    const bool replaced = replace_->isChecked() && removeNamesake(name);
    SaveDish(dish);
    // The last row is taken to be the dish that SaveDish() has just added, so nothing may reorder
    // the list between the two calls.
    if (replaced)
        updateMeal(products_.rows().constLast());
    transaction.commit();
    products_.refresh();
}

bool Form2::removeNamesake(const QString& name) {
    products_.refresh();
    // The iterator found below points into this object, which must therefore live until the
    // product is removed at the end.
    const Rows inView = products_.rows();
    const auto namesake =
        std::ranges::find_if(inView, [&name](const Row& row) { return row.text("Name") == name; });
    if (namesake == inView.end()) {
        // Returning false thus means that the name is free in the whole base and not just in the
        // view.
        if (productExists(products_.database(), name))
            throw BadInput(
                QString(
                    "Продукт «%1» есть в базе, но не в показанном списке, поэтому блюдо не введено. Чтобы заменить его, выберите в меню «Показать» пункт «Все».")
                    .arg(name));
        return false;
    }

    if (namesake->number("F") == product::ownDish) {
        // A dish's rows stand together; a later run of the same name came with another dish.
        compositions_.refresh();
        // The two flags carry state from row to row, so the rows must be visited in order. When B
        // is removed from A, B, B, C, B, the run begins at the second row and ends at C; the last
        // B stays.
        bool runBegun = false;
        bool runEnded = false;
        compositions_.removeIf([&](const Row& row) {
            const bool matches = row.text("Name1") == name;
            runBegun = runBegun || matches;
            runEnded = runEnded || (runBegun && !matches);
            return matches && !runEnded;
        });
    }
    // Matching by id spares any other product that bears the same name.
    products_.removeIf([&namesake](const Row& row) { return row.id() == namesake->id(); });
    return true;
}

void Form2::SaveDish(const Fields& dish) {
    products_.add(dish);
    // The compositions are copied from the pot, so it can be emptied only after this loop.
    for (const Row& row : pot_.rows())
        compositions_.add(Fields{{"Name1", name_->text()}} + component(row));
    pot_.clear();
}

void Form2::updateMeal(const Row& dish) {
    meal_.refresh();
    // Rows are edited by position, so the index has to advance for rows that do not match as well.
    // A dish that occurs twice in the meal is updated twice.
    for (qsizetype index = 0; const Row& row : meal_.rows()) {
        if (row["Name"] == dish["Name"])
            meal_.edit(index, portionValues(dish, "KAL"));
        ++index;
    }
}

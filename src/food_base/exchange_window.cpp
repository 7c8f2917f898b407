/*
 * Exchanges products between the working base and the archive, one at a time or in bulk, and
 * assigns categories to them. Each grid shows one source; a double-click turns the row into a
 * record for the other base and hands it to exchange(), which copies, moves or deletes according
 * to the checked mode. Bulk copying uses the same record builders inside one transaction. The view
 * menu switches both sources together, and emptying a base first asks for an answer in a
 * confirmation panel.
 */
#include "food_base/exchange_window.h"

#include <array>

#include "data/products.h"

namespace {

const FormLayout formLayout{
    .name = "Arhiv1",
    .caption = "Окно обмена между рабочей и архивной базой",
    .widthTwips = 12192,
    .heightTwips = 8304,
    .look = {.back = colour::lightGrey, .font = bold()},
    .tool = true,
};

struct CategoryButton {
    int top;
    int height;
    const char* caption;
    // Defaults to the caption before it, so an entry names a second text only where the archive's
    // button differs, as the fourth one does. It has to stay declared after caption, from which it
    // is initialised.
    const char* archiveCaption = caption;
};

/// In the order of their codes.
constexpr std::array<CategoryButton, product::categoryCount> categoryButtons{{
    {240, 372, "Мясные продукты"},
    {720, 372, "Рыбные продукты"},
    {1200, 372, "Молочн. продукты"},
    {1680, 492, "Хлебобулочные изделия", "Хлебо-булочные изделия"},
    {2280, 492, "Кондитерские изделия"},
    {2880, 372, "Бакалея"},
    {3360, 492, "Овощи, фрукты, грибы, ягоды"},
    {3960, 372, "Жиры и масла"},
    {4440, 492, "Консервы и полуфабрикаты"},
    {5040, 372, "Напитки"},
    {5520, 372, "Прочие"},
}};

/// The columns that both grids start with.
std::vector<GridColumn> valueColumns(const QString& nameCaption) {
    // These fields bear the same names in both bases, so one list serves both grids.
    // sharedValues() picks the same five and has to be kept in step.
    return {
        {nameCaption, "Name", 2760}, {"Б", "WH1", 480}, {"Ж", "FAT1", 480}, {"У", "UG1", 480}, {"ГИ", "IND", 396}};
}

Fields sharedValues(const Row& row) {
    return row.pick({"Name", "WH1", "FAT1", "UG1", "IND"});
}

// The category is passed in because its source differs: a double-click files the product under
// otherCategory, while the bulk copy keeps the category of the row. The archive calls the field C,
// the working base C1.
Fields archiveRecord(const Row& product, const Value& category) {
    return sharedValues(product) + Fields{{"C", category}};
}

// Rebuilds the working fields that archiveRecord() does not carry over. WH and FAT repeat the
// archived values, while UG is the carbohydrate weighted by the index.
Fields productRecord(const Row& archived) {
    const std::optional<double> carbohydrate = archived.number("UG1");
    const std::optional<double> index = archived.number("IND");
    Value countedCarbohydrate;
    // With 50 g of carbohydrate and an index of 60, 50 * 60 / 100 counts 30 g. An index of 0
    // counts the full 50 g, and if either value is missing the field stays without one.
    if (carbohydrate && index)
        countedCarbohydrate = *index == 0 ? *carbohydrate : *carbohydrate * *index / 100;
    return sharedValues(archived) + Fields{{"C1", archived["C"]},       {"WH", archived["WH1"]},
                                           {"FAT", archived["FAT1"]},   {"UG", countedCarbohydrate},
                                           {"COD", product::favourite}, {"F", product::ready}};
}

/// Copies every row of `from`, all or none.
void copyAll(const DataSource& from, DataSource& to, const std::function<Fields(const Row&)>& copyOf) {
    const WaitCursor waiting;
    // The transaction belongs to the receiving base, the only one written to. An exception in the
    // loop skips the commit, and the grid is refreshed only once the rows are committed.
    Transaction transaction(to.database());
    for (const Row& row : from.rows())
        to.add(copyOf(row));
    transaction.commit();
    to.refresh();
}

void setCategoryAndMoveOn(DataSource& source, const char* field, int code) {
    // Without a current row there is nothing to edit. Otherwise the step to the next row comes
    // after the edit, so a series of clicks categorises one product after another.
    if (!source.currentIndex())
        return;
    source.editCurrent({{field, code}});
    source.moveNext();
}

}  // namespace

Arhiv1::Arhiv1(Bases& bases, const QLocale& regional, Handler back)
    : Form(formLayout, regional),
      working_(productSource(*this, "Data1", bases.working())),
      archive_(dataSource("Data2", bases.archive(), "Food1")) {
    addGrids();
    addCategoryPanels();

    client().label("Label4", "Режимы работы", {10080, 6720, 1932, 252},
                   {.text = colour::white, .back = colour::grey, .align = Qt::AlignHCenter});
    // The options are 372 twips high but stand 240 apart, so the first reaches from 6960 to 7332
    // and overlaps the next at 7200. The mask leaves 60 to 300 of each, which gives 7020 to 7260,
    // 7260 to 7500 and 7500 to 7740: adjoining, with no overlap.
    copy_ = client().option("Option4", "Копирование", {10200, 6960, 1572, 372});
    move_ = client().option("Option5", "Перенос", {10200, 7200, 1332, 372});
    delete_ = client().option("Option6", "Удаление", {10200, 7440, 1332, 372});
    // The three overlap: unmasked, a click on the foot of "Перенос" would choose "Удаление".
    for (Option* mode : {copy_, move_, delete_})
        mode->setMask(toPixels({0, 60, 1572, 240}));

    addConfirmations();
    addMenus(std::move(back));
}

void Arhiv1::addGrids() {
    const Look heading{.font = serifBold(13.8), .align = Qt::AlignHCenter};
    client().label("Label1", "Рабочая база", {1320, 120, 2292, 372}, heading);
    client().label("Label2", "Архивная база", {6600, 120, 2052, 372}, heading);

    std::vector<GridColumn> described = valueColumns("Наименование продуктов ");
    described.insert(described.end(), {{"Приз- нак", "F"}, {"C1", "C1", 324}});
    client()
        .grid("DBGrid1", working_, {120, 600, 4692, 7332},
              {.columns = productColumns(described), .headerLines = 2, .allowUpdate = false, .fillsWidth = true})
        ->onDoubleClick(
            [this](const Row& row) { exchange(working_, archive_, archiveRecord(row, product::otherCategory)); });
    // The opposite direction goes through productRecord(), which takes the category from the
    // archived row itself.
    client()
        .grid("DBGrid2", archive_, {4920, 600, 5052, 7332},
              {.columns = valueColumns("Наименование продуктов"), .headerLines = 2, .fillsWidth = true})
        ->onDoubleClick([this](const Row& row) { exchange(archive_, working_, productRecord(row)); });
}

void Arhiv1::addCategoryPanels() {
    categoryHeading_ = client().label("Label3", "Установить кате- горию продуктов", {9960, 120, 2172, 492},
                                      {.align = Qt::AlignHCenter, .hidden = true});
    const auto panel = [this](const char* name, const char* caption, const QColor& lettering) {
        // Both panels occupy the same place and start hidden; showCategoryPanel() sees to it that
        // one at most is visible.
        return client().frame(name, caption, {10080, 600, 2052, 6012},
                              {.text = lettering, .back = colour::grey, .border = true, .hidden = true});
    };
    workingCategories_ = panel("Frame4", "В рабочей базе", QColor(0, 255, 255));
    archiveCategories_ = panel("Frame3", "В архивной базе", colour::yellow);

    for (int code = 1; code <= product::categoryCount; ++code) {
        // Codes start at 1 and the array at 0, so code 1 takes the first entry. The order of the
        // array therefore decides which code a button writes.
        const CategoryButton& button = categoryButtons.at(code - 1);
        const Twips place{120, button.top, 1812, button.height};
        // Each handler keeps its own copy of the code, as the loop variable is gone by the time of
        // a click. The two panels differ in the field they write: C1 here, C in the archive.
        workingCategories_->button(QString("ccmd%1").arg(code), button.caption, place,
                                   [this, code] { setCategoryAndMoveOn(working_, "C1", code); });
        archiveCategories_->button(QString("cmd%1").arg(code), button.archiveCaption, place,
                                   [this, code] { setCategoryAndMoveOn(archive_, "C", code); });
    }
}

void Arhiv1::addConfirmations() {
    struct Names {
        const char* frame;
        const char* warning;
        const char* yes;
        const char* no;
    };
    const auto confirmation = [this](const Names& names, const QColor& back, const char* warning,
                                     DataSource& source) {
        Panel* panel = client().frame(names.frame, {}, {2760, 1800, 4212, 2892}, {.back = back, .hidden = true});
        panel->label(names.warning, warning, {240, 240, 3732, 1692},
                     {.text = colour::white,
                      .back = colour::red,
                      .font = bold(9.6),
                      .align = Qt::AlignHCenter,
                      .border = true});
        // The panel is hidden before the work starts, so it does not stay open if clearing fails.
        // The handler keeps a reference to the data source, which has to outlive the button.
        panel->button(names.yes, "Да", {960, 2160, 852, 372}, [panel, &source] {
            panel->hide();
            const WaitCursor waiting;
            source.clear();
            source.refresh();
        });
        panel->button(names.no, "Нет", {2640, 2160, 852, 372}, [panel] { panel->hide(); });
        return panel;
    };
    confirmWorking_ = confirmation(
        {"Frame1", "Label5", "Command1", "Command2"}, colour::red,
        "ВНИМАНИЕ: это действие уберет все записи из рабочей базы. Убедитесь, что они сохранились хотя бы в архиве  Вы уверены, что хотите продолжить ?",
        working_);
    // Here the "yes" button bears the higher number: Command4 confirms and Command3 declines, the
    // reverse of the first panel's order.
    confirmArchive_ = confirmation(
        {"Frame2", "Label6", "Command4", "Command3"}, colour::grey,
        "ВНИМАНИЕ: это действие уберет все записи из архивной базы. Убедитесь, что они сохранились хотя бы в рабочей базе. Вы уверены, что хотите продолжить ?",
        archive_);
}

void Arhiv1::addMenus(Handler back) {
    const Menu views = menus().submenu("mnBD", "Показать продукты");
    const auto viewItem = [&](const QString& name, const QString& caption, const std::string& workingSql,
                              const std::string& archiveSql) {
        // The queries are copied into the handler because the parameters are references that end
        // with this call.
        views.item(name, caption, [this, workingSql, archiveSql] {
            // Both queries are set before either source is refreshed, so the two grids change to
            // the same category together.
            working_.setRecordSource(workingSql);
            archive_.setRecordSource(archiveSql);
            DataSource::refreshAll({&working_, &archive_});
        });
    };
    for (int code = 1; code <= product::categoryCount; ++code)
        viewItem(QString("mn%1").arg(code), categoryCaption(code, "Овощи,фрукты,грибы,ягоды"), view::category(code),
                 view::archiveCategory(code));
    // The working base is narrowed to ready products, which keeps own dishes out of the bulk
    // commands, while the archive is shown in full.
    viewItem("mnAll", "Все готовые продукты", view::readyProducts, view::all);

    // A confirmation comes to the top, so that "Да" always answers the question that was asked last.
    const auto ask = [](Panel* confirmation) {
        confirmation->show();
        confirmation->raise();
    };
    const Menu bulk = menus().submenu("mnuFull", "Массовые операции");
    const Menu inWorking = bulk.submenu("mnuRB", "В рабочей базе");
    inWorking.item("mnuFull_BD_Del", "Очистить рабочую базу от готовых продуктов",
                   [this, ask] { ask(confirmWorking_); });
    inWorking.item("mnuFull_BD_Copy", "Скопировать все готовые продукты в архив", [this] { copyAllToArchive(); });
    const Menu inArchive = bulk.submenu("mnuAB", "В архивной базе");
    inArchive.item("mnuFull_Arhiv_Del", "Очистить архив", [this, ask] { ask(confirmArchive_); });
    inArchive.item("mnuFull_Arhiv_Copy", "Скопировать все из архива в рабочую БД",
                   [this] { copyAllToWorkingBase(); });

    const Menu categories = menus().submenu("mnuKat", "Определить категорию");
    categories.item("mnuKat_RB", "В рабочей базе", [this] { showCategoryPanel(workingCategories_); });
    categories.item("mnuKat_AB", "В архивной базе", [this] { showCategoryPanel(archiveCategories_); });

    menus().item("mnuBack", "Возврат в расчетное окно", [this, back = std::move(back)] {
        // The working list is read anew at the next showing. An unreadable archive must not bar the only way out.
        if (archive_.isOpen())
            react([this] { DataSource::refreshAll({&archive_}); });
        categoryHeading_->hide();
        back();
    });
}

void Arhiv1::showingSteps() {
    workingCategories_->hide();
    archiveCategories_->hide();
    // The working base returns to ready products at each showing, whatever view was chosen last.
    // The archive keeps its view, and is read here only if it is not open yet, since leaving the
    // window has already refreshed it.
    working_.setRecordSource(view::readyProducts);
    DataSource::refreshAll(archive_.isOpen() ? QList{&working_} : QList{&working_, &archive_});
}

void Arhiv1::exchange(DataSource& from, DataSource& to, const Fields& copy) {
    // The copy is committed before its source is deleted: an interruption leaves the product in both bases.
    if (copy_->isChecked() || move_->isChecked()) {
        // The copy was built by the caller from the clicked row, whereas the removal below works
        // on the current row of the source, so the two have to be the same row.
        to.add(copy);
        to.refresh();
    }
    if (move_->isChecked() || delete_->isChecked())
        from.removeCurrent();
}

void Arhiv1::copyAllToArchive() {
    if (working_.isEmpty())
        return;
    // Unlike a double-click, this passes on the category that each product already has.
    copyAll(working_, archive_, [](const Row& row) { return archiveRecord(row, row["C1"]); });
    working_.moveFirst();
}

void Arhiv1::copyAllToWorkingBase() {
    if (archive_.isEmpty())
        return;
    copyAll(archive_, working_, productRecord);
    archive_.moveTo(archive_.count());
}

void Arhiv1::showCategoryPanel(const Panel* chosen) {
    // Showing one panel hides the other in the same pass. The heading serves both and is hidden
    // again by the return menu.
    for (Panel* panel : {workingCategories_, archiveCategories_})
        panel->setVisible(panel == chosen);
    categoryHeading_->show();
}

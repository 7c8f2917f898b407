/*
 * Builds two panels laid over the same spot of the window, one that adds a new ready product and
 * one that corrects the current product, plus the buttons that set its favourite flag. The entry
 * panel reads its unbound boxes itself and adds a row, while the correction panel has its boxes
 * bound to the product source and saves through them. Both hide themselves after storing and then
 * refresh the source, so that the grids show the result.
 */
#include "food_base/product_panels.h"

#include <algorithm>

namespace {

// Shared by both panels, so whichever is raised covers the other.
constexpr Twips overCalculationTable{6360, 120, 5532, 3372};
const Look overlay{.back = colour::face, .border = true, .hidden = true};
const Look centred{.align = Qt::AlignHCenter};
const QString unnamed = "???";

struct CategoryOption {
    int code;
    const char* caption;
};

/// Down the left column, then down the right one.
constexpr int leftColumnRows = 7;
// The order here is that of the screen, not of the codes: 10 stands before 9. The buttons are
// therefore stored by code and not by position in this table.
constexpr std::array<CategoryOption, product::categoryCount> categoryOptions{{
    {1, "Мясные продукты"},
    {2, "Рыбные продукты"},
    {3, "Молочные продукты"},
    {4, "Хлебо-булочные изделя"},
    {5, "Кондитерские изделия"},
    {6, "Бакалея"},
    {7, "Фрукты,овощи,грибы,ягоды"},
    {8, "Жиры и масла"},
    {10, "Напитки"},
    {9, "Консервы и полуфабр."},
    {11, "Прочие"},
}};

// An empty nutrient box counts as none of that nutrient, while a filled one is still held to the
// non-negative range.
double amountOrZero(Box& box) {
    return box.isEmpty() ? 0 : box.number(Range::NotNegative);
}

}  // namespace

ProductEntryPanel::ProductEntryPanel(Panel& parent, DataSource& products, DataSource& coefficients)
    : Panel(parent, "Frame2", "Ввод характеристик нового готового продукта", overCalculationTable, overlay),
      products_(products),
      name_(box("Text7", "Наименование продукта", {120, 528, 3960, 312})) {
    label("Text7Caption", "Наименование продукта :", {120, 276, 3960, 240});
    // Makes a box with its caption to the right: the caption starts 792 after the box's left edge,
    // just past its width of 720.
    const auto value = [this](const QString& name, const QString& caption, int left) {
        label(name + "Caption", caption, {left + 792, 936, 360, 312}, {.font = bold()});
        return box(name, caption, {left, 936, 720, 312}, centred);
    };
    protein_ = value("Text8", "Б", 120);
    fat_ = value("Text9", "Ж", 1480);
    carbohydrate_ = value("Text10", "У", 2840);
    index_ = value("Text11", "ГИ", 4200);
    addCategories();

    const QString defaultCaption = "ГИ для продуктов с неизвестным ГИ";
    label("Text29Caption", defaultCaption, {2640, 2604, 2772, 264}, {.align = Qt::AlignRight});
    label("Text29Note", "( По умолчанию )", {2840, 2916, 1780, 312}, {.align = Qt::AlignRight});
    defaultIndex_ = box("Text29", defaultCaption, {4692, 2916, 720, 312}, centred);
    // The default index lives in the coefficients record, so it is shared by later entries and is
    // not part of the product.
    defaultIndex_->bind(coefficients, "K4");
    button("cmdInput", "Ввод в базу", {4200, 492, 1212, 372}, [this] { store(); });
}

void ProductEntryPanel::addCategories() {
    for (int i = 0; const auto& [code, caption] : categoryOptions) {
        // The eighth entry (i = 7) starts the right column: left 2840, and 7 % 7 = 0 puts it back
        // at the top, 1368.
        const Twips place{i < leftColumnRows ? 120 : 2840, 1368 + 264 * (i % leftColumnRows), 2508, 264};
        // Code 10 goes to slot 9, which is what lets chosenCategory turn a slot back into its
        // code.
        categories_.at(code - 1) = option(QString("Option%1").arg(code), caption, place);
        ++i;
    }
    // Sets a category from the start, because chosenCategory counts on finding a checked button.
    categories_[product::otherCategory - 1]->setChecked(true);
}

// The slot of the checked button plus one is the category code, so slot 9 gives 10.
int ProductEntryPanel::chosenCategory() const {
    return static_cast<int>(std::ranges::find_if(categories_, &Option::isChecked) - categories_.begin()) + 1;
}

// Reads the figures before the name check and the add, so the base is not touched until they have
// been obtained.
void ProductEntryPanel::store() {
    const Fields nutrients{
        {"WH1", amountOrZero(*protein_)}, {"FAT1", amountOrZero(*fat_)}, {"UG1", amountOrZero(*carbohydrate_)}};
    // The default box is read only when the index box is empty: with a default of 50, an empty
    // index is stored as 50, not as 0 like an empty nutrient.
    const double index = index_->isEmpty()
                             ? defaultIndex_->number(Range::NotNegative, "Оно нужно, когда поле «ГИ» не заполнено.")
                             : index_->number(Range::NotNegative);

    // A name already present does not stop the entry. The product goes in under the placeholder
    // name, which the user can correct later.
    for (const Row& row : products_.rows()) {
        if (!name_->isEmpty() && row.text("Name") == name_->text()) {
            form().message("Такое название уже есть в базе ! Я введу продукт, но название надо подкорректировать");
            name_->setText(unnamed);
        }
    }
    products_.add(nutrients + Fields{{"Name", name_->isEmpty() ? unnamed : name_->text()},
                                     {"IND", index},
                                     {"F", product::ready},
                                     {"COD", product::favourite},
                                     {"C1", chosenCategory()}});
    hide();
    products_.refresh();
    // Merely a warning, given after the product is stored: 100 passes silently, 101 draws the
    // message.
    if (index > 100)
        form().message("Вы ввели ГИ > 100 ! Я сильно сомневаюсь в правильности такого ввода");
}

ProductCorrectionPanel::ProductCorrectionPanel(Panel& parent, DataSource& products, Grid& productGrid)
    : Panel(parent, "Frame1", "Коррекция  характеристик готового продукта", overCalculationTable, overlay),
      products_(products),
      productGrid_(productGrid) {
    label("Text12Caption", "Наименование продукта :", {240, 480, 5052, 264});
    box("Text12", "Наименование продукта", {240, 768, 5052, 336})->bind(products_, "Name");

    const auto value = [this](const QString& name, const QString& caption, const char* field) {
        // The number of boxes made so far sets the position, giving 240, 1560, 2880 and 4200. The
        // order of the calls below is thus the order on screen.
        const int left = 240 + 1320 * static_cast<int>(values_.size());
        label(name + "Caption", caption, {left, 1440, 1092, 264}, centred);
        values_.push_back(box(name, caption, {left, 1728, 1092, 336}, centred));
        values_.back()->bind(products_, field, Range::NotNegative);
        return values_.back();
    };
    value("Text13", "Белки", "WH1");
    Box* fat = value("Text14", "Жиры", "FAT1");
    value("Text15", "Углеводы", "UG1");
    Box* index = value("Text16", "ГИ", "IND");
    fat->onLeave([fat, index] {
        if (fat->isEmpty())
            index->clear();
    });
    button("Command4", "Ввод в базу", {2040, 2640, 1452, 372}, [this] { save(); });
}

void ProductCorrectionPanel::open() {
    reveal();
    productGrid_.setEnabled(false);
}

// Saves before enabling the grid, because a click there could make another product current while
// the boxes still hold this correction. With no current product it just unlocks the grid and
// closes.
void ProductCorrectionPanel::save() {
    const bool hasProduct = products_.current().has_value();
    if (hasProduct) {
        // Also the untouched boxes: the grid lets a negative value in.
        for (Box* value : values_)
            value->typedValue();
        products_.saveBoxes();
    }
    productGrid_.setEnabled(true);
    hide();
    // Refreshes last, once the correction is in the base and the panel is out of the way.
    if (hasProduct)
        products_.refresh();
}

void addFavouriteButtons(Panel& mealPanel, DataSource& products) {
    mealPanel.label("priorityCaption", "Приоритет продукта", {120, 2160, 1740, 300});
    // The handler keeps a reference to the product source, which must outlive the button, but its
    // own copy of the flag. It acts on whichever product is current at the press.
    const auto flagButton = [&](const QString& name, const char* digit, const char* meaning, int top, double flag) {
        mealPanel.button(name, digit, {120, top, 372, 420}, [&products, flag] {
            products.editCurrent({{"COD", flag}});
        });
        mealPanel.label(name + "Caption", meaning, {600, top, 1212, 420});
    };
    flagButton("Command1", "1", "Любимые продукты", 2520, product::favourite);
    flagButton("Command2", "2", "Остальные продукты", 3120, product::notFavourite);
}

/*
 * Fills the table behind the printed menu and describes the report laid over it. The meal's rows
 * are written first and the totals after them as rows of their own, and the report's columns name
 * the same fields that the rebuild writes.
 */
#include "main_window/printed_menu.h"

void rebuildPrintedMenu(DataSource& menu, const Rows& meal, const MealResults& results) {
    // The totals are taken as texts from the screen, so the print shows the same digits. A result
    // that has been emptied gives an empty value.
    const std::pair<QString, QString> summary[]{
        {"Медленная доза", results.slowDose->text()},
        {"Быстрая доза", results.fastDose->text()},
        {"Общая доза", results.totalDose->text()},
        {"Количество ХЕ", results.breadUnits->text()},
        {"Количество ккал", results.kcal->text()},
        {"Количество белков", results.grams[0]->text()},
        {"Количество жиров", results.grams[1]->text()},
        {"Количество углеводов", results.grams[2]->text()},
        {"Процент белков", results.percentByWeight[0]->text()},
        {"Процент жиров", results.percentByWeight[1]->text()},
        {"Процент углеводов", results.percentByWeight[2]->text()},
    };

    Transaction transaction(menu.database());
    menu.refresh();
    menu.clear();
    for (const Row& row : meal)
        menu.add({{"Name", row["Name"]}, {"KOL", row["K"]}, {"DOZA", row["D"]}, {"KKAL", row["KAL1"]}});
    // Only these rows fill ITOGO, and they leave the quantity, dose and kilocalorie fields unset.
    for (const auto& [name, value] : summary)
        menu.add({{"Name", name}, {"ITOGO", value}});
    transaction.commit();
}

ReportLayout printedMenuLayout() {
    ReportLayout layout{
        .name = "DataReport6",
        .previewSize = {8088, 3720},
        .reportHeader = {360, {{"Расчет набранного меню", 1134, 5102, bold(10.8), Qt::AlignHCenter, colour::red}}},
        .pageHeader = {372},
        .detail = {282},
    };
    // Each column starts where the one before it ends, as in 2835 + 1134 = 3969, so a changed
    // width shifts all the columns to its right.
    layout.addColumn("Наименование", "Name", 0, 2835, bold(10.2));
    layout.addColumn("Кол-во", "KOL", 2835, 1134, bold(10.2));
    layout.addColumn("Доза", "DOZA", 3969, 1133, bold(10.2));
    layout.addColumn("Ккал", "KKAL", 5102, 1134, bold(10.2));
    layout.addColumn("ИТОГО", "ITOGO", 6236, 1140, bold(10.2));
    return layout;
}

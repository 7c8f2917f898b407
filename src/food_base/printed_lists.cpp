/*
 * Describes the layouts of four printed lists: two of products with their nutrients, and two of
 * doses and bread units by portion. Each function starts from the same bare page, adds a shared
 * set of columns, and then adjusts single header boxes where its list differs.
 */
#include "food_base/printed_lists.h"

#include "food_base/precalculation.h"

namespace {

constexpr Font listFont = bold(9);

// The title band and the column header band are both 360 high; only the detail line height varies.
ReportLayout list(const QString& name, QSize previewSize, const ReportBox& title, int lineHeight = 246) {
    return {name, previewSize, {360, {title}}, {360}, {lineHeight}};
}

ReportLayout withProductColumns(ReportLayout layout) {
    layout.addColumn("Наименование", "Name", 0, 2835, listFont);
    layout.addColumn("Белки", "WH1", 2835, 1134, listFont);
    layout.addColumn("Жиры", "FAT1", 3969, 1128, listFont);
    layout.addColumn("Углеводы", "UG1", 5102, 1128, listFont);
    layout.addColumn("ГИ", "IND", 6236, 1140, listFont);
    return layout;
}

/// The name, then a column a centimetre wide for each portion.
ReportLayout withPortionColumns(ReportLayout layout, const QString& nameCaption, const QString& caption,
                                const QString& field) {
    constexpr double twipsPerCm = 1440 / 2.54;
    layout.addColumn(nameCaption, "Name", 0, 2268, listFont);
    // Portion columns start at 4 cm and step by one: 4 cm is 2268 twips, exactly where the name
    // column ends, and 5 cm is 2835.
    for (int leftCm = 4; const int grams : precalculatedGrams)
        layout.addColumn(caption.arg(grams), field.arg(grams), qRound(leftCm++ * twipsPerCm), 567, listFont);
    return layout;
}

}  // namespace

ReportLayout workingBaseList() {
    const ReportBox title{
        "Распечатка рабочей базы продуктов", 1701, 4536, bold(10.2), Qt::AlignHCenter, colour::red};
    ReportLayout layout = withProductColumns(list("DataReport1", {7656, 4056}, title));
    // The index follows the order in which withProductColumns adds its columns, so reordering them
    // there moves this smaller font to another caption.
    layout.pageHeader.boxes[3].font = bold(7.8);
    return layout;
}

ReportLayout archiveBaseList() {
    const ReportBox title{
        "Распечатка архивной базы продуктов", 1701, 4535, bold(10.2), Qt::AlignLeft, QColor(128, 128, 255)};
    return withProductColumns(list("DataReport2", {7524, 3684}, title));
}

ReportLayout doseList() {
    const ReportBox title{"Предварительный расчет доз", 2835, 3968, bold(10.2), Qt::AlignHCenter, colour::red};
    return withPortionColumns(list("DataReport4", {8448, 3372}, title), "Наименование:", "Д-%1", "D%1");
}

ReportLayout breadUnitList() {
    const ReportBox title{"Расчет хлебных единиц", 2268, 4535, bold(10.8), Qt::AlignHCenter, colour::red};
    ReportLayout layout =
        withPortionColumns(list("DataReport5", {8616, 4824}, title, 258), "Наименование", "XE-%1", "XE%1");
    // The pattern would give "XE-100" here, so the text is replaced once the columns exist.
    layout.pageHeader.boxes.back().text = "XE100:";
    return layout;
}

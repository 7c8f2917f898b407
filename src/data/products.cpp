/*
 * Holds the SQL and the rules for products. A composition in Food5 is tied to its dish in Food1
 * only by name, so both the renaming and the deletion of an own dish ask ownDishExists whether a
 * namesake is left. Renames arrive through the callback that productSource attaches to its source;
 * deletions go through removeCurrentProduct.
 */
#include "data/products.h"

#include <algorithm>
#include <array>

namespace {

bool anyRow(Database& database, const std::string& sql, const QString& name) {
    return !database.query(sql, {name}).rows.isEmpty();
}

bool ownDishExists(Database& working, const QString& name) {
    return anyRow(working, "SELECT id FROM Food1 WHERE F=2 AND Name IS ? COLLATE BINARY LIMIT 1", name);
}

// Acts only on an own dish whose name has changed. With two dishes named A, renaming one to B
// leaves the rows with the other A. If B already has rows, those of A stay under the old name.
void followRename(Database& working, const Row& before, const Row& after) {
    const QString oldName = before.text("Name");
    const QString newName = after.text("Name");
    if (before.number("F") != product::ownDish || oldName == newName)
        return;
    // Rows are tied by name alone: they are not taken from a namesake, nor mixed with those of another dish.
    if (ownDishExists(working, oldName) ||
        anyRow(working, "SELECT id FROM Food5 WHERE Name1 IS ? LIMIT 1", newName))
        return;
    working.execute("UPDATE Food5 SET Name1=? WHERE Name1 IS ?", {newName, oldName});
}

}  // namespace

std::string view::category(int code) {
    return "SELECT*FROM Food1 WHERE C1=" + std::to_string(code) + " AND F=1 ORDER BY Name";
}

std::string view::archiveCategory(int code) {
    return "SELECT*FROM Food1 WHERE C=" + std::to_string(code) + " ORDER BY Name";
}

QString categoryCaption(int code, const QString& seventh) {
    const std::array<QString, product::categoryCount> captions{
        "Мясные продукты",
        "Рыбные продукты",
        "Молочные продукты",
        "Хлебо-булочные изделия",
        "Кондитерские изделия",
        "Бакалея",
        seventh,
        "Жиры и масла",
        "Консервы и полуфабрикаты",
        "Напитки",
        "Прочие",
    };
    // Codes run from 1 to 11, so 7 gives `seventh`; at() throws std::out_of_range for 0 or 12.
    return captions.at(code - 1);
}

DataSource& productSource(Form& form, const QString& name, Database& working) {
    DataSource& products = form.dataSource(name, working, "Food1");
    products.onEdit([&working](const Row& before, const Row& after) { followRename(working, before, after); });
    return products;
}

std::vector<GridColumn> productColumns(const std::vector<GridColumn>& described, int otherWidthTwips) {
    std::vector<GridColumn> columns;
    // This list sets the order, whatever the order of `described`; a described field that it lacks
    // gets no column.
    for (const char* field : {"Name", "WH1", "FAT1", "UG1", "IND", "WH", "FAT", "UG", "KAL", "IE", "COD", "25",
                              "50", "75", "100", "125", "150", "F", "C1"}) {
        const auto found = std::ranges::find(described, field, &GridColumn::field);
        columns.push_back(found != described.end() ? *found : GridColumn{field, field, otherWidthTwips});
    }
    return columns;
}

Fields portionValues(const Row& product, const std::string& indexField) {
    return {{"WH", product["WH1"]}, {"FAT", product["FAT1"]}, {"UG", product["UG1"]}, {indexField, product["IND"]}};
}

void removeCurrentProduct(DataSource& products, DataSource& compositions) {
    const std::optional<Row> doomed = products.current();
    if (!doomed)
        return;
    const QString name = doomed->text("Name");
    compositions.refresh();

    // The dish and its composition go in one transaction, so that one is not deleted without the
    // other.
    Transaction transaction(products.database());
    products.removeCurrent();
    // Asked after the deletion, so that the deleted dish does not count as its own namesake.
    if (doomed->number("F") == product::ownDish && !ownDishExists(products.database(), name))
        compositions.removeIf([&name](const Row& row) { return row.text("Name1") == name; });
    transaction.commit();
    products.refresh();
}

// COLLATE BINARY makes the match exact down to the letter case, whatever collation the column has.
bool productExists(Database& working, const QString& name) {
    return anyRow(working, "SELECT id FROM Food1 WHERE Name IS ? COLLATE BINARY LIMIT 1", name);
}

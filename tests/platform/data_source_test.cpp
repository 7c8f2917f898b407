/*
 * Exercises a DataSource over the Food1 table of a real base: the order of its rows, its current
 * row, and how both follow removals, rollbacks and changes made through another connection. The
 * fixture adds five rows through the source itself, and the tests read them back through names()
 * and currentName().
 */
#include "platform/data_source.h"

#include "support/folder.h"

namespace {

class DataSourceTest : public testing::Test {
protected:
    DataSourceTest() {
        for (const char* name : {"Яблоко", "ёрш", "Жир", "арбуз", "Ежевика"})
            source.add({{"Name", QString(name)}});
    }

    std::string names() const {
        QStringList names;
        for (const Row& row : source.rows())
            names.append(row.text("Name"));
        return names.join(' ').toStdString();
    }

    std::string currentName() const {
        const std::optional<Row> row = source.current();
        return row ? row->text("Name").toStdString() : "none";
    }

    // The order matters: the database opens a file in the folder and the source refers to the
    // database, and destruction in reverse order releases them before the folder goes.
    Folder folder;
    Database database{folder.file(archive)};
    DataSource source{database, "Food1"};
};

TEST_F(DataSourceTest, TableKeepsStoredOrderAndViewsSortInRussian) {
    source.refresh();
    EXPECT_EQ(names(), "Яблоко ёрш Жир арбуз Ежевика");
    source.showView("SELECT*FROM Food1 ORDER BY Name");
    // Case is ignored and ё stands beside е. Plain code point order would give Ежевика, Жир,
    // Яблоко, арбуз, ёрш.
    EXPECT_EQ(names(), "арбуз Ежевика ёрш Жир Яблоко");
}

TEST_F(DataSourceTest, RemovalLeavesNoCurrentRowUntilTheNextMove) {
    source.moveNext();
    source.removeCurrent();
    EXPECT_EQ(currentName(), "none");
    // With no current row this does nothing; the next move then lands on Жир, the row that
    // followed the removed one.
    source.removeCurrent();
    source.moveNext();
    EXPECT_EQ(currentName(), "Жир");
    source.moveLast();
    source.moveNext();
    EXPECT_EQ(currentName(), "none");
    EXPECT_EQ(names(), "Яблоко Жир арбуз Ежевика");
}

TEST_F(DataSourceTest, RollbackRestoresTheRowsAndTheFile) {
    const std::string stored = folder.contents();
    source.moveTo(2);
    {
        // Never committed, so leaving the block rolls everything back, and the source must return
        // to its old rows and its old position as well.
        const Transaction abandoned(database);
        source.editCurrent({{"Name", QString("Масло")}});
        source.clear();
        source.add({{"Name", QString("Соль")}});
    }
    EXPECT_EQ(names(), "Яблоко ёрш Жир арбуз Ежевика");
    EXPECT_EQ(currentName(), "Жир");
    EXPECT_EQ(folder.contents(), stored);
}

TEST_F(DataSourceTest, EditOfARowDeletedElsewhereFailsAndHitsNoOther) {
    source.moveLast();
    // Unless a table is declared AUTOINCREMENT, SQLite may give the freed highest id to the next
    // row, so an edit that looks only at the id could hit Новый.
    folder.sql(archive, "DELETE FROM Food1 WHERE id=5; INSERT INTO Food1 (Name) VALUES ('Новый')");
    EXPECT_THROW(source.editCurrent({{"WH1", 1}}), StorageError);
    EXPECT_EQ(folder.sql(archive, "SELECT count(WH1) FROM Food1"), "0");
}

}  // namespace

/*
 * Drives the window that exchanges products between the working base, shown in DBGrid1, and the
 * archive, shown in DBGrid2. Single rows go by double click in the chosen mode, whole views by
 * menu, and category buttons change the current row. The tests read both bases with SQL after the
 * clicks, so they check what was stored as well as what is shown.
 */
#include <QScrollBar>

#include "support/program_test.h"

namespace {

class ExchangeTest : public ProgramTest {
protected:
    void open() {
        start();
        choose("mnuArhiv");
    }

    std::string products() { return sql(working, "SELECT Name, C1 FROM Food1"); }
    std::string archived() { return sql(archive, "SELECT Name, C FROM Food1"); }
};

TEST_F(ExchangeTest, DoubleClickCopiesMovesOrDeletesByMode) {
    open();
    doubleClick("DBGrid1", 0);
    EXPECT_EQ(archived(), "") << "no mode is chosen at first";
    // Option4 copies, Option5 moves and Option6 deletes, whichever grid is clicked.
    click("Option4");
    doubleClick("DBGrid1", 1);
    clickCell("DBGrid2", 0);
    press(Qt::Key_F2);
    sendText("Батон");
    click("Option5");
    doubleClick("DBGrid1", 0);
    click("Option6");
    doubleClick("DBGrid1", 1);
    EXPECT_EQ(column("DBGrid1"), "Хлеб");
    // A single product arrives in category 11 whatever its own was; the bulk copy in a later test
    // keeps the categories.
    EXPECT_EQ(sql(archive, "SELECT Name, WH1, FAT1, UG1, IND, C FROM Food1"),
              "Батон|10|5|60|70|11; Каша|10|5|50|70|11");

    doubleClick("DBGrid2", 0);
    click("Option5");
    doubleClick("DBGrid2", 0);
    // The first double click moved the last archive row back, so this one meets an empty grid and
    // must do nothing.
    doubleClick("DBGrid2", 0);
    EXPECT_EQ(archived(), "");
    choose("mnuBack");
    EXPECT_EQ(column("DBGrid1"), "Каша|Хлеб");
}

TEST_F(ExchangeTest, CopyFromTheArchiveDerivesItsFields) {
    sql(working, "DELETE FROM Food1");
    sql(archive,
        "INSERT INTO Food1 (Name, WH1, FAT1, UG1, IND, C) VALUES"
        "('а', 1, 2, 7, 45, 3), ('б', 1, 2, 30, 0, 4), ('в', 1, 2, 30, NULL, NULL)");
    open();
    choose("mnuFull_Arhiv_Copy");
    // UG is derived from carbohydrates and index: 7 * 45 / 100 = 3.15. An index of 0 leaves the 30
    // g as they are, and a null index gives a null.
    EXPECT_EQ(sql(working, "SELECT Name, WH, FAT, UG1, UG, COD, F, C1 FROM Food1"),
              "а|1|2|7|3.15|1|1|3; б|1|2|30|30|1|1|4; в|1|2|30||1|1|");

    choose("mnuKat_AB");
    control("DBGrid2").setFocus(Qt::TabFocusReason);
    click("cmd9");
    EXPECT_EQ(archived(), "а|3; б|4; в|") << "the copy leaves the archive past its last row";
}

TEST_F(ExchangeTest, BulkOperationsCoverTheViewAndSpareOwnDishes) {
    sql(working, "INSERT INTO Food1 (Name, F, C1) VALUES ('Блюдо', 2, 4)");
    open();
    choose("mnuFull_BD_Copy");
    // Narrows both views to category 4. The second copy therefore adds only the bread, and it does
    // so without looking for a duplicate.
    choose("mn4");
    choose("mnuFull_BD_Copy");
    EXPECT_EQ(archived(), "Каша|6; Хлеб|4; Яблоко|7; Хлеб|4");

    choose("mnuFull_BD_Del");
    // Command2 and Command3 call the deletion off, Command1 and Command4 carry it out.
    click("Command2");
    choose("mnuFull_Arhiv_Del");
    click("Command3");
    EXPECT_EQ(column("DBGrid1") + '/' + column("DBGrid2"), "Хлеб/Хлеб|Хлеб");
    choose("mnuFull_BD_Del");
    click("Command1");
    EXPECT_EQ(products(), "Яблоко|7; Каша|6; Блюдо|4");

    choose("mnuBack");
    choose("mnuArhiv");
    choose("mnuFull_Arhiv_Del");
    choose("mnuFull_BD_Del");
    click("Command1");
    click("Command4");
    EXPECT_EQ(products(), "Блюдо|4") << "a showing resets the working view";
    EXPECT_EQ(archived(), "Каша|6; Яблоко|7") << "and keeps the archive view";
}

TEST_F(ExchangeTest, CategoryButtonsWalkDownTheList) {
    open();
    choose("mnuKat_RB");
    clickCell("DBGrid1", 1);
    // Each press sets a category and steps one row down. The third finds no row after the apple
    // and changes nothing.
    for (const char* button : {"ccmd1", "ccmd10", "ccmd3"})
        click(button);
    EXPECT_EQ(products(), "Хлеб|1; Яблоко|10; Каша|6");

    choose("mnuFull_BD_Copy");
    choose("mn6");
    choose("mnuKat_AB");
    EXPECT_FALSE(shown("Frame4"));
    click("cmd2");
    // The row now has category 2 but stays in the view of category 6, which has not been read
    // again.
    EXPECT_EQ(column("DBGrid2"), "Каша");
    EXPECT_EQ(archived(), "Каша|2; Хлеб|1; Яблоко|10");
}

TEST_F(ExchangeTest, MovedRowLeavesItsGridWhereItWasScrolled) {
    // A fresh folder supplies the full base of 323 products, enough rows to scroll.
    folder.write(working, Folder().bytes(working));
    open();
    click("Option5");
    QScrollBar& scroll = *grid("DBGrid1").verticalScrollBar();
    scroll.setValue(200);
    doubleClick("DBGrid1", 210);
    QApplication::processEvents();
    EXPECT_EQ(grid("DBGrid1").model()->rowCount(), 322);
    EXPECT_EQ(scroll.value(), 200);
}

// A move inserts first and deletes afterwards. If the insert fails, the product stays where it
// was; if the deletion fails, it is in both bases.
TEST_F(ExchangeTest, FailedMoveNeverLosesTheProduct) {
    sql(archive,
        "CREATE TRIGGER t BEFORE INSERT ON Food1 WHEN NEW.Name='Каша' BEGIN SELECT RAISE(ABORT, 'no'); END");
    sql(working,
        "CREATE TRIGGER t BEFORE DELETE ON Food1 WHEN OLD.Name='Хлеб' BEGIN SELECT RAISE(ABORT, 'no'); END");
    open();
    click("Option5");
    doubleClick("DBGrid1", 0);
    EXPECT_THAT(message(), HasSubstr("Arhiv.mdb"));
    doubleClick("DBGrid1", 1);
    EXPECT_THAT(message(), HasSubstr("C3.2.mdb"));
    EXPECT_EQ(column("DBGrid1") + '/' + column("DBGrid2"), "Каша|Хлеб|Яблоко/Хлеб");
}

TEST_F(ExchangeTest, MissingArchiveIsReportedAndTheWindowCanBeLeft) {
    QFile::remove(folder.file(archive));
    open();
    EXPECT_THAT(message(), HasSubstr("Arhiv.mdb"));
    click("Option5");
    doubleClick("DBGrid1", 0);
    EXPECT_THAT(message(), HasSubstr("Arhiv.mdb"));
    choose("mnuBack");
    EXPECT_EQ(windowName(), "Form_Calc");
    EXPECT_EQ(products(), "Хлеб|4; Яблоко|7; Каша|6");
}

}  // namespace

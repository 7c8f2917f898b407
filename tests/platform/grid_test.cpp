/*
 * Plays real mouse and key input against the grids and checks that it edits, takes in or removes
 * just what the user aimed at. Some tests use the shared helpers, which address a control by name;
 * others send events to the window itself, so that focus, scrolling and closing panels decide who
 * receives them. The outcome is read from the grid, from the base and from the messages. A refused
 * edit has to cancel the action that ended it, which is why many checks assert that nothing
 * happened.
 */
#include <QHeaderView>
#include <QTest>

#include "support/program_test.h"

namespace {

class GridTest : public ProgramTest {
protected:
    // Translates a point of a widget into window coordinates; for cells it must be given the
    // viewport, since visualRect() counts from there.
    static QPoint inWindow(const QWidget& widget, QPoint point) { return widget.mapTo(&window(), point); }

    /// As the window system delivers it: each click goes to whatever is under the pointer by then.
    static void realDoubleClick(QPoint point, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseDClick(window().windowHandle(), button, {}, point);
    }

    static void realDoubleClick(const char* name, int row, int column) {
        const QTableView& view = grid(name);
        realDoubleClick(inWindow(*view.viewport(), view.visualRect(view.model()->index(row, column)).center()));
    }

    static void enter(const QString& text) {
        sendText(text);
        press(Qt::Key_Return);
    }
};

TEST_F(GridTest, StoresNumbersAndEmptinessButNeverOtherText) {
    start();
    editCell("DBGrid1", 0, 1, "12,5");
    editCell("DBGrid1", 0, 2, "");
    // A lone space is refused like other text; only a truly empty cell becomes null.
    for (const char* junk : {"14.5", "1e3", " "}) {
        editCell("DBGrid1", 0, 3, junk);
        EXPECT_THAT(message(), AllOf(HasSubstr("«У»"), HasSubstr("«,»")));
    }
    EXPECT_EQ(column("DBGrid1", 3), "60|20");
    EXPECT_EQ(sql(working, "SELECT WH1, typeof(WH1), typeof(FAT1), UG1 FROM Food1 WHERE Name='Хлеб'"),
              "12.5|real|null|60");
}

TEST_F(GridTest, RefusedEditCancelsTheActionThatEndedIt) {
    start();
    // One row is enough for the whole loop, because every refusal must put its 100 grams back. Had
    // the double click still taken in a product, the column would read 100|0.
    eat(0, "100");
    const std::function<void()> actions[]{
        [] { click("cmdCalc"); },
        [] { click("Option14"); },
        [] { choose("mnuGraf"); },
        [] { doubleClick("DBGrid1", 1); },
    };
    for (const auto& action : actions) {
        typeInCell("DBGrid2", 0, 1, "15о");
        action();
        EXPECT_THAT(message(), HasSubstr("Кол- во"));
        EXPECT_EQ(windowName(), "Form_Calc");
        EXPECT_EQ(text("Text6"), "");
        EXPECT_EQ(column("DBGrid2", 1), "100");
        EXPECT_TRUE(control<QRadioButton>("Option12").isChecked());
    }
}

TEST_F(GridTest, RefusalWaitsForASlowClickToEnd) {
    start();
    eat(0, "100");
    typeInCell("DBGrid2", 0, 1, "x");
    QWindow* screen = window().windowHandle();
    const QPoint button = inWindow(control("cmdCalc"), {10, 10});
    QTest::mousePress(screen, Qt::LeftButton, {}, button);
    // Waits longer than a double click may take with the button held down, so a refusal shown
    // merely after a delay would appear here, in the middle of the click.
    QTest::qWait(QApplication::doubleClickInterval() + 100);
    EXPECT_THAT(messages(), IsEmpty());
    QTest::mouseRelease(screen, Qt::LeftButton, {}, button);
    EXPECT_THAT(message(), HasSubstr("Кол- во"));
    EXPECT_EQ(text("Text6"), "");
}

TEST_F(GridTest, RefusalComesBeforeTheNextCellIsTypedInto) {
    start();
    eat(0, "100");
    eat(1, "200");
    typeInCell("DBGrid2", 0, 1, "1.5");
    const QTableView& meal = grid("DBGrid2");
    QTest::mouseClick(window().windowHandle(), Qt::LeftButton, {},
                      inWindow(*meal.viewport(), meal.visualRect(meal.model()->index(1, 1)).center()));
    // This digit goes to the second row while the first row's refusal is pending. It must bring up
    // the message and not open the cell, so both rows keep their grams.
    press(Qt::Key_1);
    EXPECT_THAT(message(), HasSubstr("«1.5»"));
    click("cmdCalc");
    EXPECT_EQ(column("DBGrid2", 1), "100|200");
}

TEST_F(GridTest, DoubleClickOnASelectorTakesThatRowOrNone) {
    folder.write(working, Folder().bytes(working));
    start();
    const QTableView& products = grid("DBGrid1");
    // Two pixels above the lower edge, where the last row is usually cut off. Its name is read
    // before the click, as the view may scroll when the row becomes current.
    const int bottom = products.viewport()->height() - 2;
    const QString halfHidden = products.indexAt({0, bottom}).data().toString();
    realDoubleClick(inWindow(*products.verticalHeader(), {8, bottom}));
    EXPECT_EQ(column("DBGrid2"), halfHidden.toStdString());

    const QWidget& selectors = *grid("DBGrid2").verticalHeader();
    // First a point below the only row, then the right button on the row itself: neither may
    // remove it.
    realDoubleClick(inWindow(selectors, {8, 150}));
    realDoubleClick(inWindow(selectors, {8, 10}), Qt::RightButton);
    EXPECT_EQ(column("DBGrid2"), halfHidden.toStdString());
}

TEST_F(GridTest, SecondClickNeverFallsThroughAPanelThatHasClosed) {
    start();
    eat(0, "100");
    choose("mnuInput");
    // The first click closes the panel, and the second then falls on whatever lay beneath; the
    // meal must still hold its one row.
    realDoubleClick(inWindow(control("cmdInput"), {20, 24}));
    EXPECT_EQ(column("DBGrid2"), "Хлеб");

    choose("mnuArhiv");
    choose("mnuFull_BD_Copy");
    choose("mnuFull_BD_Del");
    choose("mnuFull_Arhiv_Del");
    realDoubleClick(inWindow(control("Command4"), {10, 10}));
    // The slash parts the two grids, and nothing after it means that the second one has stayed
    // empty.
    EXPECT_EQ(column("DBGrid1") + '/' + column("DBGrid2"), "???|Каша|Хлеб|Яблоко/");
}

TEST_F(GridTest, StrayKeyInAWindowJustShownEditsNothing) {
    start();
    openDishWindow();
    // Had this key opened a cell, leaving the window would store the X in a product's name.
    press(Qt::Key_X);
    choose("mnuCalc");
    EXPECT_EQ(sql(working, "SELECT Name FROM Food1"), "Хлеб; Яблоко; Каша");
}

TEST_F(GridTest, SliverOpensOnlyToF2) {
    start();
    eat(0, "100");
    eat(1, "200");
    typeInCell("DBGrid2", 0, 1, "150");
    // Leads from the grams to the narrow column without a click, so the 50 is typed where the user
    // can hardly see a cell.
    for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Right, Qt::Key_Right})
        press(key);
    enter("50");
    // The second row holds 20 in this column, so a search by typed text would jump there.
    editCell("DBGrid2", 0, 6, "20");
    EXPECT_EQ(grid("DBGrid2").currentIndex().row(), 0) << "the digits must not lead to the row that hides a 20";
    press(Qt::Key_Backspace);
    press(Qt::Key_Return);
    EXPECT_EQ(sql(working, "SELECT K, WH, UG FROM Food2"), "150|10|60; 200|0|20");

    editWithF2("DBGrid2", 0, 6, "55");
    EXPECT_EQ(column("DBGrid2", 6), "55|20");
}

TEST_F(GridTest, TypingOnAProductsNameFindsItAndOnlyF2Renames) {
    sql(working,
        "INSERT INTO Food2 (Name) VALUES ('Хлеб'), ('Яблоко'); INSERT INTO Food4 (Name) SELECT Name FROM Food2");
    sql(archive, "INSERT INTO Food1 (Name) VALUES ('Хлеб'), ('Яблоко')");
    const std::tuple<Handler, const char*, int> lists[]{
        {[] {}, "DBGrid1", 0},
        {[] {}, "DBGrid2", 0},
        {[this] { openDishWindow(); }, "DBGrid4", 0},
        {[this] { openDishWindow(); }, "DBGrid2", 1},
        {[] { choose("mnuPrintCalc"); }, "DBGrid1", 0},
        {[] { choose("mnuArhiv"); }, "DBGrid2", 0},
    };
    for (int n = 0; const auto& [open, name, nameColumn] : lists) {
        // The base is not reset between the lists, so a name changed in one round may turn up in
        // the next; the number in the new name makes each rename a real change.
        start();
        open();
        SCOPED_TRACE(windowName() + ' ' + name);
        const std::string stored = folder.contents();
        editCell(name, 0, nameColumn, "яб");
        EXPECT_EQ(grid(name).currentIndex().data().toString().toStdString(), "Яблоко");
        // Keys that could open or commit a cell are tried right after the search and must leave
        // the files as they are.
        press(Qt::Key_Space);
        press(Qt::Key_Return);
        EXPECT_TRUE(folder.contents() == stored);

        editWithF2(name, 0, nameColumn, QString("Батон %1").arg(++n));
        EXPECT_THAT(column(name, nameColumn), testing::StartsWith("Батон"));
        EXPECT_FALSE(folder.contents() == stored);
    }
}

TEST_F(GridTest, GramsTypedAfterATakeInChangeNothing) {
    start();
    openDishWindow();
    const std::string products = sql(working, "SELECT * FROM Food1");
    // After a take-in the focus is still on the products, and the 200 typed there must not
    // overwrite one of their values.
    realDoubleClick("DBGrid4", 0, 0);
    enter("200");
    editCell("DBGrid2", 0, 2, "100");
    realDoubleClick("DBGrid4", 1, 17);
    enter("200");
    // Tab moves to the dish, where the cursor still stands on the 100 stored earlier; typing must
    // not replace it with 200.
    press(Qt::Key_Tab);
    ASSERT_EQ(focused(), "DBGrid2") << "whose cursor is on the first row's grams";
    enter("200");
    EXPECT_EQ(sql(working, "SELECT * FROM Food1"), products);
    EXPECT_EQ(sql(working, "SELECT Name, K FROM Food4"), "Хлеб|100; Яблоко|0");
}

TEST_F(GridTest, AfterARemovalTypingWaitsUntilACellIsPicked) {
    const QPoint firstSelector(8, 10);
    // The removal leaves 200 and 5. The first three picks choose no cell, so the 50 is dropped;
    // row 9 does not exist. A click on the first row or its selector, or F2, sends the 50 to the
    // first row, and Down leads to the row after the removed one, where 5 becomes 50.
    const std::pair<Handler, const char*> picks[]{
        {[] {}, "200|5"},
        {[] { press(Qt::Key_Up), press(Qt::Key_Shift); }, "200|5"},
        {[] { clickCell("DBGrid2", 9); }, "200|5"},
        {[] { clickCell("DBGrid2", 0, 1); }, "50|5"},
        {[&] {
             QTest::mouseClick(grid("DBGrid2").verticalHeader()->viewport(), Qt::LeftButton, {}, firstSelector);
         },
         "50|5"},
        {[] { press(Qt::Key_Down); }, "200|50"},
        {[] { press(Qt::Key_F2); }, "50|5"},
    };
    for (int n = 0; const auto& [pick, grams] : picks) {
        sql(working, "DELETE FROM Food2; INSERT INTO Food2 (K) VALUES (200), (100), (5)");
        // A fresh start for every pick, since the cursor left by the previous one would decide
        // where the typing goes.
        start();
        realDoubleClick("DBGrid2", 1, 1);
        pick();
        enter("50");
        EXPECT_EQ(column("DBGrid2", 1), grams) << n;
        ++n;
    }
}

TEST_F(GridTest, KeysNeverReachWhatAPanelCovers) {
    start();
    clickCell("DBGrid1", 0);
    choose("mnuKalor");
    EXPECT_NE(focused(), "DBGrid1");
    choose("mnuImt");
    EXPECT_EQ(focused(), "Text35");
    // Enough steps to move the focus well beyond the field it starts in; none may land on a
    // control that lies under the panel.
    for (int i = 0; i < 30; ++i) {
        press(Qt::Key_Tab);
        EXPECT_THAT(focused(), Not(testing::AnyOf("DBGrid1", "Text4", "cmdClear")));
    }
}

}  // namespace

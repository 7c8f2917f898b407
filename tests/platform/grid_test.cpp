#include <QTest>

#include "support/program_test.h"

namespace {

using GridTest = ProgramTest;

TEST_F(GridTest, StoresNumbersAndEmptinessButNeverOtherText) {
    start();
    editCell("DBGrid1", 0, 1, "12,5");
    editCell("DBGrid1", 0, 2, "");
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
    const QPoint button = control("cmdCalc").mapTo(&window(), QPoint(10, 10));
    QTest::mousePress(screen, Qt::LeftButton, {}, button);
    QTest::qWait(QApplication::doubleClickInterval() + 100);
    EXPECT_THAT(messages(), IsEmpty());
    QTest::mouseRelease(screen, Qt::LeftButton, {}, button);
    EXPECT_THAT(message(), HasSubstr("Кол- во"));
    EXPECT_EQ(text("Text6"), "");
}

TEST_F(GridTest, KeysNeverReachWhatAPanelCovers) {
    start();
    clickCell("DBGrid1", 0);
    choose("mnuKalor");
    EXPECT_NE(focused(), "DBGrid1");
    choose("mnuImt");
    EXPECT_EQ(focused(), "Text35");
    for (int i = 0; i < 30; ++i) {
        press(Qt::Key_Tab);
        EXPECT_THAT(focused(), Not(testing::AnyOf("DBGrid1", "Text4", "cmdClear")));
    }
}

}  // namespace

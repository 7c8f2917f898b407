/*
 * Checks how meals are added up over a day and held against the daily need. Each test calls open()
 * with a need, which calculates one meal and goes to the day window. Option21 then adds that meal,
 * Command22 drops the last one, and totals() and verdict() read the outcome from the labels.
 */
#include "support/program_test.h"

namespace {

class DayTest : public ProgramTest {
protected:
    /// With a calculated meal of 500 kcal: 15 g of protein, 8 of fat and 90 of carbohydrate.
    void open(const std::string& dailyNeed) {
        // The need is put into the statement as it stands, so "NULL" gives a base without one.
        sql(physiology, "UPDATE kal1 SET kal2=" + dailyNeed);
        start();
        // The bread has 10, 5 and 60, so 150 g give 15, 7.5 and 90, with 7.5 rounded to 8.
        eat(0, "150");
        click("cmdCalc");
        choose("mnuKalor");
    }

    static std::string totals() {
        return text("Label93 Label70 Label75 Label87 Label62 Label97 Label104 Label88 Label90 Label92");
    }

    static std::string verdict() {
        // Both parts are joined, so a window that shows both frames at once fails the comparison.
        return (shown("Frame15") ? "missing " + text("Label86") : "") +
               (shown("Frame16") ? "over " + text("Label76") : "");
    }
};

TEST_F(DayTest, MealsAreAddedDroppedAndHeldAgainstTheNeed) {
    sql(physiology, "INSERT INTO kal2 (kal, B, F, U) VALUES (650, 30, 20, 80)");
    open("1150");
    EXPECT_EQ(text("Label70"), "650");
    EXPECT_FALSE(shown("Frame14"));

    click("Option21");
    // 650 and 500 make 1150. The last three are shares of the weight: 45, 28 and 170 of 243 are
    // 19, 12 and 70 percent, which need not add up to 100.
    EXPECT_EQ(totals(), "2|1150|1150|14,2|45|28|170|19|12|70");
    EXPECT_EQ(verdict(), "over 0");
    // The option works like a button: it springs back, so the same meal can be added again.
    EXPECT_FALSE(control<QRadioButton>("Option21").isChecked());
    click("Option21");
    EXPECT_EQ(verdict(), "over 500");

    click("Command22");
    // The meals match the need exactly here; after adding this reads as over 0, after dropping as
    // missing 0.
    EXPECT_EQ(verdict(), "missing 0");
    click("Command22");
    EXPECT_EQ(totals(), "1|650|650|6,7|30|20|80|23|15|62");
    click("Command22");
    // The first of these two clicks drops the last meal, and the second finds nothing left and
    // brings the message.
    click("Command22");
    EXPECT_EQ(message(), "Всё убрано");
    EXPECT_EQ(totals(), "0|0|0|0|0|0|0|0|0|0");
    EXPECT_EQ(verdict(), "missing 1150");
}

TEST_F(DayTest, DropAfterTheNeedWasLoweredShowsTheSurplus) {
    open("2000");
    click("Option21");
    click("Option21");
    control<QLineEdit>("Text51").setText("400");
    click("Command22");
    // One meal of 500 is left against the new need of 400.
    EXPECT_EQ(verdict(), "over 100");

    click("Option20");
    EXPECT_EQ(sql(physiology, "SELECT count(*) FROM kal2"), "0");
    EXPECT_EQ(text("Label70") + verdict(), "0");
    EXPECT_FALSE(shown("Frame14"));
}

TEST_F(DayTest, MealIsRecordedWithoutANeedButNotWithoutItsFigures) {
    open("NULL");
    type("Text36", "");
    click("Option21");
    EXPECT_THAT(message(), HasSubstr("Анализ веса и ИМТ"));
    // The meal counts although there is no need to compare it with. The fourth figure is empty
    // because Text36 is, and neither frame is shown.
    EXPECT_EQ(totals() + verdict(), "1|500|500||15|8|90|13|7|80");

    for (const auto& [kcal, named] : {std::pair{"много", "«Ккал»"}, {"", "Сначала рассчитай последнее меню"}}) {
        type("Text19", kcal);
        click("Option21");
        EXPECT_THAT(message(), HasSubstr(named));
    }
    // The two refused clicks have added no row.
    EXPECT_EQ(sql(physiology, "SELECT kal, B, F, U FROM kal2"), "500|15|8|90");
}

TEST_F(DayTest, LoadsGetTheMinutesThatBurnTheSurplus) {
    sql(physiology,
        "DELETE FROM fizo; INSERT INTO fizo (Name, kal1, time) VALUES ('а', 7, 1), ('б', 0, 1), ('в', NULL, 1), ('г', 8, 1)");
    open("200");
    click("Option21");
    click("Command20");
    // The surplus is 500 - 200 = 300: 300 / 7 gives 43 and 300 / 8 = 37.5 gives 38. A load of zero
    // or NULL gets no time, and the last cell belongs to the blank row for a new entry.
    EXPECT_EQ(column("DBGrid3", 3), "43|||38|");

    typeInCell("DBGrid3", 4, 0, "Бег");
    press(Qt::Key_Tab);
    press(Qt::Key_2);
    press(Qt::Key_4);
    // The number is still in the open editor, and the click has to store it before the times are
    // worked out.
    click("Command20");
    // 300 / 24 = 12.5 becomes 12, while 37.5 became 38: halves are rounded to the even number.
    EXPECT_EQ(sql(physiology, "SELECT kal1, time FROM fizo WHERE Name='Бег'"), "24|12");
    click("Command10");
    EXPECT_FALSE(shown("Frame11") || shown("Frame17"));
}

}  // namespace

/*
 * Checks how injected doses are spread over half-hour slots and reach the tables insulin2 and
 * insulin3, the grid and the chart. The first test calls spread() alone. The others work through
 * the window, after the fixture has put four short reference rows into insulin1 and entered a dose
 * of 4 at 7,50. They click Command1 or Command2 and then read the bases directly, mostly through
 * acting().
 */
#include "profiles/profile.h"

#include <QAreaSeries>
#include <QChartView>
#include <QHeaderView>
#include <QLineSeries>
#include <QTest>

#include "support/program_test.h"

namespace {

TEST(Spread, StartsAfterTheInjectionAndEndsAtAZeroOrTheLastSlot) {
    const auto inSlots = [](const std::vector<std::pair<int, double>>& values) {
        Profile profile{};
        for (const auto& [slot, value] : values)
            profile.at(slot) = value;
        return profile;
    };
    // Slot 15 is 7.5 hours, and the first share acts one slot later: 4 * 0.1 = 0.4 in slot 16,
    // then 4 * 0.25 = 1 in slot 17. The zero ends the action, so the last share is dropped.
    EXPECT_EQ(spread(15, 4, {0.1, 0.25, 0, 0.4}), inSlots({{16, 0.4}, {17, 1}}));
    // A missing share is only a gap: slot 2 stays zero and slot 3 still gets 4 * 0.4 = 1.6.
    EXPECT_EQ(spread(0, 4, {0.1, std::nullopt, 0.4}), inSlots({{1, 0.4}, {3, 1.6}}));
    // Slot 96, at 48 hours, is the last one, so the second share has no place.
    EXPECT_EQ(spread(95, 4, {0.1, 0.25}), inSlots({{96, 0.4}}));
    EXPECT_EQ(spread(96, 4, {0.1}), Profile{});
}

class ProfileTest : public ProgramTest {
protected:
    ProfileTest() {
        sql(physiology,
            "DELETE FROM insulin1; INSERT INTO insulin1 (time, novorapid, lantus, humalog) VALUES"
            "(0.5, 0.1, 0.0617, 0.1), (1, 0.25, 0, 0.25), (1.5, 0.4, 0, 0.4), (2, 0, 0, 0)");
        start();
        choose("mnuGraf");
        type("Text1", "07,50");
        type("Text16", "4");
    }

    std::string acting(const std::string& columns = "summa") {
        return sql(physiology, "SELECT time, " + columns + " FROM insulin2 WHERE summa <> 0");
    }

    static QList<QPointF> curve() {
        const QChart* chart = control("MSChart1").findChild<QChartView*>()->chart();
        return static_cast<QAreaSeries*>(chart->series().first())->upperSeries()->points();
    }
};

TEST_F(ProfileTest, InjectionsAreSummedIntoTheTablesTheGridAndTheChart) {
    type("Text15", "8");
    type("Text30", "20");
    click("Command1");
    EXPECT_FALSE(shown("Frame4"));
    // At 8.5 both injections act: 4 * 0.25 = 1 and 20 * 0.0617 = 1.234. The sum 2.234 is rounded
    // to 2.23 in insulin3.
    EXPECT_EQ(acting("novorapid1, lantus2, summa"), "8|0.4|0|0.4; 8.5|1|1.234|2.234; 9|1.6|0|1.6");
    EXPECT_EQ(sql(physiology, R"(SELECT "7,5", "8", "8,5", "9" FROM insulin3)"), "0|0.4|2.23|1.6");

    type("Text1", "20");
    click("Command2");
    EXPECT_EQ(acting(), "8.5|1.234; 20.5|0.4; 21|1; 21.5|1.6") << "nothing is left at the old time";

    choose("mnuCalc");
    choose("mnuGraf");
    // Reopening the window clears insulin2 and the boxes, while the grid and the chart still show
    // the last profile.
    EXPECT_EQ(acting() + text("Text1 Text16"), "0|0");
    EXPECT_TRUE(shown("Frame4"));
    EXPECT_EQ(column("DBGrid2", 43), "1,6");
    ASSERT_EQ(curve().size(), slotCount);
    EXPECT_EQ(curve()[43], QPointF(21.5, 1.6));
}

TEST_F(ProfileTest, UnreachableRowsAreSpreadTooButTakeNoFocus) {
    // Set directly, because type() expects a box that is visible and enabled.
    for (const char* box : {"Text44", "Text45"})
        control<QLineEdit>(box).setText("4");
    type("Text16", "0");
    click("Command1");
    EXPECT_EQ(acting("humalog1, humalog2"), "0.5|0.2|0.4; 1|0.5|1; 1.5|0.8|1.6");
    type("Text30", "0");
    press(Qt::Key_Tab);
    EXPECT_EQ(focused(), "Command1");
}

TEST_F(ProfileTest, BadBoxIsNamedAndFocusedAndChangesNothing) {
    click("Command1");
    const std::string before = folder.contents();
    // Refused are a time between two half hours, one past 48, a negative one, an empty box, a
    // negative dose and a point in place of the comma.
    const std::array<const char*, 3> cases[]{
        {"Text7", "7,25", "Кор. инсул., строка 2"}, {"Text13", "48,5", "Пролонг. инс., строка 3"},
        {"Text5", "-0,5", "УК инс., строка 5"},     {"Text14", "", "Длинные инс., строка 1"},
        {"Text30", "-1", "Длинные инс., строка 2"}, {"Text17", "4.5", "УК инс., строка 2"},
    };
    for (const auto& [box, typed, named] : cases) {
        type(box, typed);
        click("Command2");
        EXPECT_THAT(message(), HasSubstr(named));
        EXPECT_EQ(focused(), box);
        // A valid value goes back in, so that the next case has a single bad box.
        type(box, "0");
    }
    EXPECT_FALSE(shown("Frame4"));
    EXPECT_EQ(folder.contents(), before);
}

TEST_F(ProfileTest, IncompleteTablesAreRefused) {
    for (const char* damage : {"DELETE FROM insulin3", "DELETE FROM insulin2 WHERE time=30"}) {
        sql(physiology, damage);
        click("Command2");
        EXPECT_THAT(message(), HasSubstr("Fizo.mdb"));
        EXPECT_EQ(acting(), "");
        // Gives insulin3 a row again, so that the second pass meets only its own damage, the
        // missing time in insulin2.
        sql(physiology, "INSERT INTO insulin3 DEFAULT VALUES");
    }
}

TEST_F(ProfileTest, ReferenceRowsAreDeletedAddedAndEdited) {
    choose("mnuProf");
    clickCell("DBGrid1", 0, 1);
    press(Qt::Key_Delete);
    EXPECT_EQ(column("DBGrid1"), "0,5|1|1,5|2|") << "a cell is not a selected row";

    QHeaderView& selectors = *grid("DBGrid1").verticalHeader();
    // A click on the row's header selects the whole row, which Delete needs; here it is the row
    // for time 2.
    QTest::mouseClick(selectors.viewport(), Qt::LeftButton, {}, {5, selectors.sectionViewportPosition(3) + 10});
    press(Qt::Key_Delete);
    editCell("DBGrid1", 3, 1, "0,5");
    // The editor is left open on purpose: the click on Command1 has to commit the text, as 4 * 0.2
    // = 0.8 at time 8 proves. The added row gives 4 * 0.5 = 2 at 9.5.
    typeInCell("DBGrid1", 0, 1, "0,2");
    click("Command1");
    EXPECT_EQ(acting(), "8|0.8; 8.5|1; 9|1.6; 9.5|2");
}

}  // namespace

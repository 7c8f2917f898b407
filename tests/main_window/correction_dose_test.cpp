/*
 * Checks the correction dose, which is the reading less the target, divided by the price of one
 * unit, and the sums made from it with the fast and slow meal doses. The fixture calculates a meal
 * and overtypes both doses, so each test starts from 3,5 and 4,2. The other tests cover refused
 * input, the storing of the price, the price estimate and the warning on a low target.
 */
#include <QTest>

#include "support/disk_faults.h"
#include "support/program_test.h"

namespace {

class CorrectionTest : public ProgramTest {
protected:
    CorrectionTest() {
        start();
        eat(0, "150");
        click("cmdCalc");
        type("Text33", "3,5");
        type("Text34", "4,2");
        click("Command6");
    }

    /// The target comes before the reading, so that typing it draws no warning.
    static void calculate(const char* reading, const char* price, const char* target) {
        type("Text27", "");
        type("Text17", target);
        type("Text27", reading);
        type("Text28", price);
        click("Command7");
    }

    // The correction, the fast dose with it, the slow dose and the total.
    static std::string doses() { return text("Text30 Text31 Text32 Text38"); }
};

TEST_F(CorrectionTest, AddsTheRoundedCorrectionAndAdvisesAboveTwoUnits) {
    calculate("14", "2", "6");
    // (14 - 6) / 2 = 4 units, so the fast dose is 3.5 + 4 = 7.5 and the total 7.5 + 4.2 = 11.7.
    EXPECT_EQ(doses(), "4|7,5|4,2|11,7");
    // The advised variant adds just 2 units to the fast dose: 3.5 + 2 = 5.5, and 9.7 in all.
    EXPECT_EQ(text("Text39 Text40 Text41"), "5,5|4,2|9,7");
    EXPECT_TRUE(shown("Frame8") && shown("Frame9"));

    calculate("5", "2", "6");
    EXPECT_EQ(doses(), "-0,5|3|4,2|7,2");
    calculate("5,99", "2", "6");
    // The correction of -0.005 rounds to 0 and must show no minus sign.
    EXPECT_EQ(doses(), "0|3,5|4,2|7,7");
    calculate("10,08", "2", "6");
    // 4.08 / 2 = 2.04 is rounded to 2 before the comparison, and 2 is not above 2, so no advice
    // appears.
    EXPECT_EQ(text("Text30"), "2");
    EXPECT_FALSE(shown("Frame9"));

    // Switches to two decimals and brings back the calculated doses in place of the typed ones.
    // The fast one is 7.88, so with the correction of 2.04 it makes 9.92, and with 4.69 the total
    // is 14.61.
    click("Option23");
    click("Command7");
    EXPECT_EQ(doses(), "2,04|9,92|4,69|14,61");
    EXPECT_TRUE(shown("Frame9"));

    choose("mnuGraf");
    choose("mnuCalc");
    EXPECT_EQ(doses(), "2,04|9,92|4,69|14,61");
    EXPECT_EQ(sql(working, "SELECT K3 FROM Food3"), "2");
}

// Binary fractions would leave a trace in sums such as 3.5 - 3.4. The fourth case must end in a
// plain 0, and the last must keep eight decimals without an exponent.
TEST_F(CorrectionTest, SumsAreExactAndKeepTypedDigits) {
    // The fast dose, the slow dose and the reading, with a price of 1 and a target of 6.
    const std::array<const char*, 4> cases[]{
        {"3,1", "5,2", "6", "0|3,1|5,2|8,3|5,1|10,3"},
        {"1,1", "5,2", "11,2", "5,2|6,3|5,2|11,5|3,1|8,3"},
        {"3,5", "0", "2,6", "-3,4|0,1|0|0,1|5,5|5,5"},
        {"3,3", "0,1", "2,6", "-3,4|-0,1|0,1|0|5,3|5,4"},
        {"3,125", "0,00000001", "7", "1|4,125|0,00000001|4,12500001|5,125|5,12500001"},
    };
    for (const auto& [fast, slow, reading, expected] : cases) {
        type("Text33", fast);
        type("Text34", slow);
        calculate(reading, "1", "6");
        EXPECT_EQ(text("Text30 Text31 Text32 Text38 Text39 Text41"), expected);
    }
}

TEST_F(CorrectionTest, RefusesWhatItCannotUseAndWritesNoBox) {
    // Empty boxes are reported in the order reading, price, target. A space counts as typed but is
    // no number, a price of 0 cannot divide, and the tiny price makes the quotient too large.
    const std::array<const char*, 4> cases[]{
        {"", "", "", "Вы не ввели значение СК перед едой"},
        {"9", "", "", "Вы не ввели цену единицы инсулина"},
        {"9", "2", "", "Вы не ввели значение СК, к которому стремитесь"},
        {" ", "2", "6", "Показание СК"},
        {"9", "0", "6", "ЦЕИ"},
        {"9", "2", "-6", "Желаемая величина"},
        {"9", "0,00000000000000000000000000000000000000000000000001", "6", "слишком большие"},
    };
    for (const auto& [reading, price, target, named] : cases) {
        calculate(reading, price, target);
        EXPECT_THAT(message(), HasSubstr(named));
    }
    type("Text34", "");
    calculate("9", "2", "6");
    EXPECT_THAT(message(), HasSubstr("«М Д»"));
    EXPECT_EQ(doses(), "|||");
    EXPECT_FALSE(shown("Frame8"));
    EXPECT_EQ(sql(working, "SELECT K3 FROM Food3"), "");
}

TEST_F(CorrectionTest, StoresItsPriceAloneAndKeepsTheDoseIfThatFails) {
    const auto stored = [this] { return sql(working, "SELECT K1, K2, K3, K4 FROM Food3"); };
    // These two coefficients and the unusable text in Text29 are left in their boxes: only K3 may
    // change in the base.
    type("Text4", "2.5");
    type("Text5", "7");
    control<QLineEdit>("Text29").setText("5о");
    calculate("14", "2", "6");
    EXPECT_EQ(stored(), "1.5|1|2|50");
    {
        // The disk counts as full only within this block. The dose of (14 - 6) / 4 = 2 is shown
        // although the price could not be stored, and the next click stores it.
        const FullDisk full(1);
        calculate("14", "4", "6");
    }
    EXPECT_THAT(message(), HasSubstr("C3.2.mdb"));
    EXPECT_EQ(text("Text28 Text30 Text38"), "4|2|9,7");
    click("Command7");
    EXPECT_EQ(stored(), "1.5|1|4|50");
}

TEST_F(CorrectionTest, PriceEstimateFollowsTheWeight) {
    type("Text18", "70");
    EXPECT_EQ(text("Text20 Text21"), "4,08163265306122|2,7");
    type("Text4", "2");
    type("Text18", "70");
    // The estimate is divided by K1: 4.08 / 1.5 = 2.7 before, 4.08 / 2 = 2 now.
    EXPECT_EQ(text("Text21"), "2");
    for (const char* unusable : {"0", "7x", ""}) {
        type("Text18", unusable);
        EXPECT_EQ(text("Text21"), "");
    }
}

TEST_F(CorrectionTest, WarnsOnEachKeystrokeOfATargetMoreThanFiveBelow) {
    type("Text27", "15");
    // The first digit makes the target 1, which is 14 below the reading; the finished 10 is
    // exactly 5 below and draws nothing.
    type("Text17", "10");
    EXPECT_THAT(message(), HasSubstr("больше 5 ммоль/л")) << "after the first digit only";
    type("Text27", "10,3");
    // Set in one step, since typing would pass through 5, which is 5.3 below. As binary fractions
    // 10.3 and 5.3 differ by slightly more than 5, so this case needs an exact comparison.
    control<QLineEdit>("Text17").setText("5,3");
    EXPECT_THAT(messages(), IsEmpty());
}

TEST_F(CorrectionTest, DigitsTypedAtTheWarningStillReachTheTarget) {
    type("Text27", "15");
    auto& target = control<QLineEdit>("Text17");
    // The keys are queued beforehand because the insertion below does not return until the warning
    // is closed. They run while it is open and go to its button.
    QMetaObject::invokeMethod(
        qApp, [] { QTest::keyClicks(QApplication::activeModalWidget()->findChild<QPushButton*>(), ",5"); },
        Qt::QueuedConnection);
    target.insert("6");
    EXPECT_THAT(message(), HasSubstr("больше 5 ммоль/л"));
    EXPECT_EQ(text("Text17"), "6,5");
}

TEST_F(CorrectionTest, LeavingTheDoseBoxDisablesItAtALowTarget) {
    calculate("7", "2", "6");
    // The disabling target comes last, since a disabled box can no longer take the focus and so
    // cannot be left again.
    for (const auto& [target, enabled] : {std::pair{"3,5", true}, {"x", true}, {"3", false}}) {
        type("Text17", target);
        control("Text30").setFocus();
        control("Text31").setFocus();
        EXPECT_EQ(control("Text30").isEnabled(), enabled) << target;
    }
}

}  // namespace

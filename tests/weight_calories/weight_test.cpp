/*
 * Checks the weight analysis at two levels: the verdict function directly over a grid of indices,
 * then the whole form through typed input, clicks, displayed texts and the row in kal1. The form
 * tests share a fixture that starts the program and fills in a complete set of measures, so each
 * test changes only the fields it is about.
 */
#include "support/program_test.h"
#include "weight_calories/weight_analysis.h"

namespace {

TEST(WeightVerdict, BoundsBelongToTheLowerBand) {
    struct Case {
        Sex sex;
        double wristCm;
        /// The verdicts for the indices 19 to 31: Under, Normal, oVer, oBese.
        const char* verdicts;
    };
    // Wrist sizes sit on a bound or just past it: a man's index of 23 is already overweight at 17
    // cm but still normal at 17.1.
    const Case cases[]{
        {Sex::Woman, 17, "UNVVBBBBBBBBB"}, {Sex::Woman, 20, "UUUNVVVBBBBBB"}, {Sex::Woman, 20.1, "UUUUNNVVVVVVB"},
        {Sex::Man, 17, "UNNNVVVBBBBBB"},   {Sex::Man, 17.1, "UUNNNNVVVVBBB"}, {Sex::Man, 21, "UUUNNNNVVVVVB"},
    };
    for (const Case& band : cases) {
        std::string verdicts;
        // The enumerator's value picks the letter, so reordering the verdicts breaks this lookup.
        for (int index = 19; index <= 31; ++index)
            verdicts += "UNVB"[static_cast<int>(weightVerdict(band.sex, band.wristCm, index))];
        EXPECT_EQ(verdicts, band.verdicts);
    }
}

class WeightTest : public ProgramTest {
protected:
    // These measures give 70 / 1.7² = 24.2, shown as 24.
    WeightTest() {
        start();
        choose("mnuImt");
        type("Text35", "70");
        type("Text48", "16");
        type("Text45", "ж");
        type("Text43", "170");
        type("Text50", "30");
    }

    std::string record() { return sql(physiology, "SELECT k1, k2, k3, k4, k5, imt, text, kal1, kal2 FROM kal1"); }
};

TEST_F(WeightTest, EveryAnalysisIsShownAndSaved) {
    EXPECT_FALSE(shown("Command17"));
    click("Command9");
    EXPECT_EQ(record(), "70|16|ж|170|30|24|У вас ожирение|1492|1492");
    // Option17 comes last, out of numeric order, because its 2313 must reappear after the restart
    // below.
    const std::pair<const char*, const char*> needs[]{{"Option15", "1790"},
                                                      {"Option16", "2052"},
                                                      {"Option18", "2618"},
                                                      {"Option19", "2835"},
                                                      {"Option17", "2313"}};
    for (const auto& [activity, need] : needs) {
        click(activity);
        EXPECT_EQ(text("Text51"), need);
    }
    click("Command17");
    EXPECT_FALSE(shown("Frame10"));

    start();
    EXPECT_EQ(text("Text35 Text46 Text49 Text44 Text51"), "70|24|У вас ожирение|1492|2313");
}

TEST_F(WeightTest, SexIsReadLooselyAndAnyOtherTextCostsOnlyTheVerdict) {
    type("Text45", " М ");
    click("Command9");
    EXPECT_EQ(text("Text49"), "У вас избыток веса");
    type("Text45", "m");
    type("Text35", "80");
    click("Command9");
    EXPECT_THAT(message(), HasSubstr("«м» или «ж»"));
    // The empty verdict leaves two adjacent bars; 80 / 1.7² = 27.7 is stored as 28.
    EXPECT_EQ(record(), "80|16|m|170|30|28||1588|1588");
}

TEST_F(WeightTest, MissingOrBadMeasureSavesNothing) {
    click("Command9");
    const std::string saved = record();
    type("Text35", "90");
    type("Text43", "0");
    click("Command9");
    EXPECT_THAT(message(), HasSubstr("«Рост»"));
    // Height is still 0 here, so the missing age is reported ahead of the bad height.
    type("Text50", "");
    click("Command9");
    EXPECT_EQ(message(), "Вы не ввели все исходные данные");
    EXPECT_TRUE(shown("Text44") && !shown("Text46") && !shown("Label50"));
    // Leaving through the menu must not store the rejected 90 either.
    choose("MenuExit");
    EXPECT_EQ(record(), saved);
}

}  // namespace

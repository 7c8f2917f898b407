/*
 * Checks the dose arithmetic at two levels: mealDoses() is called directly with portions,
 * settings, a variant and a number of decimals, and then the main window is made to calculate. The
 * window tests fill the meal, start a calculation with cmdCalc or an option button, and compare
 * the fields, the Food2 rows and the stored settings. Their recurring figures come from 150 g of a
 * product with 10 g of protein, 5 g of fat and 60 g of carbohydrate in 100 g, index 70, under the
 * settings 1.5, 1 and 12.
 */
#include "main_window/meal_dose.h"

#include "support/program_test.h"

namespace {

TEST(MealDose, IndexSplitsTheCarbohydrateByVariant) {
    struct Case {
        double index;
        GiVariant variant;
        double rowUnits;
        float fast;
        float slow;
        double total;
    };
    // 30 g of carbohydrate, at one unit for 12 g.
    const Case cases[]{
        {50, GiVariant::BySpeed, 2.5, 1.2F, 1.2F, 2.4}, {0, GiVariant::BySpeed, 0, 0, 0, 0},
        {100, GiVariant::BySpeed, 2.5, 2.5F, 0, 2.5},   {120, GiVariant::BySpeed, 2.5, 3, -0.5F, 2.5},
        {40, GiVariant::ByQuantity, 1, 1, 0, 1},        {0, GiVariant::ByQuantity, 2.5, 2.5F, 0, 2.5},
        {40, GiVariant::WithoutGi, 2.5, 2.5F, 0, 2.5},
    };
    for (const Case& expected : cases) {
        SCOPED_TRACE(&expected - cases);
        const Portion meal[]{{100, {0, 0, 30}, expected.index}};
        const MealDoses doses = mealDoses(meal, {1, 1, 12}, expected.variant, 1).value();
        EXPECT_EQ(doses.portions[0].units, expected.rowUnits);
        EXPECT_EQ(doses.fastUnits, expected.fast);
        EXPECT_EQ(doses.slowUnits, expected.slow);
        EXPECT_EQ(doses.totalUnits, expected.total);
        EXPECT_EQ(doses.breadUnits, 2.5);
    }
}

TEST(MealDose, SumsTheUnroundedTermsAndTheRoundedKilocalories) {
    // Each crumb has 0.12 g of carbohydrate, or 0.01 unit, which the factor 4 makes 0.04. Alone
    // that rounds to 0, but ten of them unrounded give 0.4. Kilocalories are rounded for each row
    // first, so ten times 0 stays 0, and the share of a zero total must come out as 0.
    const std::vector<Portion> crumbs(10, {1, {0, 0, 12}, 100});
    const MealDoses doses = mealDoses(crumbs, {4, 1, 12}, GiVariant::BySpeed, 1).value();
    EXPECT_EQ(doses.portions[0].units, 0);
    EXPECT_EQ(doses.fastUnits, 0.4F);
    EXPECT_EQ(doses.kcal, 0);
    EXPECT_EQ(doses.percentOfKcal.carbohydrate, 0);
    EXPECT_EQ(doses.percentByWeight.carbohydrate, 100);
}

class MealPanelTest : public ProgramTest {
protected:
    // Fast dose, slow dose, their total, and the part of the slow dose that does not depend on the
    // carbohydrate.
    static std::string doses() { return text("Text33 Text34 Text6 Text22"); }
    static std::string figures() {
        return text("Text19 Text42 Label77 Label80 Label83 Label78 Label81 Label84 Label79 Label82 Label85");
    }
    std::string row() { return sql(working, "SELECT WH2, FAT2, UG2, F, C1, D, KAL1 FROM Food2"); }
};

TEST_F(MealPanelTest, EachOptionRecalculatesAtOnce) {
    start();
    doubleClick("DBGrid1", 0);
    // The cell is still open and cmdCalc is not pressed: choosing the option must both store the
    // grams and calculate.
    typeInCell("DBGrid2", 0, 1, "150");
    click("Option13");
    EXPECT_EQ(doses(), "7,9|1,3|9,2|1,3");
    EXPECT_EQ(row(), "15|7.5|90|63|0|9.2|500");
    EXPECT_TRUE(shown("Command3"));
    EXPECT_FALSE(shown("Command6"));

    // Without the index the whole carbohydrate is fast: 7.5 units times 1.5 is 11.25, a tie that
    // goes to the even 11,2.
    press(Qt::Key_Right);
    EXPECT_EQ(doses(), "11,2|1,3|12,5|1,3") << "an arrow key moves the choice to \"Без ГИ\"";
    EXPECT_EQ(row(), "15|7.5|90|90|0|12.5|500");

    click("Option12");
    EXPECT_EQ(doses(), "7,9|4,7|12,6|1,3");
    // Two decimals show 7.875 as 7,88 and 4.6875 as 4,69. The total adds these shown values,
    // 12,57, where the exact sum 12.5625 would give 12,56. The stored row keeps one decimal, 12.6.
    click("Option23");
    EXPECT_EQ(doses(), "7,88|4,69|12,57|1,31");
    EXPECT_EQ(row(), "15|7.5|90|63|27|12.6|500");
    EXPECT_EQ(figures(), "500|7,5|15|8|90|13|7|80|12|14|74");
}

TEST_F(MealPanelTest, TotalIsTheSumOfTheDosesAsShown) {
    start();
    // 99 g give 59.4 g of carbohydrate, 4.95 units and a fast dose of 5.1975, shown as 5,2.
    eat(0, "99");
    click("cmdCalc");
    EXPECT_EQ(text("Text33 Text34 Text6"), "5,2|3,1|8,3") << "8,299999 in single precision";
}

TEST_F(MealPanelTest, WorksUnderADecimalPoint) {
    start(QLocale(QLocale::English));
    eat(0, "150.0");
    click("cmdCalc");
    EXPECT_EQ(text("Text4"), "1.5");
    EXPECT_EQ(doses(), "7.9|4.7|12.6|1.3");
}

TEST_F(MealPanelTest, OnlyACompletedCalculationStoresItsSettingsAndNothingElse) {
    start();
    type("Text4", "0,8");
    type("Text5", "0,5");
    type("Text36", "10");
    // These two are set directly, past the keyboard. Neither may stop the calculation or be stored
    // by it: they keep their text until the restart brings back an empty field and 50.
    control<QLineEdit>("Text28").setText("0");
    control<QLineEdit>("Text29").setText("5о");
    click("cmdCalc");
    EXPECT_THAT(message(), HasSubstr("пуста"));
    eat(0, "-1");
    click("cmdCalc");
    EXPECT_THAT(message(), HasSubstr("«Хлеб»"));
    EXPECT_EQ(sql(working, "SELECT K1, K2 FROM Food3") + '|' + sql(report, "SELECT XE FROM XE"), "1.5|1|12");

    editCell("DBGrid2", 0, 1, "100");
    click("Option13");
    EXPECT_EQ(text("Text28 Text29"), "0|5о");
    // A restart without MenuExit proves that the three settings were stored by the calculation
    // itself.
    start();  // without the exit
    EXPECT_EQ(text("Text4 Text5 Text36 Text28 Text29"), "0,8|0,5|10||50");
}

TEST_F(MealPanelTest, FailedStoreOfASettingLeavesTheDoseAndIsTriedAgain) {
    start();
    eat(0, "150");
    {
        Outsider writer(folder.file(report));
        // Holds the write lock of the report base until the end of the block, while the working
        // base stays writable.
        writer.sql("BEGIN IMMEDIATE");
        type("Text36", "12,0");
        click("cmdCalc");
        EXPECT_THAT(messages(), IsEmpty()) << "the same value needs no write";

        // Doubling both values leaves the dose as it was: 90 / 24 * 3 equals 90 / 12 * 1.5. The
        // dose is shown although the second setting could not be stored, and the first one is
        // stored all the same.
        type("Text4", "3");
        type("Text36", "24");
        click("cmdCalc");
        EXPECT_THAT(message(), HasSubstr("Report.mdb"));
        EXPECT_EQ(text("Text36 Text6"), "24|12,6");
        EXPECT_EQ(sql(working, "SELECT K1 FROM Food3"), "3");
    }
    // The field has not changed since the failure, so the program must still know that 24 is not
    // stored yet.
    click("cmdCalc");
    EXPECT_EQ(sql(report, "SELECT XE FROM XE"), "24");
}

TEST_F(MealPanelTest, ZeroGramsWarnAndAnEmptyTableChangesNothing) {
    start();
    doubleClick("DBGrid1", 0);
    doubleClick("DBGrid1", 1);
    click("cmdCalc");
    const char* warning = "Имеются записи с нулевым количеством продуктов! ";
    // One warning for each row with zero grams; the calculation still runs and fills the figures
    // with zeros instead of dividing by a zero total.
    EXPECT_THAT(messages(), ElementsAre(warning, warning));
    EXPECT_EQ(figures(), "0|0|0|0|0|0|0|0|0|0|0");

    click("cmdClear");
    click("cmdCalc");
    EXPECT_EQ(message(), "Расчетная таблица пуста и считать нечего");
    EXPECT_EQ(doses(), "0|0|0|0");
}

TEST_F(MealPanelTest, BadInputIsNamedWritesNothingAndEmptiesTheOldDose) {
    // Changes the meal in the base behind the open window, so these cases also show that a
    // calculation reads the stored values.
    const auto setRow = [this](const std::string& change) { sql(working, "UPDATE Food2 SET " + change); };
    const std::pair<std::function<void()>, const char*> cases[]{
        {[] { type("Text4", ""); }, "K1 - это"},
        {[] { type("Text5", "-1"); }, "«K2»"},
        {[] { type("Text36", "0"); }, "«угл. в ХЕ»"},
        {[] { type("Text4", QString(50, '9')); }, "слишком большие"},
        {[] { editCell("DBGrid2", 0, 1, ""); }, "«Хлеб»"},
        {[] { editCell("DBGrid2", 0, 1, "-5"); }, "«Хлеб»"},
        {[&] { setRow("UG=NULL"); }, "«Углеводы»"},
        {[&] { setRow("FAT='много'"); }, "«Жиры»"},
        {[&] { setRow("KAL=-1"); }, "«ГИ»"},
    };
    for (const auto& [spoil, named] : cases) {
        // Starts every case from one fresh row with a good dose on show; without it there would be
        // no old dose to empty.
        sql(working, "DELETE FROM Food2");
        start();
        eat(0, "150");
        click("cmdCalc");
        spoil();
        const std::string before = row();
        click("Option13");
        EXPECT_THAT(message(), HasSubstr(named));
        // Thirteen bars and nothing else: four doses and eleven figures, all empty.
        EXPECT_EQ(doses() + figures(), "|||||||||||||") << named;
        EXPECT_EQ(row(), before);
    }
    // The last case has left an index of -1 in the meal, which the other variants would refuse.
    click("Option14");
    EXPECT_EQ(text("Text6"), "12,5") << "this variant does not read the index";
}

}  // namespace

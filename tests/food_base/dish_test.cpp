/*
 * Drives the dish window from filling the pot to storing the dish in Food1 and its components in
 * Food5. A dish must be calculated after the last change to the pot or the yield before it can be
 * stored, and most tests check what happens when a step in that order is left out or refused. The
 * fixture bundles the usual steps, and its expected values all follow from the same small pot.
 */
#include "support/program_test.h"

namespace {

class DishTest : public ProgramTest {
protected:
    /// 200 g of Каша and 100 g of Яблоко, cooked down to 250 g.
    static void fillPot() {
        doubleClick("DBGrid4", 2);
        typeInCell("DBGrid2", 0, 2, "200");
        doubleClick("DBGrid4", 1);
        typeInCell("DBGrid2", 1, 2, "100");
        click("Command1");
        type("Text8", "250");
    }

    // Leaves the pot empty and the dish in the base, so a test that goes on from here has to fill
    // the pot again.
    void cookAndStore(const char* name) {
        start();
        openDishWindow();
        fillPot();
        type("Text6", name);
        click("cmdRecalc2");
        click("cmdInput2");
    }

    /// Calculates under another name, since a known one is turned into "Новое блюдо".
    static void replace(const char* name) {
        type("Text6", "Черновик");
        click("cmdRecalc2");
        type("Text6", name);
        click("Option1");
        click("cmdInput2");
    }

    // Protein, fat, carbohydrates, bread units and glycaemic index, in this order.
    static std::string results() { return text("Text1 Text2 Text3 Text5 Text11"); }
    std::string dishes() { return sql(working, "SELECT Name, WH1, FAT1, UG1, IND, IE FROM Food1 WHERE F=2"); }
    std::string compositions() { return sql(working, "SELECT Name1, Name, K FROM Food5"); }
};

TEST_F(DishTest, IsCalculatedStoredAndLoadedBack) {
    cookAndStore("Пирог 'А'; 100%");
    // The pot holds 20 g of protein, 10 g of fat and 100 + 20 = 120 g of carbohydrates. Per 100 g
    // of the 250 g yield that is 8, 4 and 48, and 48 / 12 gives 4 bread units. The index is
    // weighted by carbohydrates: (100 * 70 + 20 * 30) / 120 = 63.3, shown as 63.
    EXPECT_EQ(results(), "8|4|48|4|63");
    // The raw weight is 200 + 100 = 300, and the ratio of yield to raw weight is 250 / 300 = 0.83,
    // shown as 0,8.
    EXPECT_EQ(text("Text7 Text10"), "300|0,8");
    EXPECT_EQ(sql(working, "SELECT Name, WH1, FAT1, UG1, IND, WH, FAT, UG, IE, COD, C1 FROM Food1 WHERE F=2"),
              "Пирог 'А'; 100%|8|4|48|63|8|4|48|0.8|1|");
    EXPECT_EQ(sql(working, "SELECT Name, K, WH, FAT, UG, IE FROM Food5"),
              "Каша|200|10|5|50|70; Яблоко|100|0|0|20|30");
    EXPECT_EQ(column("DBGrid2"), "");

    // A lone comma is not a number, so the ratio is emptied.
    type("Text8", ",");
    EXPECT_EQ(text("Text10"), "");
    doubleClick("DBGrid4", 0);
    // Row 3 is the stored dish: its components join the bread already in the pot, and its name,
    // raw weight and ratio come back with them.
    doubleClick("DBGrid4", 3);
    EXPECT_EQ(column("DBGrid2", 1), "Хлеб|Каша|Яблоко");
    EXPECT_EQ(text("Text6 Text7 Text10"), "Пирог 'А'; 100%|300|0,8");
    doubleClick("DBGrid2", 1);
    EXPECT_EQ(column("DBGrid2", 1), "Хлеб|Яблоко");

    choose("mnuCalc");
    EXPECT_EQ(sql(working, "SELECT count(*) FROM Food4"), "0");
    EXPECT_EQ(column("DBGrid1"), "Пирог 'А'; 100%|Хлеб|Яблоко");
}

TEST_F(DishTest, BreadUnitsUseTheValueStoredLast) {
    start();
    openDishWindow();
    choose("mnuCalc");
    // The bread unit is changed in the main window and reaches the base when that window is left.
    // The same pot then gives 48 / 10 = 4.8.
    type("Text36", "10");
    openDishWindow();
    fillPot();
    click("cmdRecalc2");
    // The name box is empty, which draws a message but does not hold back the results.
    EXPECT_EQ(message(), "Введите название блюда");
    EXPECT_EQ(text("Text5"), "4,8");
}

TEST_F(DishTest, KnownNameOfTheViewBecomesANewDish) {
    start();
    openDishWindow();
    fillPot();
    type("Text6", "Хлеб");
    click("Option1");
    click("cmdRecalc2");
    EXPECT_EQ(message(), "Блюдо с таким названием уже есть в базе");
    // The new name goes into every row of the pot, not just into the name box.
    EXPECT_EQ(column("DBGrid2"), "Новое блюдо|Новое блюдо");
    EXPECT_TRUE(control<QRadioButton>("Option2").isChecked() && shown("cmdInput2"));

    // The same name is accepted once the chosen view does not list it, since only the names of the
    // view are compared.
    choose("mnuFood2");
    type("Text6", "Хлеб");
    click("cmdRecalc2");
    EXPECT_EQ(text("Text6"), "Хлеб");
}

// Storing has emptied the pot. Each of the four actions then draws its own message, in the order
// of the clicks, and the stored dish is untouched.
TEST_F(DishTest, EmptyPotAnswersWithAMessage) {
    cookAndStore("Пирог");
    click("Command1");
    click("cmdInput2");
    choose("mnuDel1");
    click("cmdRecalc2");
    EXPECT_THAT(messages(), ElementsAre("Виртуальная кастрюля пуста", "Виртуальная кастрюля пуста",
                                        "Нечего очищать. Таблица пустая",
                                        "Ваша виртуальная кастрюля пуста. Не из чего делать блюдо"));
    EXPECT_EQ(dishes(), "Пирог|8|4|48|63|0.8");
}

TEST_F(DishTest, RefusedCalculationEmptiesTheResults) {
    cookAndStore("Пирог");
    doubleClick("DBGrid4", 0);
    type("Text6", "Сухари");
    type("Text8", "0");
    click("cmdRecalc2");
    EXPECT_THAT(message(), HasSubstr("Конечное количество"));
    EXPECT_EQ(results(), "||||");

    type("Text8", "50");
    click("cmdRecalc2");
    // Bread was added without a weight, which counts as 0 and gives zeros; an emptied weight, as
    // below, is refused by the name of the product.
    EXPECT_EQ(results(), "0|0|0|0|0") << "the pot weighs nothing";
    editCell("DBGrid2", 0, 2, "");
    click("cmdRecalc2");
    EXPECT_THAT(message(), HasSubstr("«Хлеб»"));
    EXPECT_EQ(results(), "||||");
}

TEST_F(DishTest, StoresOnlyResultsThatBelongToThePot) {
    cookAndStore("Пирог");
    doubleClick("DBGrid4", 0);
    editCell("DBGrid2", 0, 2, "100");
    click("Command1");
    type("Text6", "Сухари");
    // The results are out of date in three ways: nothing calculated yet, another yield, another
    // component weight. Each is refused until the dish is calculated again, which the loop does
    // before the next change.
    const std::function<void()> changes[]{[] {}, [] { type("Text8", "50"); },
                                          [] { typeInCell("DBGrid2", 0, 2, "50"); }};
    for (const auto& change : changes) {
        change();
        click("cmdInput2");
        EXPECT_THAT(message(), HasSubstr("«Расчет блюда»"));
        click("cmdRecalc2");
    }

    type("Text6", "");
    click("cmdInput2");
    EXPECT_EQ(message(), "Введите название блюда");
    type("Text6", "Сухари");
    // A result may be corrected by hand, as long as it is a valid number: -1 is refused, while
    // 61,5 is stored in place of the calculated 60.
    type("Text3", "-1");
    click("cmdInput2");
    EXPECT_THAT(message(), HasSubstr("«Углеводов»"));
    type("Text3", "61,5");
    click("cmdInput2");
    EXPECT_EQ(dishes(), "Пирог|8|4|48|63|0.8; Сухари|10|5|61.5|70|0.5");
}

// Replacing swaps the two components stored with the dish for the new one, but leaves the rows put
// in from outside, even the one under the same name. The meal row keeps its 120 g and takes the
// new values: 500 g of apple hold 100 g of carbohydrates, so 250 g of yield give 40 per 100 g.
TEST_F(DishTest, ReplacementRenewsTheCompositionAndTheMeal) {
    cookAndStore("Пирог");
    choose("mnuCalc");
    eat(0, "120");
    eat(1, "30");
    sql(working, "INSERT INTO Food5 (Name1, Name, K) VALUES ('Суп', 'Вода', 1), ('Пирог', 'Чужое', 2)");
    openDishWindow();
    doubleClick("DBGrid4", 1);
    editCell("DBGrid2", 0, 2, "500");
    type("Text8", "250");
    replace("Пирог");

    EXPECT_EQ(dishes(), "Пирог|0|0|40|30|");
    EXPECT_EQ(compositions(), "Суп|Вода|1; Пирог|Чужое|2; Пирог|Яблоко|500");
    EXPECT_EQ(sql(working, "SELECT Name, K, WH, FAT, UG, KAL FROM Food2"),
              "Пирог|120|0|0|40|30; Хлеб|30|10|5|60|70");
}

TEST_F(DishTest, ReplacementNeverReachesOutsideTheView) {
    cookAndStore("Пирог");
    fillPot();
    choose("mnuFood1");
    replace("Пирог");
    EXPECT_THAT(message(), HasSubstr("не в показанном списке"));
    EXPECT_EQ(compositions(), "Пирог|Каша|200; Пирог|Яблоко|100");

    // Names are compared with regard to case, so this is no replacement but a second dish.
    replace("пирог");
    EXPECT_EQ(dishes(), "Пирог|8|4|48|63|0.8; пирог|8|4|48|63|0.8");
}

}  // namespace

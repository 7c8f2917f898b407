/*
 * Drives the main window through its named controls and checks both what it shows and what reaches
 * the bases. Each test calls start() before it touches a control, and rows that it needs in
 * advance go in with sql() before that. Fields are typed and shown with a decimal comma, while
 * sql() reads stored numbers back with a point, joining columns by a bar and rows by a semicolon.
 */
#include "support/program_test.h"

namespace {

using MainWindowTest = ProgramTest;

TEST_F(MainWindowTest, StartsOnTheFavouritesWithTheStoredSettings) {
    start();
    EXPECT_EQ(column("DBGrid1"), "Хлеб|Яблоко");
    EXPECT_EQ(text("Text4 Text5 Text36 Text6"), "1,5|1|12|");
    for (const char* name : {"Frame1", "Frame2", "Frame6", "Frame10", "Frame11", "Frame17", "Command3", "Command6"})
        EXPECT_FALSE(shown(name)) << name;
    // The window refuses to close in this way and stays usable, as the menu choice after it shows;
    // MenuExit is what ends the program in these tests.
    EXPECT_FALSE(window().close());
    choose("mnuAbout");
    EXPECT_THAT(message(), AllOf(HasSubstr("команда Велтранова"), HasSubstr("https://")));
}

TEST_F(MainWindowTest, ViewsSelectByFlagKindAndCategory) {
    sql(working,
        "INSERT INTO Food1 (Name, COD, F, C1) VALUES ('Блюдо', 1, 2, 4), ('Вода', 2, 1, NULL), ('Иное', 2, 3, 4)");
    start();
    // Names come back sorted, although Блюдо is stored after Хлеб. Of the new rows only Блюдо has
    // COD 1, so mnuFood6 lists it alone and mnuFood5 lists the rest. Блюдо and Иное both have C1
    // 4, yet mnu4 shows neither, so a matching category is not enough to admit a row.
    const std::pair<const char*, const char*> views[]{
        {"MnuFood2", "Вода|Иное|Каша"},
        {"mnuFood4", "Блюдо|Вода|Иное|Каша|Хлеб|Яблоко"},
        {"mnuFood6", "Блюдо"},
        {"mnuFood5", "Вода|Иное|Каша|Хлеб|Яблоко"},
        {"mnu4", "Хлеб"},
        {"mnu11", ""},
        {"mnuFood1", "Блюдо|Хлеб|Яблоко"},
    };
    for (const auto& [item, names] : views) {
        choose(item);
        EXPECT_EQ(column("DBGrid1"), names) << item;
    }
}

TEST_F(MainWindowTest, EveryWayOutStoresTheThreeSettings) {
    struct Way {
        const char* item;
        const char* window;
        const char* back;
    };
    const Way ways[]{{"mnuCalc2", "Form2", "mnuCalc"},
                     {"mnuPrintCalc", "Precalc", "mnuBack"},
                     {"mnuArhiv", "Arhiv1", "mnuBack"},
                     {"mnuGraf", "Graf", "mnuCalc"}};
    start();
    for (int n = 2; const Way& way : ways) {
        // A new value for each way out, 2,5 then 3,5 and so on, so that a value stored by the
        // previous way cannot pass for this one.
        const QString value = QString::number(n++);
        for (const char* box : {"Text4", "Text5", "Text36"})
            type(box, value + ",5");
        choose(way.item);
        messages();
        EXPECT_EQ(windowName(), way.window);
        EXPECT_EQ(sql(working, "SELECT K1, K2 FROM Food3"), QString("%1.5|%1.5").arg(value).toStdString());
        EXPECT_EQ(sql(report, "SELECT XE FROM XE"), value.toStdString() + ".5");
        choose(way.back);
        EXPECT_EQ(text("Text4 Text36"), QString("%1,5|%1,5").arg(value).toStdString());
    }
}

TEST_F(MainWindowTest, SettingThatIsNoNumberBarsOtherWindowsButNotTheExit) {
    start();
    // A point is no decimal sign under the comma locale, so this field is refused, while the empty
    // Text5 is accepted and stored as null.
    type("Text4", "2.5");
    type("Text5", "");
    type("Text36", "10");
    choose("mnuArhiv");
    EXPECT_THAT(message(), AllOf(HasSubstr("«K1»"), HasSubstr("«,»")));
    EXPECT_EQ(windowName(), "Form_Calc");

    // Differs from the 10 typed before the refused move, so the 11 found below must come from the
    // exit. The exit stores the two good fields and leaves the bad one at its old 1.5.
    type("Text36", "11");
    choose("MenuExit");
    EXPECT_THAT(message(), HasSubstr("«K1»"));
    EXPECT_TRUE(hasQuit());
    EXPECT_EQ(sql(working, "SELECT K1, typeof(K2) FROM Food3"), "1.5|null");
    EXPECT_EQ(sql(report, "SELECT XE FROM XE"), "11");
}

TEST_F(MainWindowTest, MealRowsAreTakenInRemovedAndCleared) {
    start();
    // The meal is still empty here, so this double click must remove nothing and raise no error.
    doubleClick("DBGrid2", 0);
    doubleClick("DBGrid1", 0);
    // The cell is left open on purpose: the double click that follows has to store the 150 before
    // it takes in the next product. A product taken in twice gets two rows, each starting at 0
    // grams.
    typeInCell("DBGrid2", 0, 1, "150");
    doubleClick("DBGrid1", 1);
    doubleClick("DBGrid1", 0);
    EXPECT_EQ(sql(working, "SELECT Name, K, D, KAL1, WH, FAT, UG, KAL FROM Food2"),
              "Хлеб|150|0|0|10|5|60|70; Яблоко|0|0|0|0|0|20|30; Хлеб|0|0|0|10|5|60|70");

    editCell("DBGrid1", 0, 1, "99");
    EXPECT_EQ(column("DBGrid1", 1), "10|0") << "the product grid is read-only after a take-in";

    doubleClick("DBGrid2", 1);
    start();
    EXPECT_EQ(column("DBGrid2", 1), "150|0");
    click("cmdClear");
    EXPECT_EQ(sql(working, "SELECT count(*) FROM Food2"), "0");
    click("cmdClear");
    EXPECT_EQ(message(), "Вы пытаетесь очистить пустую таблицу! Зачем ?");
}

TEST_F(MainWindowTest, PrintedMenuHoldsTheMealAndItsSummaryOnce) {
    sql(working, "UPDATE Food1 SET Name='Хлеб пшеничный из муки высшего сорта подовый сухой' WHERE Name='Хлеб'");
    start();
    eat(0, "150");
    click("cmdCalc");
    click("Command3");
    EXPECT_THAT(message(), HasSubstr("печати"));
    // 150 g of the bread hold 15 g of protein, 7.5 g of fat and 90 g of carbohydrate, and 90 / 12
    // gives the 7,5 units. The percentages are by weight: 90 of 112.5 g is 80.
    EXPECT_THAT(printedPages("DataReport6"),
                ElementsAre("Расчет набранного меню\n"
                            "Наименование Кол-во Доза Ккал ИТОГО\n"
                            "Хлеб пшеничный из муки высшего сорта подовый сухой 150 12,6 500\n"
                            "Медленная доза 4,7\nБыстрая доза 7,9\nОбщая доза 12,6\n"
                            "Количество ХЕ 7,5\nКоличество ккал 500\n"
                            "Количество белков 15\nКоличество жиров 8\nКоличество углеводов 90\n"
                            "Процент белков 13\nПроцент жиров 7\nПроцент углеводов 80\n"));

    click("cmdClear");
    // The summary prints the text of the field as it stands, even when it is not a number.
    type("Text6", "13 ед.");
    click("Command3");
    message();
    EXPECT_THAT(printedPages("DataReport6"),
                ElementsAre(AllOf(HasSubstr("Общая доза 13 ед.\n"), Not(HasSubstr("Хлеб")))));
    // Eleven summary lines and no product: the second printing replaced the rows of the first
    // instead of adding to them.
    EXPECT_EQ(sql(report, "SELECT count(*) FROM Menu1"), "11");
}

}  // namespace

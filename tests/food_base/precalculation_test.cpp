/*
 * Checks the table of insulin doses and bread units for portions of 10 to 100 g, first as a plain
 * calculation and then in its window and on the printed lists. A double click on a product
 * calculates its row from the coefficients of the main window and stores it in the report base.
 * The lists print the stored tables, so the tests compare pages with those rows.
 */
#include "food_base/precalculation.h"

#include "support/program_test.h"

namespace {

TEST(Precalculation, GivesDosesAndBreadUnitsWithHalvesToEven) {
    const Precalculation porridge = precalculate({10, 5, 50}, {2, 1, 12}).value();
    // The energy comes to 292.5 kcal and is rounded to the even 292, just as 128.5 becomes 128
    // below.
    EXPECT_EQ(porridge.kcalPer100g, 292);
    // For 100 g the carbohydrates need 50 / 12 * 2 = 8.33 units, and the 87.5 kcal of protein and
    // fat add 0.875 at one unit per 100 kcal: 9.2 together.
    EXPECT_THAT(porridge.units, ElementsAre(0.9, 1.8, 2.8, 3.7, 4.6, 5.5, 6.4, 7.4, 8.3, 9.2));
    // Both directions of a half occur here: 30 g give 1.25, rounded to 1.2, and 90 g give 3.75,
    // rounded to 3.8.
    EXPECT_THAT(porridge.breadUnits, ElementsAre(0.4, 0.8, 1.2, 1.7, 2.1, 2.5, 2.9, 3.3, 3.8, 4.2));

    const Precalculation meat = precalculate({20, 5, 0}, {1, 1, 10}).value();
    EXPECT_EQ(meat.kcalPer100g, 128);
    EXPECT_THAT(meat.units, ElementsAre(0.1, 0.3, 0.4, 0.5, 0.6, 0.8, 0.9, 1.0, 1.2, 1.3));
    EXPECT_THAT(meat.breadUnits, testing::Each(0));
}

using PrecalcTest = ProgramTest;

// A change of K1 from 2 to 1 lowers the dose of the new row from 9.2 to 5 and leaves the older row
// alone. Bread units do not depend on K1.
TEST_F(PrecalcTest, RowsKeepTheCoefficientsOfTheirTime) {
    start();
    for (const char* k1 : {"2", "1"}) {
        type("Text4", k1);
        choose("mnuPrintCalc");
        doubleClick("DBGrid1", 2);
        choose("mnuBack");
    }
    EXPECT_EQ(sql(report, "SELECT Name, WH1, FAT1, UG1, UG, IND, D10, D100, XE30, XE100 FROM Food1"),
              "Каша|10|5|50|292|70|0.9|9.2|1.2|4.2; Каша|10|5|50|292|70|0.5|5|1.2|4.2");

    choose("mnuPrintCalc");
    // A double click in the result table removes the row, so the dose for 100 g that remains is
    // the 5 of the second one.
    doubleClick("DBGrid2", 0);
    EXPECT_EQ(column("DBGrid2", 15), "5");
    choose("mnuClear");
    EXPECT_EQ(column("DBGrid2"), "");
    choose("mnuClear");
    EXPECT_EQ(message(), "Чего чистить !? И так все чисто!");
}

TEST_F(PrecalcTest, WholeBaseReplacesTheTableAndTellsWhatItLeftOut) {
    sql(working,
        "INSERT INTO Food1 (Name, WH1, FAT1, UG1, F) VALUES ('Пустой', 1, NULL, 1, 1), ('Минус', 1, 1, -1, 1),"
        "('Блюдо', 1, 1, 1, 2)");
    start();
    choose("mnuPrintCalc");
    doubleClick("DBGrid1", 4);
    EXPECT_THAT(message(), HasSubstr("«Минус»"));
    doubleClick("DBGrid1", 1);
    // Switches from single products to the whole base. The run replaces the table, so the apple
    // added before appears once, and the message counts two products left out and names the first.
    click("Option2");
    doubleClick("DBGrid1", 1);
    EXPECT_THAT(message(), AllOf(HasSubstr(": 2."), HasSubstr("«Пустой»")));
    EXPECT_EQ(column("DBGrid2"), "Хлеб|Яблоко|Каша|Блюдо");

    choose("mnuBack");
    type("Text5", "");
    choose("mnuPrintCalc");
    doubleClick("DBGrid1", 0);
    EXPECT_THAT(message(), HasSubstr("«K2»"));
    // Without K2 the run is refused before the old table is cleared, so its four rows remain.
    EXPECT_EQ(sql(report, "SELECT count(*) FROM Food1"), "4");
}

TEST_F(PrecalcTest, ListsShowTheirTablesAsTheyStand) {
    sql(archive, "INSERT INTO Food1 VALUES ('Мёд', 0.3, 0, 82.2, 61, 5, NULL)");
    start();
    type("Text4", "2");
    choose("mnuPrintCalc");
    const auto list = [this](const char* item, const char* preview) {
        choose(item);
        EXPECT_THAT(message(), HasSubstr("печати"));
        return printedPages(preview);
    };
    const std::string doseHeadings =
        "Предварительный расчет доз\nНаименование: Д-10 Д-20 Д-30 Д-40 Д-50 Д-60 Д-70 Д-80 Д-90 Д-100\n";
    // An empty table still prints its headings.
    EXPECT_THAT(list("mnuPrint3", "DataReport4"), ElementsAre(doseHeadings));
    doubleClick("DBGrid1", 2);
    EXPECT_THAT(list("mnuPrint3", "DataReport4"),
                ElementsAre(doseHeadings + "Каша 0,9 1,8 2,8 3,7 4,6 5,5 6,4 7,4 8,3 9,2\n"));
    EXPECT_THAT(list("mnuPrint4", "DataReport5"),
                ElementsAre("Расчет хлебных единиц\n"
                            "Наименование XE-10 XE-20 XE-30 XE-40 XE-50 XE-60 XE-70 XE-80 XE-90 XE100:\n"
                            "Каша 0,4 0,8 1,2 1,7 2,1 2,5 2,9 3,3 3,8 4,2\n"));
    EXPECT_THAT(
        list("mnuPrint2", "DataReport2"),
        ElementsAre(
            "Распечатка архивной базы продуктов\nНаименование Белки Жиры Углеводы ГИ\nМёд 0,3 0 82,2 61\n"));
}

TEST_F(PrecalcTest, WholeSuppliedBasePrintsEveryRowOnceUnderCaptions) {
    folder.write(working, Folder().bytes(working));
    // The English locale prints a decimal point, as the SQL text compared below has it.
    start(QLocale(QLocale::English));
    choose("mnuPrintCalc");
    choose("mnuPrint1");
    message();

    const std::vector<std::string> pages = printedPages("DataReport1");
    ASSERT_GT(pages.size(), 1U);
    std::string printed;
    for (const std::string& page : pages) {
        // The title stands on the first page only, the column headings on each. Cutting them off
        // leaves the bare rows, which must join up across pages with none lost or repeated.
        const std::string heading = (printed.empty() ? "Распечатка рабочей базы продуктов\n" : "") +
                                    std::string("Наименование Белки Жиры Углеводы ГИ\n");
        ASSERT_THAT(page, testing::StartsWith(heading));
        printed += page.substr(heading.size());
    }
    const QString stored = sql(working, "SELECT Name, WH1, FAT1, UG1, IND FROM Food1").c_str();
    EXPECT_EQ(printed, QString(stored).replace("; ", "\n").replace('|', ' ').toStdString() + '\n');
}

}  // namespace

/*
 * Drives the main window's panels for entering, correcting, flagging and deleting products. The
 * tests follow typed text into Food1 and check that a refused or interrupted edit neither loses it
 * nor gives it to another product. The later ones cover Food5, whose rows are tied to a dish by
 * name alone, so that deleting or renaming has to take namesakes into account.
 */
#include "support/program_test.h"

namespace {

class ProductTest : public ProgramTest {
protected:
    static void enter(const std::array<const char*, 5>& texts) {
        choose("mnuInput");
        for (size_t i = 0; const char* box : {"Text7", "Text8", "Text9", "Text10", "Text11"})
            type(box, texts.at(i++));
        click("cmdInput");
    }

    std::string newest() {
        return sql(working, "SELECT Name, WH1, FAT1, UG1, IND, F, COD, C1 FROM Food1 ORDER BY id DESC LIMIT 1");
    }

    // Takes one component per call; a second call with the same name makes a namesake that shares
    // the composition.
    void addDish(const std::string& name, const std::string& component) {
        sql(working, "INSERT INTO Food1 (Name, F, COD) VALUES ('" + name + "', 2, 1);" +
                         "INSERT INTO Food5 (Name1, Name) VALUES ('" + name + "', '" + component + "')");
    }

    std::string compositions() { return sql(working, "SELECT Name1, Name FROM Food5"); }
};

TEST_F(ProductTest, EntryStoresAnyNameAndFillsInWhatIsEmpty) {
    start();
    enter({"", "", "", "", ""});
    EXPECT_EQ(newest(), "???|0|0|0|50|1|1|11");
    EXPECT_FALSE(shown("Frame2"));

    choose("mnuInput");
    click("Option9");
    enter({"<b>\"Д'Арк\"; 5%", "1,5", "2", "3", "101"});
    // An index above 100 only draws a warning; the product is stored all the same.
    EXPECT_THAT(message(), HasSubstr("Вы ввели ГИ > 100"));
    EXPECT_EQ(newest(), "<b>\"Д'Арк\"; 5%|1.5|2|3|101|1|1|9");
    EXPECT_THAT(column("DBGrid1"), HasSubstr("Д'Арк"));
}

TEST_F(ProductTest, OnlyAnExactNameInTheViewIsADuplicate) {
    start();
    for (const char* name : {"хлеб", "Хлеб ", "Каша"})
        enter({name, "1", "1", "1", "100"});
    EXPECT_THAT(messages(), IsEmpty());
    enter({"Хлеб", "1", "1", "1", "100"});
    EXPECT_THAT(message(), HasSubstr("Такое название уже есть в базе"));
    EXPECT_EQ(newest(), "???|1|1|1|100|1|1|11");
}

TEST_F(ProductTest, RefusedEntryKeepsAllThatWasTyped) {
    // Without K4 there is nothing to put in place of an empty index, so the third case is refused
    // too.
    sql(working, "UPDATE Food3 SET K4=NULL");
    start();
    // The first case fails on the decimal point, since this locale expects a comma, and the second
    // on a negative amount.
    const std::pair<std::array<const char*, 5>, const char*> cases[]{
        {{"Хлеб", "1.5", "", "", "50"}, "«Б»"},
        {{"Хлеб", "", "", "-1", "50"}, "«У»"},
        {{"Хлеб", "", "", "", ""}, "неизвестным ГИ"},
    };
    for (const auto& [texts, named] : cases) {
        enter(texts);
        EXPECT_THAT(message(), HasSubstr(named));
        EXPECT_TRUE(shown("Frame2"));
        EXPECT_EQ(text("Text7"), "Хлеб");
    }
    EXPECT_EQ(sql(working, "SELECT count(*) FROM Food1"), "3");
}

TEST_F(ProductTest, CorrectionEmptiesTheMealAndSavesOnlyValidValues) {
    start();
    eat(1, "100");
    choose("mnuUpd");
    // Opening the correction already clears the meal, before anything is saved.
    EXPECT_EQ(sql(working, "SELECT count(*) FROM Food2"), "0");
    EXPECT_FALSE(grid("DBGrid1").isEnabled());

    type("Text12", "Антоновка");
    type("Text15", "-9");
    click("Command4");
    EXPECT_THAT(message(), HasSubstr("«Углеводы»"));
    EXPECT_EQ(text("Text12 Text15"), "Антоновка|-9");
    EXPECT_EQ(column("DBGrid1"), "Хлеб|Яблоко");

    type("Text15", "9,8");
    type("Text14", "");
    click("Command4");
    // The emptied fat box is stored as no value, not as 0.
    EXPECT_EQ(sql(working, "SELECT WH1, FAT1, UG1, IND, C1 FROM Food1 WHERE Name='Антоновка'"), "0||9.8||7");
    EXPECT_TRUE(grid("DBGrid1").isEnabled() && !shown("Frame1"));
}

// Text typed for one product must be saved to that product or dropped. The 7 is saved to the apple
// when the view changes, the 8 goes with the deleted product, and the 9 is typed with no product
// to take it.
TEST_F(ProductTest, TypedTextNeverPassesToAnotherProduct) {
    start();
    clickCell("DBGrid1", 1);
    choose("mnuUpd");
    type("Text13", "7");
    choose("mnuFood4");  // saves it, and moves to Каша
    type("Text13", "8");
    choose("mnuDelete");
    choose("mnu11");  // an empty view
    type("Text13", "9");
    click("Command4");
    // In an empty view these commands, and the flag button after them, have no row to work on. COD
    // is read below to show that nothing was flagged.
    for (const char* item : {"mnuUpd", "mnuDelete"})
        choose(item);
    click("Command2");
    choose("mnuFood4");
    EXPECT_EQ(sql(working, "SELECT Name, WH1, COD FROM Food1"), "Хлеб|10|1; Яблоко|7|1");
    EXPECT_TRUE(grid("DBGrid1").isEnabled() && !shown("Frame1"));
}

TEST_F(ProductTest, FlaggedProductStaysUntilTheViewIsReadAgain) {
    start();
    click("Command2");
    // Column 10 holds COD, by which the views choose. The bread now has 2 and belongs to the other
    // view, but stays listed until this one is read again.
    EXPECT_EQ(column("DBGrid1", 10), "2|1");
    choose("MnuFood2");
    click("Command1");
    choose("mnuFood1");
    EXPECT_EQ(column("DBGrid1"), "Каша|Яблоко");
}

TEST_F(ProductTest, SharedCompositionGoesWithTheLastDishOfItsName) {
    addDish("Борщ", "Хлеб");
    addDish("Суп", "Хлеб");
    addDish("Борщ", "Каша");
    start();
    choose("mnuDelete");
    // One Борщ is gone, but its namesake still needs the composition, so no row is removed yet.
    EXPECT_EQ(compositions(), "Борщ|Хлеб; Суп|Хлеб; Борщ|Каша");
    choose("mnuDelete");
    clickCell("DBGrid1", 1);
    choose("mnuDelete");
    EXPECT_EQ(column("DBGrid1"), "Суп|Яблоко");
    // The bread itself was deleted too; as a component of the other dish it stays listed.
    EXPECT_EQ(compositions(), "Суп|Хлеб");
}

// The same dish is renamed in turn in the main grid, by a change of case only, in the correction
// panel, in the window of the dose table and in the dish window. The composition must follow each
// time, or the last double click would load no component.
TEST_F(ProductTest, CompositionFollowsARenameInEveryWindow) {
    addDish("Борщ", "Хлеб");
    start();
    editWithF2("DBGrid1", 0, 0, "борщ");
    EXPECT_EQ(compositions(), "борщ|Хлеб");

    clickCell("DBGrid1", 1);
    choose("mnuUpd");
    choose("mnuFood6");
    type("Text12", "Щи");
    click("Command4");
    EXPECT_EQ(compositions(), "Щи|Хлеб");

    choose("mnuPrintCalc");
    editWithF2("DBGrid1", 3, 0, "Уха");
    choose("mnuBack");
    EXPECT_EQ(compositions(), "Уха|Хлеб");

    choose("mnuUpd");
    message();
    editWithF2("DBGrid4", 3, 0, "Суп");
    doubleClick("DBGrid4", 3);
    EXPECT_EQ(column("DBGrid2", 1), "Хлеб");
}

TEST_F(ProductTest, RenameNeitherRobsANamesakeNorMixesCompositions) {
    addDish("Борщ", "Хлеб");
    addDish("Борщ", "Каша");
    addDish("Суп", "Яблоко");
    start();
    // The other Борщ keeps the composition, so the renamed dish goes without one.
    editWithF2("DBGrid1", 0, 0, "Щи");
    // Борщ already has a composition, so that of Суп stays under its old name and is not mixed in.
    editWithF2("DBGrid1", 2, 0, "Борщ");
    EXPECT_EQ(compositions(), "Борщ|Хлеб; Борщ|Каша; Суп|Яблоко");
}

}  // namespace

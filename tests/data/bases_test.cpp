/*
 * Checks what the four supplied bases hold, how they are placed in a folder, and what shutting
 * down does to them. The shutdown tests leave free pages in a base and then ask whether these are
 * gone, which tells a compacted base from a skipped one. Most of them work the program through its
 * windows; one calls shutDown directly while other connections are still open.
 */
#include "data/bases.h"

#include "platform/failure.h"
#include "support/program_test.h"

namespace {

TEST(SuppliedBases, HoldTheFoodsAndNobodysCoefficients) {
    const Folder folder;
    // The sum counts the rows that pass every condition, so 323|323 means that no row fails. A row
    // whose condition comes out as null adds nothing and would show as a lower second number.
    EXPECT_EQ(folder.sql(working,
                         "SELECT count(*), sum(F=1 AND C1 BETWEEN 1 AND 11 AND COD IN (1, 2) AND IND > 0 AND"
                         " typeof(WH1 + FAT1) = 'real' AND typeof(UG1) = 'real') FROM Food1"),
              "323|323");
    EXPECT_EQ(folder.sql(working, "SELECT WH1, FAT1, UG1, IND FROM Food1 WHERE Name='Бекон сырой'"),
              "12.6|39.7|1.3|50");
    EXPECT_EQ(folder.sql(working, "SELECT K1, K2, K3, K4 FROM Food3"), "|||50");
    EXPECT_EQ(folder.sql(report, "SELECT XE FROM XE"), "12");
    EXPECT_EQ(folder.sql(physiology, "SELECT count(*), min(kal1) FROM fizo"), "22|3.1");
    EXPECT_EQ(folder.sql(physiology, "SELECT round(sum(novorapid), 2), round(sum(lantus), 2) FROM insulin1"),
              "1|1");
}

TEST(SuppliedBases, ArePlacedAllOrNoneAndNeverOverAFolder) {
    const Folder folder;
    QFile::remove(folder.file(physiology));
    // Three bases are already there, so the fourth is not added and the folder stays as it was.
    placeSuppliedBases(SUPPLIED_BASES_DIR, folder.path());
    EXPECT_EQ(folder.listing(), "Arhiv.mdb C3.2.mdb Report.mdb");

    const QTemporaryDir home;
    // The source now lacks the physiology base. The copy must fail as a whole, leaving neither the
    // target folder nor a part of the set.
    EXPECT_THROW(placeSuppliedBases(folder.path(), home.filePath("Veltranova")), StorageError);
    EXPECT_TRUE(QDir(home.path()).isEmpty());
}

class ShutdownTest : public ProgramTest {
protected:
    /// Leaves free pages in the base, which only compaction takes away.
    void bloat(const char* base) { sql(base, "CREATE TABLE t AS SELECT zeroblob(100000); DROP TABLE t"); }
    bool isCompact(const char* base) { return sql(base, "PRAGMA freelist_count") == "0"; }
};

TEST_F(ShutdownTest, CompactsAllFourAndKeepsEveryRowAndId) {
    // Deleting the rows around 'b' leaves a gap in the ids, so a compaction that renumbered rows
    // would change the contents compared below.
    sql(working, "INSERT INTO Food2 (Name) VALUES ('a'), ('b'), ('c'); DELETE FROM Food2 WHERE Name <> 'b'");
    for (const char* base : {working, report, archive, physiology})
        bloat(base);
    const std::string before = folder.contents();
    start();
    choose("mnuPrintCalc");
    choose("mnuPrint2");
    message();
    choose("mnuBack");
    choose("mnuGraf");
    choose("mnuExit");

    EXPECT_TRUE(hasQuit());
    EXPECT_EQ(folder.listing(), fourBases);
    EXPECT_EQ(folder.contents(), before);
    for (const char* base : {working, report, archive, physiology})
        EXPECT_TRUE(isCompact(base)) << base;
}

// Three bases each have their own reason to be skipped: working is open in a second connection,
// report has Report1.mdb beside it, and archive is locked by a writer. Only physiology is free to
// be compacted.
TEST_F(ShutdownTest, SkipsABaseThatIsInUseOrHasAPartner) {
    for (const char* base : {working, report, archive, physiology})
        bloat(base);
    Database secondCopy(folder.file(working));
    secondCopy.query("SELECT * FROM Food3");
    folder.write("Report1.mdb", "left over");
    Outsider writer(folder.file(archive));
    // BEGIN IMMEDIATE takes the write lock at once, without any change having to be made.
    writer.sql("BEGIN IMMEDIATE");

    Bases(folder.path()).shutDown();
    writer.sql("COMMIT");
    // The update goes through the connection opened before the shutdown. Reading 3 back from the
    // file proves that the file was not exchanged underneath it.
    secondCopy.execute("UPDATE Food3 SET K3=3");

    EXPECT_EQ(sql(working, "SELECT K3 FROM Food3"), "3");
    EXPECT_EQ(folder.bytes("Report1.mdb"), "left over");
    EXPECT_FALSE(isCompact(working) || isCompact(report) || isCompact(archive));
    EXPECT_TRUE(isCompact(physiology));
}

TEST_F(ShutdownTest, UnusableBaseDrawsOneMessageAndIsLeftUntouched) {
    const QByteArray sound = folder.bytes(working);
    // In order: no file, an empty file, bytes that are no database, a sound start with the second
    // 4096 bytes overwritten, a table gone, and the row of coefficients gone.
    const std::function<void()> faults[]{
        [&] { QFile::remove(folder.file(working)); },
        [&] { folder.write(working, {}); },
        [&] { folder.write(working, QByteArray(5000, 'x')); },
        [&] { folder.write(working, QByteArray(sound).replace(4096, 4096, QByteArray(4096, '\xff'))); },
        [&] { sql(working, "DROP TABLE Food2"); },
        [&] { sql(working, "DELETE FROM Food3"); },
    };
    for (const auto& fault : faults) {
        // The sound base is put back first, since the faults would otherwise pile up.
        folder.write(working, sound);
        fault();
        const std::string listing = folder.listing();
        const QByteArray faulty = folder.bytes(working);
        start();
        EXPECT_THAT(message(), HasSubstr("C3.2.mdb"));
        EXPECT_EQ(text("Text36"), "12");
        choose("MenuExit");
        EXPECT_TRUE(hasQuit());
        EXPECT_EQ(folder.listing(), listing);
        EXPECT_EQ(folder.bytes(working), faulty);
    }
}

// The exclusive lock keeps the program from reading the coefficients at the start. Leaving the
// main window afterwards must not save the unread boxes over the stored 1.5 and 1.
TEST_F(ShutdownTest, CoefficientsThatCouldNotBeReadAreNotWiped) {
    Outsider other(folder.file(working));
    other.sql("BEGIN EXCLUSIVE");
    start();
    EXPECT_THAT(message(), AllOf(HasSubstr("C3.2.mdb"), HasSubstr("занят")));
    other.sql("COMMIT");
    choose("mnuGraf");
    choose("mnuCalc");
    EXPECT_EQ(sql(working, "SELECT K1, K2 FROM Food3"), "1.5|1");

    type("Text4", "2");
    choose("mnuGraf");
    choose("mnuCalc");
    choose("MenuExit");
    EXPECT_EQ(sql(working, "SELECT K1, K2, K4 FROM Food3"), "2|1|50");
}

}  // namespace

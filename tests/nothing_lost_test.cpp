/*
 * Proves that a job on the bases happens wholly or not at all, whether the program is killed, the
 * disk fills up or a base cannot be written. Jobs are repeated with the fault moved one disk call
 * further each time, until one runs through without meeting it. After a fault the contents of the
 * folder must equal the state before the job or, after a kill, possibly the finished state.
 * Restarts and open grids are checked as well, since the screen must agree with what is stored.
 */
#include <map>
#include <set>

#include "support/disk_faults.h"
#include "support/program_test.h"

namespace {

class NothingLostTest : public ProgramTest {
protected:
    NothingLostTest() {
        // Пирог exists as a product, as a dish with an old composition and as a row of the meal,
        // so storing a dish of that name has something to replace in several tables.
        sql(working,
            "INSERT INTO Food1 (Name, WH1, FAT1, UG1, IND, COD, F) VALUES ('Пирог', 1, 1, 1, 1, 1, 2);"
            "INSERT INTO Food5 (Name1, Name, K) VALUES ('Пирог', 'Старое', 1);"
            "INSERT INTO Food2 (Name, K, WH, FAT, UG, KAL) VALUES ('Пирог', 100, 1, 1, 1, 1);"
            "INSERT INTO Food4 (Name, K, WH, FAT, UG, IE) VALUES ('Каша', 200, 10, 5, 50, 70), ('Яблоко', 100, 0, 0, 20, 30)");
    }

    void prepareReplacement() {
        openDishWindow();
        type("Text8", "250");
        type("Text6", "Черновик");
        click("cmdRecalc2");
        // The name changes after the recalculation and now matches the stored dish, which turns
        // the coming save into a replacement.
        type("Text6", "Пирог");
        click("Option1");
    }

    /// Kills the program before each call by which `action` changes the disk. At the next start the bases must hold
    /// what they held before the action, or all that it makes of them.
    void killAtEveryStep(const Handler& prepare, const Handler& action) {
        // Taken before the first start, so a test must put its own data in the bases before it
        // calls this method.
        std::map<QString, QByteArray> files;
        for (const char* base : {working, report, archive, physiology})
            files[base] = folder.bytes(base);
        const auto setUp = [&] {
            stop();
            // Removes everything and not just the bases: a journal left by a killed run would
            // otherwise be applied to the restored files.
            for (const QString& name : QDir(folder.path()).entryList(QDir::Files))
                QFile::remove(folder.file(name));
            for (const auto& [name, bytes] : files)
                folder.write(name, bytes);
            start();
            prepare();
            window();  // settles it: a forked child lacks the threads that Qt paints with
        };
        setUp();
        const std::string before = folder.contents();
        // One undisturbed run supplies the finished state to compare with. If it changed nothing,
        // the comparisons below could not tell the two outcomes apart, hence the assertion.
        action();
        const std::string after = folder.contents();
        ASSERT_NE(before, after);

        std::set<bool> outcomes;
        for (int call = 1; !HasFailure(); ++call) {
            SCOPED_TRACE(call);
            setUp();
            // False means that the action ended before reaching this call, so every step has been
            // tried.
            if (!killedAtDiskCall(call, action))
                break;
            // The restart is part of the test: it has to recover the bases without a word to the
            // user before they are compared.
            start();
            EXPECT_THAT(messages(), IsEmpty());
            const std::string found = folder.contents();
            EXPECT_TRUE(found == before || found == after);
            outcomes.insert(found == after);
        }
        EXPECT_EQ(outcomes.size(), 2U) << "some kills must come before the commit and some after it";
    }

    /// The cells of every grid of the window.
    static std::string screen() {
        std::string cells;
        for (const QTableView* view : window().findChildren<QTableView*>()) {
            for (int i = 0; i < view->model()->columnCount(); ++i)
                cells += column(view->objectName().toUtf8(), i);
        }
        return cells;
    }
};

TEST_F(NothingLostTest, KillInShutdown) {
    killAtEveryStep([] { type("Text4", "2"); }, [] { choose("MenuExit"); });
}

TEST_F(NothingLostTest, KillInDishReplacement) {
    // Calls the button's own click() instead of the mouse helper, because this action runs in the
    // forked child.
    killAtEveryStep([this] { prepareReplacement(); }, [] { control<QAbstractButton>("cmdInput2").click(); });
}

TEST_F(NothingLostTest, KillInBulkCopy) {
    // Replaces the working base, including the rows added by the constructor, with the one a plain
    // Folder holds.
    folder.write(working, Folder().bytes(working));
    killAtEveryStep([] { choose("mnuArhiv"); }, [] { choose("mnuFull_BD_Copy"); });
}

TEST_F(NothingLostTest, DiskFillsAtEachWriteOfAJob) {
    const std::pair<Handler, Handler> jobs[]{
        {[this] { prepareReplacement(); }, [] { click("cmdInput2"); }},
        {[] {}, [] { click("cmdCalc"); }},
        {[] { choose("mnuArhiv"); }, [] { choose("mnuFull_BD_Copy"); }},
        {[] { choose("mnuPrintCalc"), click("Option2"); }, [] { doubleClick("DBGrid1", 0); }},
        {[] { choose("mnuGraf"), type("Text16", "4"); }, [] { click("Command1"); }},
    };
    for (const auto& [prepare, job] : jobs) {
        start();
        prepare();
        const std::string stored = folder.contents();
        const std::string shownBefore = screen();
        int write = 1;
        for (; !HasFailure(); ++write) {
            {
                // The fault lasts only for this block. The job is then tried again in the same
                // window, so a failure must also leave the prepared input fit for another attempt.
                const FullDisk full(write);
                job();
                if (!FullDisk::wasHit())
                    break;
            }
            EXPECT_THAT(message(), HasSubstr("На диске нет места"));
            EXPECT_TRUE(folder.contents() == stored) << windowName() << write;
            EXPECT_EQ(screen(), shownBefore);
        }
        // A count still at 1 would mean that no write was ever hit and nothing was tested.
        EXPECT_GT(write, 1);
        EXPECT_TRUE(folder.contents() != stored) << "the job is done once there is room";
    }
}

TEST_F(NothingLostTest, ExitOnAFullDiskKeepsTheBases) {
    const std::string stored = folder.contents();
    start();
    type("Text4", "2");
    {
        const FullDisk full(1);
        choose("MenuExit");
    }
    EXPECT_THAT(message(), HasSubstr("C3.2.mdb"));
    EXPECT_TRUE(hasQuit());
    // No journal may stay behind next to the four bases, even though the store failed.
    EXPECT_EQ(folder.listing(), fourBases);
    EXPECT_TRUE(folder.contents() == stored);
}

TEST_F(NothingLostTest, UnwritableBaseIsReportedAndEveryWindowCanBeLeft) {
    const auto tryToWrite = [this](const char* reason) {
        const QByteArray stored = folder.bytes(working);
        start();
        editCell("DBGrid2", 0, 1, "5");
        EXPECT_EQ(column("DBGrid2", 1), "100");
        type("Text6", "9");
        click("cmdCalc");
        EXPECT_EQ(text("Text6"), "");
        // One message for the refused cell and one for the calculation, which also empties the 9
        // typed into the dose.
        EXPECT_THAT(messages(), AllOf(testing::SizeIs(2), testing::Each(HasSubstr(reason))));

        openDishWindow();
        choose("mnuCalc");
        EXPECT_THAT(message(), HasSubstr(reason));
        choose("MenuExit");
        EXPECT_TRUE(hasQuit());
        EXPECT_EQ(folder.bytes(working), stored);
    };
    {
        Outsider writer(folder.file(working));
        writer.sql("BEGIN IMMEDIATE");
        tryToWrite("занят");
    }
    // File permissions do not stop root; a newer write version in the header makes the file read-only for anyone.
    folder.write(working, folder.bytes(working).replace(18, 1, "\x03"));
    tryToWrite("только для чтения");
}

}  // namespace

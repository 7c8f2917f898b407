// Measures the program's jobs through its real controls, each in turn with its floor, and reports the ratio of
// their medians beside the ratio aimed at. The bases lie in TMPDIR, whose disk decides what a durable commit costs.

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QAction>
#include <QApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>

#include "application.h"

namespace {

using Measure = std::function<double()>;

double now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double milliseconds(const Handler& work) {
    const double start = now();
    work();
    return (now() - start) * 1000;
}

// The samples come by value, so sorting leaves the caller's order alone. Of 21 samples it returns
// the one at index 10, the true middle. There must be at least one.
double median(std::vector<double> samples) {
    std::ranges::sort(samples);
    return samples[samples.size() / 2];
}

void compare(benchmark::State& state, const Measure& work, const Measure& floor, double atMost) {
    std::vector<double> works;
    std::vector<double> floors;
    while (state.KeepRunning()) {
        // Work and floor alternate within each iteration, so that a slow spell of the disk or the
        // machine falls on both alike.
        works.push_back(work());
        floors.push_back(floor());
    }
    state.counters["work"] = median(works);
    state.counters["floor"] = median(floors);
    state.counters["ratio"] = median(works) / median(floors);
    state.counters["at_most"] = atMost;
}

/// A bare connection, as durable as the program's.
class Engine {
public:
    explicit Engine(const QString& path) {
        // Without SQLITE_OPEN_CREATE a missing base is not made anew. Both the collation and the
        // synchronous setting belong to one connection in SQLite, so each Engine sets its own.
        sqlite3_open_v2(path.toUtf8(), &connection_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
        installRussianCollation(connection_);
        run("PRAGMA synchronous = EXTRA");
    }
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine() { sqlite3_close(connection_); }

    /// Steps through `sql` so many times, and returns the number of rows it gave. Its parameters get numbers that
    /// differ each time, for the engine does not write what has not changed; one called :name gets a product's
    /// name.
    int run(const QString& sql, int times = 1) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(connection_, sql.toUtf8(), -1, &statement, nullptr);
        const int name = sqlite3_bind_parameter_index(statement, ":name");
        const int row = sqlite3_bind_parameter_index(statement, ":row");
        int rows = 0;
        for (int time = 1; time <= times; ++time) {
            // Every parameter gets a number first: :row the pass, from 1 to `times`, and the rest
            // the next serial number, brought into 0.0 to 99.6 (serial 998 gives 0.1). The serial
            // goes on across calls, so 20 rows of seven numbers use up 140 and the next commit
            // starts from 141.
            for (int i = sqlite3_bind_parameter_count(statement); i > 0; --i)
                sqlite3_bind_double(statement, i, i == row ? time : ++serial_ % 997 / 10.0);
            if (name != 0)
                sqlite3_bind_text(statement, name, "Говядина постная сырая 1234", -1, SQLITE_STATIC);
            int code = SQLITE_OK;
            while ((code = sqlite3_step(statement)) == SQLITE_ROW)
                ++rows;
            if (code != SQLITE_DONE)
                qFatal("%s in %s", sqlite3_errmsg(connection_), qUtf8Printable(sql));
            sqlite3_reset(statement);
        }
        sqlite3_finalize(statement);
        return rows;
    }

    // One transaction holds all the statements, so the floor pays for a single durable commit
    // however many rows it writes.
    void commit(const std::vector<std::pair<QString, int>>& statements) {
        run("BEGIN IMMEDIATE");
        for (const auto& [sql, times] : statements)
            run(sql, times);
        run("COMMIT");
    }

private:
    sqlite3* connection_ = nullptr;
    int serial_ = 0;
};

// The folder bears the name that basesFolder() adds to the data location, so a program started
// with XDG_DATA_HOME set to `home` finds the bases here. It must not exist beforehand, or
// placeSuppliedBases would copy nothing.
QString placeBases(const QTemporaryDir& home) {
    QString folder = home.filePath("Veltranova");
    placeSuppliedBases(SUPPLIED_BASES_DIR, folder);
    return folder;
}

/// The program on so many products, made from the supplied ones in no order of name, with a meal of 20 rows.
class Program {
public:
    explicit Program(int productCount) : productCount_(productCount) {
        // The temporary table keeps the supplied products while Food1 is refilled. Since 89 and
        // 323 have no common factor, :row * 89 % 323 + 1 reaches each rowid from 1 to 323 once in
        // 323 passes: 90, 179, 268, 34 and so on. Parameters are bound as doubles, hence the CAST,
        // which makes the suffix 1 and not 1.0.
        working_.commit({
            {"CREATE TEMP TABLE foods AS SELECT * FROM Food1", 1},
            {"DELETE FROM Food1", 1},
            {"INSERT INTO Food1 (Name, WH1, FAT1, UG1, IND, COD, F, C1) SELECT Name || ' ' || CAST(:row AS INTEGER),"
             " WH1, FAT1, UG1, IND, COD, F, C1 FROM foods WHERE rowid = :row * 89 % 323 + 1",
             productCount},
            {"INSERT INTO Food2 (Name, K, WH, FAT, UG, KAL) SELECT Name, 50, WH1, FAT1, UG1, IND FROM foods LIMIT 20",
             1},
            {"UPDATE Food3 SET K1=1.5, K2=1", 1},
        });
        // Taken before the window is shown, for tenfoldBase keeps two programs in one process and
        // the other's window must not be adopted.
        const QWidgetList others = QApplication::topLevelWidgets();
        application_.showMainWindow();
        adoptNewWindow(others);
    }

    double view() {
        return timed([this] { control<QAction>("mnuFood4").trigger(); });
    }
    double viewFloor() {
        return milliseconds([this] { working_.run("SELECT*FROM Food1 ORDER BY Name"); });
    }

    double meal() {
        control<QLineEdit>("Text4").setText(QString::number(++round_));
        return timed([this] { control<QAbstractButton>("cmdCalc").click(); });
    }
    double mealFloor() {
        const QString update = "UPDATE Food2 SET WH2=?, FAT2=?, UG2=?, F=?, C1=?, D=?, KAL1=? WHERE id=:row";
        return milliseconds([&] { working_.commit({{update, 20}}); });
    }

    double profile() {
        // No step here leads back to the main window. On later rounds open() therefore looks for
        // the item in the window adopted the first time, and does nothing if it is not there.
        open("mnuGraf");
        ++round_;
        for (int row = 1; row <= 15; ++row) {
            control<QLineEdit>(QString("Text%1").arg(row)).setText(QString::number(row * 2));
            control<QLineEdit>(QString("Text%1").arg(row + 15)).setText(QString::number(round_));
        }
        return timed([this] { control<QAbstractButton>("Command1").click(); });
    }
    double profileFloor() {
        const QString halfHours =
            "UPDATE insulin2 SET " + fields("Fizo.mdb", "insulin2", "=?").join(',') + " WHERE id=:row";
        const QString summary = "UPDATE insulin3 SET " + fields("Fizo.mdb", "insulin3", "=?").join(',');
        return milliseconds([&] { physiology_.commit({{halfHours, 97}, {summary, 1}}); });
    }

    double precalculation() {
        open("mnuPrintCalc");
        control<QAbstractButton>("Option2").click();
        auto& grid = control<QTableView>("DBGrid1");
        const double taken = timed([&grid] { emit grid.doubleClicked(grid.model()->index(0, 0)); });
        // The count comes after the clock has stopped and before mnuClear is triggered, since it
        // needs the rows that the job wrote.
        expectAllProducts(report_);
        control<QAction>("mnuClear").trigger();
        return taken;
    }
    double precalculationFloor() { return insertFloor(report_, "Report.mdb"); }

    double bulkCopy() {
        open("mnuArhiv");
        const double taken = timed([this] { control<QAction>("mnuFull_BD_Copy").trigger(); });
        expectAllProducts(archive_);
        control<QAbstractButton>("Command4").click();
        return taken;
    }
    double bulkCopyFloor() { return insertFloor(archive_, "Arhiv.mdb"); }

private:
    template <typename Control>
    Control& control(const QString& name) {
        return *window_->findChild<Control*>(name);
    }

    // Compares the visible top-level windows with those that stood before the action. Hidden
    // windows are in `others` too, so one that is merely shown again is not adopted, and if
    // nothing new appears window_ stays as it was.
    void adoptNewWindow(const QWidgetList& others) {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget->isVisible() && !others.contains(widget))
                window_ = widget;
        }
    }

    void open(const char* menuItem) {
        if (auto* item = window_->findChild<QAction*>(menuItem)) {
            const QWidgetList others = QApplication::topLevelWidgets();
            item->trigger();
            adoptNewWindow(others);
        }
    }

    /// Repainting is done before, and left for after.
    static double timed(const Handler& job) {
        QApplication::processEvents();
        return milliseconds(job);
    }

    /// The fields that a job writes, quoted, each followed by `suffix`.
    QStringList fields(const char* base, const QString& table, const char* suffix = "") {
        QStringList names;
        const char* sql = "SELECT name FROM pragma_table_info(?) WHERE name NOT IN ('id', 'time', 'Name')";
        for (const Row& field : Database(folder_.filePath(base)).query(sql, {table}).rows)
            names.append('"' + field.text("name") + '"' + suffix);
        return names;
    }

    double insertFloor(Engine& engine, const char* base) {
        const QStringList names = fields(base, "Food1");
        const QString insert = "INSERT INTO Food1 (Name," + names.join(',') + ") VALUES (:name" +
                               QString(",?").repeated(names.size()) + ')';
        const double taken = milliseconds([&] {
            engine.commit({{insert, productCount_}});
            engine.run("SELECT * FROM Food1");
        });
        // Empties the table outside the timing, so that the next round starts without these rows.
        engine.run("DELETE FROM Food1");
        return taken;
    }

    void expectAllProducts(Engine& engine) const {
        // A job that was refused would return quickly and pass for a fast one, so a wrong count
        // ends the whole run.
        if (engine.run("SELECT id FROM Food1") != productCount_)
            qFatal("the job did not write every product");
    }

    int productCount_;
    int round_ = 0;
    // Members are made in this order and destroyed in reverse: the bases must be placed in the
    // temporary folder before anything opens them, and the application and the connections go
    // before the folder is removed.
    QTemporaryDir home_;
    QDir folder_{placeBases(home_)};
    Engine working_{folder_.filePath("C3.2.mdb")};
    Engine report_{folder_.filePath("Report.mdb")};
    Engine archive_{folder_.filePath("Arhiv.mdb")};
    Engine physiology_{folder_.filePath("Fizo.mdb")};
    Application application_{folder_.path(), QLocale(QLocale::Russian), {}};
    QWidget* window_ = nullptr;
};

using Job = double (Program::*)();

void againstFloor(benchmark::State& state, Job job, Job floor, double atMost) {
    Program program(10000);
    compare(state, std::bind_front(job, &program), std::bind_front(floor, &program), atMost);
}

void tenfoldBase(benchmark::State& state, Job job) {
    // The small base takes the place of the floor. Over ten times the rows, linear work gives a
    // ratio near 10, a sort about 13 and quadratic work near 100, so 15 leaves room for sorting
    // and none for the last.
    Program large(10000);
    Program small(1000);
    compare(state, std::bind_front(job, &large), std::bind_front(job, &small), 15);
}

struct FirstPaint {
    double milliseconds;
    double peakMegabytes;
};

FirstPaint firstPaint(const QString& program, const QTemporaryDir& home) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LD_PRELOAD", FIRST_PAINT);
    environment.insert("XDG_DATA_HOME", home.path());
    QProcess process;
    process.setProcessEnvironment(environment);
    // The preloaded library prints its own steady_clock time. On Linux that clock is common to all
    // processes, so the start taken here can be subtracted from it.
    const double start = now();
    process.start(program, {});
    process.waitForFinished();
    const QByteArrayList report = process.readAllStandardOutput().split(' ');
    if (report.size() != 2)
        qFatal("%s painted nothing", qUtf8Printable(program));
    // VmHWM is given in kB: 204800 becomes 200 MB.
    return {(report[0].toDouble() - start) * 1000, report[1].toDouble() / 1024};
}

void startUp(benchmark::State& state, double FirstPaint::*figure) {
    const QTemporaryDir home;
    placeBases(home);
    compare(
        state, [&] { return firstPaint(PROGRAM, home).*figure; },
        [&] { return firstPaint(BARE_WINDOW, home).*figure; }, 1.5);
}

template <typename Function, typename... Arguments>
void add(const char* name, Function function, Arguments... arguments) {
    // With 21 iterations compare() has an odd number of samples. The millisecond unit applies to
    // the benchmark's own time columns, not to the counters, which hold megabytes for the memory
    // entry.
    benchmark::RegisterBenchmark(name, function, arguments...)->Iterations(21)->Unit(benchmark::kMillisecond);
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    const QApplication qt(argc, argv);
    applyApplicationLook();

    add("first paint, ms", startUp, &FirstPaint::milliseconds);
    add("peak memory, MB", startUp, &FirstPaint::peakMegabytes);
    add("view of all products, ms", againstFloor, &Program::view, &Program::viewFloor, 2);
    add("meal, ms", againstFloor, &Program::meal, &Program::mealFloor, 3);
    add("profile, ms", againstFloor, &Program::profile, &Program::profileFloor, 3);
    add("pre-calculation, ms", againstFloor, &Program::precalculation, &Program::precalculationFloor, 3);
    add("bulk copy, ms", againstFloor, &Program::bulkCopy, &Program::bulkCopyFloor, 3);
    add("view, 10000 to 1000", tenfoldBase, &Program::view);
    add("meal, 10000 to 1000", tenfoldBase, &Program::meal);
    add("profile, 10000 to 1000", tenfoldBase, &Program::profile);
    add("pre-calculation, 10000 to 1000", tenfoldBase, &Program::precalculation);
    add("bulk copy, 10000 to 1000", tenfoldBase, &Program::bulkCopy);
    benchmark::RunSpecifiedBenchmarks();
}

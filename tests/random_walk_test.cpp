/*
 * Drives the program with random clicks, texts and menu items, and checks that it survives and
 * keeps its data numeric. Each step picks a usable control of the visible window, and its effect
 * is checked on the screen right away. The bases are checked once, at the end, after they have
 * gone through several restarts with whatever the walk stored. The choices come from one generator
 * seeded by the test parameter, so a failing walk can be repeated by its seed.
 */
#include <QAction>
#include <QMenu>
#include <QRegularExpression>
#include <QTest>
#include <random>
#include <set>

#include "support/program_test.h"

namespace {

/// Uses whatever is on the screen, in any order and with any text.
class RandomWalkTest : public ProgramTest, public testing::WithParamInterface<unsigned> {
protected:
    // The bound is a divisor and must be above zero, which is why anyUsable() tests for an empty
    // list first.
    int below(qsizetype bound) { return static_cast<int>(random_() % bound); }

    template <typename Control>
    Control* anyUsable() {
        QList<Control*> usable = window().findChildren<Control*>();
        usable.removeIf([](const Control* control) {
            // Controls without a name are left out because click() and the grid helpers find their
            // target by name.
            return !control->isVisible() || !control->isEnabled() || control->objectName().isEmpty();
        });
        return usable.isEmpty() ? nullptr : usable[below(usable.size())];
    }

    QString anyText() {
        const QStringList numbers{"1", "2,5", "12", "30", "48", "170"};
        const QStringList junk{"",
                               " ",
                               "0",
                               "-1",
                               ",",
                               "1.5",
                               "1e3",
                               "1,2,3",
                               "ж",
                               "Хлеб",
                               "'; DROP TABLE Food1; --",
                               "<b>%1&",
                               QString(37, '9'),
                               QString(300, '9'),
                               "0," + QString(300, '0') + '1'};
        // One text in three is junk. The 300 nines are still a finite double, but their square is
        // not, and the tiny fraction becomes zero when squared.
        const QStringList& texts = below(3) == 0 ? junk : numbers;
        return texts[below(texts.size())];
    }

    void step() {
        // Of ten kinds, one is a menu item, and buttons, boxes and grids have three each. A step
        // does nothing when the window has no usable control of its kind.
        const int kind = below(10);
        if (kind == 0) {
            QList<QAction*> items = window().findChildren<QAction*>();
            items.removeIf([](const QAction* item) {
                // Submenus do nothing by themselves, and an Exit item would end the walk early.
                return item->menu() || item->objectName().isEmpty() || item->objectName().endsWith("Exit");
            });
            // Half of the time an item of the menu bar itself, where the ways between the windows are.
            if (below(2) == 0)
                items.removeIf([](const QAction* item) { return qobject_cast<QMenu*>(item->parent()); });
            items[below(items.size())]->trigger();
        } else if (kind <= 3) {
            if (auto* button = anyUsable<QAbstractButton>())
                click(button->objectName());
        } else if (kind <= 6) {
            if (auto* box = anyUsable<QLineEdit>()) {
                box->setFocus();
                box->setText(anyText());
            }
        } else if (auto* view = anyUsable<QTableView>()) {
            useGrid(*view);
        }
    }

    void useGrid(QTableView& view) {
        const QByteArray name = view.objectName().toUtf8();
        // The row may be one past the end in a short grid; the click then lands in the middle of
        // the viewport.
        const int row = below(std::min(view.model()->rowCount(), 10) + 1);
        const int column = below(std::min(view.model()->columnCount(), 5));
        // A hidden column has no cell to type into, so the row is double-clicked instead.
        if (below(2) == 0 || view.isColumnHidden(column)) {
            doubleClick(name, row);
            return;
        }
        typeInCell(name, row, column, anyText().left(40));
        const Qt::Key endings[]{Qt::Key_Return, Qt::Key_Tab, Qt::Key_Down, Qt::Key_Escape, Qt::Key_Delete};
        press(endings[below(std::ssize(endings))]);
    }

    static void expectOnlyFiniteNumbersOnScreen() {
        // The word boundaries let longer words that contain these letters pass. A widget without a
        // text property gives an empty string.
        static const QRegularExpression notFinite("\\b(nan|inf)\\b", QRegularExpression::CaseInsensitiveOption);
        for (const QWidget* widget : window().findChildren<QWidget*>())
            EXPECT_FALSE(widget->property("text").toString().contains(notFinite))
                << widget->objectName().toStdString();
    }

    void expectOnlyNumbersInNumericFields() {
        for (const char* base : {working, report, archive, physiology}) {
            // SQLite keeps text that is no number even in a REAL or INTEGER column, so the types
            // must be checked value by value. This query writes one SELECT for each such column,
            // and sql() joins them with semicolons into a script that can be run as it is. The
            // literal 9e999 overflows to infinity, so the comparison finds infinite values.
            const std::string checks = sql(base, R"(
                SELECT printf('SELECT %Q, "%w" FROM "%w" WHERE typeof("%w") = ''text'' OR abs("%w") = 9e999',
                              t.name, c.name, t.name, c.name, c.name)
                FROM sqlite_schema t, pragma_table_info(t.name) c WHERE c.type IN ('REAL', 'INTEGER'))");
            EXPECT_EQ(sql(base, checks), "");
        }
    }

private:
    std::mt19937 random_{GetParam()};
};

TEST_P(RandomWalkTest, NeverCrashesOrStoresJunk) {
    start();
    std::set<std::string> visited;
    for (const char* wayIn : {"mnuImt", "mnuKalor", "mnuCalc2", "mnuPrintCalc", "mnuArhiv", "mnuGraf"}) {
        for (int round = 0; round < 8; ++round) {
            // The walk may have left the main window in an earlier round; it then goes on from
            // where it is.
            if (windowName() == "Form_Calc") {
                // Sound settings let the walk get past the first checks.
                for (const char* setting : {"Text4", "Text5", "Text36", "Text28", "Text29"})
                    control<QLineEdit>(setting).setText("12");
                choose(wayIn);
            }
            for (int i = 0; i < 50 && !HasFailure(); ++i) {
                visited.insert(windowName());  // which fails unless exactly one window is visible
                step();
                // messages() also handles pending events, so half of the steps follow the last one
                // without that pause.
                if (below(2) == 0)
                    messages();
                expectOnlyFiniteNumbersOnScreen();
            }
            window().grab();  // paints everything
        }
        messages();
        // The new start reads the same folder, with all that the walk has stored there.
        start();
    }
    // A set is sorted, so the names are in alphabetical order. Each seed must reach all five
    // windows.
    EXPECT_THAT(visited, ElementsAre("Arhiv1", "Form2", "Form_Calc", "Graf", "Precalc"));
    choose("MenuExit");
    EXPECT_TRUE(hasQuit());
    // Called for the integrity check inside it; the text itself is not needed.
    folder.contents();
    expectOnlyNumbersInNumericFields();
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomWalkTest, testing::Values(1, 2, 3));

}  // namespace

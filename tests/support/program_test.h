#pragma once

#include <QApplication>
#include <QTableView>
#include <memory>

#include "application.h"
#include "support/folder.h"

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// Drives the whole program, on bases of its own, through the controls of its visible window.
/// Messages are closed at once and kept; one that the test has not asked for fails it.
class ProgramTest : public testing::Test, private QObject {
protected:
    /// The bases hold K1 1.5 and K2 1, and these ready products alone, stored in this order:
    ///   Хлеб   10  5 60  index 70  favourite  category 4
    ///   Яблоко  0  0 20  index 30  favourite  category 7
    ///   Каша   10  5 50  index 70  other      category 6
    ProgramTest();
    void TearDown() override;

    /// Starts the program, or starts it again.
    void start(const QLocale& regional = QLocale(QLocale::Russian));
    void stop() { program_.reset(); }
    bool hasQuit() const { return quit_; }

    /// The one visible window of the five.
    static Form& window();
    static std::string windowName() { return window().objectName().toStdString(); }
    template <typename Control = QWidget>
    static Control& control(const QString& name) {
        auto* found = window().findChild<Control*>(name);
        if (!found)
            throw std::runtime_error("no control " + name.toStdString());
        return *found;
    }
    static bool shown(const char* name) { return control(name).isVisible(); }
    static std::string focused();
    /// The texts of the controls whose names stand between blanks in `names`, as "a|b".
    static std::string text(const QString& names);

    static void choose(const QString& menuItem);
    static void click(const QString& button);
    /// Replaces the box's text key by key.
    static void type(const char* box, const QString& text);

    static QTableView& grid(const char* name) { return control<QTableView>(name); }
    /// The column's cells as "a|b".
    static std::string column(const char* name, int column = 0);
    static void clickCell(const char* name, int row, int column = 0);
    static void doubleClick(const char* name, int row);
    /// Leaves the text in the cell's editor.
    static void typeInCell(const char* name, int row, int column, const QString& text);
    static void editCell(const char* name, int row, int column, const QString& text);
    /// Opens the cell's editor with F2, and replaces its text.
    static void editWithF2(const char* name, int row, int column, const QString& text);
    static void press(Qt::Key key);
    /// Types into whatever has the focus.
    static void sendText(const QString& text);

    /// The messages shown since the last call.
    std::vector<std::string> messages();
    /// The one message shown since the last call.
    std::string message();

    /// Puts a product of the current view into the meal with so many grams.
    static void eat(int productRow, const QString& grams);
    /// Opens the dish window and closes its warning.
    void openDishWindow();
    /// The text of the open preview `name`, printed to a PDF through its print dialog: a string for each page,
    /// with single blanks between the cells of a line.
    std::vector<std::string> printedPages(const char* name);

    std::string sql(const char* base, const std::string& statements) const { return folder.sql(base, statements); }

    Folder folder;

private:
    bool eventFilter(QObject* watched, QEvent* event) override;

    std::unique_ptr<Application> program_;
    std::vector<std::string> messages_;
    bool quit_ = false;
};

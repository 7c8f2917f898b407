/*
 * Plays the user: finds controls by name in the one visible window and sends them mouse and key
 * events. An event filter on the application sees each message box as it opens, keeps its text and
 * closes it, so that no test waits for a person. It also turns a print dialog into a PDF file that
 * printedPages() reads back. Queued work such as these closings runs when events are processed,
 * which press() and messages() do.
 */
#include "support/program_test.h"

#include <QAction>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QTest>

namespace {

QPoint cellCentre(QTableView& grid, int row, int column) {
    const QModelIndex index = grid.model()->index(row, column);
    // A cell outside the view must be scrolled in before its rectangle can be clicked. A row past
    // the end has no index, and the middle of the viewport is used.
    grid.scrollTo(index);
    return index.isValid() ? grid.visualRect(index).center() : grid.viewport()->rect().center();
}

QWidget* topLevel(const QString& name) {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == name && widget->isVisible())
            return widget;
    }
    throw std::runtime_error("no window " + name.toStdString());
}

/// Without a window manager, nobody gives the focus back to a window after a message.
void activate(QWidget& window) {
    if (!window.isActiveWindow()) {
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }
}

}  // namespace

ProgramTest::ProgramTest() {
    sql(working,
        "DELETE FROM Food1; UPDATE Food3 SET K1=1.5, K2=1;"
        "INSERT INTO Food1 (Name, WH1, FAT1, UG1, IND, COD, F, C1) VALUES"
        "('Хлеб', 10, 5, 60, 70, 1, 1, 4), ('Яблоко', 0, 0, 20, 30, 1, 1, 7), ('Каша', 10, 5, 50, 70, 2, 1, 6)");
    // On the application object the filter sees the events of all widgets, also of boxes that do
    // not exist yet.
    qApp->installEventFilter(this);
}

void ProgramTest::TearDown() {
    EXPECT_THAT(messages(), IsEmpty());
}

bool ProgramTest::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Show)
        return false;
    if (auto* box = qobject_cast<QMessageBox*>(watched)) {
        messages_.push_back(box->text().toStdString());
        // Queued, because the box is only just being shown; it is closed once the event loop runs.
        QMetaObject::invokeMethod(box, &QDialog::accept, Qt::QueuedConnection);
    }
    if (auto* dialog = qobject_cast<QPrintDialog*>(watched)) {
        dialog->printer()->setOutputFileName(folder.file("../printed.pdf"));
        QMetaObject::invokeMethod(
            dialog, [dialog] { dialog->done(QDialog::Accepted); }, Qt::QueuedConnection);
    }
    return false;
}

void ProgramTest::start(const QLocale& regional) {
    // The old program must be gone before the new one opens the same folder.
    stop();
    quit_ = false;
    // The exit callback only sets a flag, so the test process itself goes on.
    program_ = std::make_unique<Application>(folder.path(), regional, [this] { quit_ = true; });
    program_->showMainWindow();
}

Form& ProgramTest::window() {
    std::vector<Form*> visible;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* form = dynamic_cast<Form*>(widget); form && form->isVisible())
            visible.push_back(form);
    }
    // Throws rather than returning some window, since a hidden or doubled window would make later
    // steps act on the wrong one.
    if (visible.size() != 1)
        throw std::runtime_error(std::to_string(visible.size()) + " windows are visible");
    activate(*visible.front());
    return *visible.front();
}

std::string ProgramTest::focused() {
    return window().focusWidget()->objectName().toStdString();
}

std::string ProgramTest::text(const QString& names) {
    QStringList texts;
    for (const QString& name : names.split(' '))
        texts.append(control(name).property("text").toString());
    return texts.join('|').toStdString();
}

void ProgramTest::choose(const QString& menuItem) {
    control<QAction>(menuItem).trigger();
}

void ProgramTest::click(const QString& button) {
    QWidget& target = control<QAbstractButton>(button);
    EXPECT_TRUE(target.isVisible()) << button.toStdString();
    // The focus moves first, so that the box edited before is left, as with a real click.
    target.setFocus(Qt::MouseFocusReason);
    // Clicks near the left edge, where a radio button or check box has its mark; the middle of a
    // wide one may lie outside its clickable part.
    QTest::mouseClick(&target, Qt::LeftButton, {}, {8, target.height() / 2});
}

void ProgramTest::type(const char* box, const QString& text) {
    auto& target = control<QLineEdit>(box);
    EXPECT_TRUE(target.isVisible() && target.isEnabled()) << box;
    target.setFocus(Qt::MouseFocusReason);
    target.clear();
    for (const QChar character : text) {
        // A key may bring up a message that takes the activation away, and without an active
        // window there is no focus to type into.
        activate(*target.window());
        sendText(character);
    }
}

std::string ProgramTest::column(const char* name, int column) {
    const QAbstractItemModel& model = *grid(name).model();
    QStringList cells;
    for (int row = 0; row < model.rowCount(); ++row)
        cells.append(model.index(row, column).data().toString());
    return cells.join('|').toStdString();
}

void ProgramTest::clickCell(const char* name, int row, int column) {
    QTableView& target = grid(name);
    EXPECT_TRUE(target.isVisible()) << name;
    target.setFocus(Qt::MouseFocusReason);
    QTest::mouseClick(target.viewport(), Qt::LeftButton, {}, cellCentre(target, row, column));
}

void ProgramTest::doubleClick(const char* name, int row) {
    QTableView& target = grid(name);
    // Takes the column at 20 pixels from the left of the view, which is a visible one even if the
    // first columns are hidden.
    const int column = target.columnAt(20);
    clickCell(name, row, column);
    QTest::mouseDClick(target.viewport(), Qt::LeftButton, {}, cellCentre(target, row, column));
}

void ProgramTest::typeInCell(const char* name, int row, int column, const QString& text) {
    clickCell(name, row, column);
    // An empty text sends no key that could open the editor, so F2 opens it and Backspace clears
    // it.
    if (text.isEmpty()) {
        press(Qt::Key_F2);
        press(Qt::Key_Backspace);
    }
    sendText(text);
}

void ProgramTest::editCell(const char* name, int row, int column, const QString& text) {
    typeInCell(name, row, column, text);
    press(Qt::Key_Return);
}

void ProgramTest::editWithF2(const char* name, int row, int column, const QString& text) {
    clickCell(name, row, column);
    press(Qt::Key_F2);
    sendText(text);
    press(Qt::Key_Return);
}

void ProgramTest::sendText(const QString& text) {
    for (const QChar character : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, character);
        // The focus is asked for at each character, because the first one opens the cell's editor
        // and moves the focus there.
        QApplication::sendEvent(QApplication::focusWidget(), &press);
    }
}

void ProgramTest::press(Qt::Key key) {
    QTest::keyClick(window().focusWidget(), key);
    QApplication::processEvents();
}

std::vector<std::string> ProgramTest::messages() {
    // Lets the queued closings run before the list is handed over and emptied.
    QApplication::processEvents();
    return std::exchange(messages_, {});
}

std::string ProgramTest::message() {
    const std::vector<std::string> shown = messages();
    EXPECT_THAT(shown, testing::SizeIs(1));
    // The expectation above does not stop the test, so an empty list must not be read.
    return shown.empty() ? "" : shown.front();
}

void ProgramTest::eat(int productRow, const QString& grams) {
    doubleClick("DBGrid1", productRow);
    // The chosen product is expected in the last row, with its grams in column 1.
    editCell("DBGrid2", grid("DBGrid2").model()->rowCount() - 1, 1, grams);
}

void ProgramTest::openDishWindow() {
    choose("mnuCalc2");
    EXPECT_THAT(message(), HasSubstr("Будьте внимателны с наименованием блюда"));
}

std::vector<std::string> ProgramTest::printedPages(const char* name) {
    const QString pdf = folder.file("../printed.pdf");
    // Without this, a print that failed could pass with the pages of an earlier one.
    QFile::remove(pdf);
    // The preview is looked up among the top-level windows, as window() accepts only a Form. The
    // trigger opens the print dialog, which the event filter answers.
    topLevel(name)->findChild<QAction*>("print")->trigger();

    QProcess reader;
    reader.start("pdftotext", {"-layout", pdf, "-"});
    EXPECT_TRUE(reader.waitForFinished() && reader.exitCode() == 0);
    std::vector<std::string> pages;
    // pdftotext ends each page with a form feed, so the empty part after the last one is skipped.
    for (const QString& page : QString(reader.readAllStandardOutput()).split('\f', Qt::SkipEmptyParts)) {
        std::string& lines = pages.emplace_back();
        for (const QString& line : page.split('\n', Qt::SkipEmptyParts))
            lines += line.simplified().toStdString() + '\n';
    }
    return pages;
}

#pragma once

#include <QMainWindow>
#include <QTimer>

#include "platform/panel.h"

/// The menu bar or one of its submenus.
class Menu {
public:
    Menu(Form& form, QWidget& widget) : form_(form), widget_(widget) {}

    void item(const QString& name, const QString& caption, Handler handler) const;
    Menu submenu(const QString& name, const QString& caption) const;

private:
    Form& form_;
    QWidget& widget_;
};

/// Shows the program's one kind of message: modal, plain text, a single OK button.
/// A message that interrupts typing passes the further characters on to `typedInto`, so that none is lost.
void showMessage(QWidget* parent, const QString& text, QLineEdit* typedInto = nullptr);

/// While it lives, the second click of a double-click is dropped if the first has gone to another control.
/// A panel or menu that closes at the first click would otherwise pass the second to the row or button beneath.
class DoubleClickGuard : public QObject {
public:
    DoubleClickGuard();

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QObject> pressed_;
    std::optional<QPointF> pressedAt_;
};

/// Shows the wait cursor while it lives.
class WaitCursor {
public:
    WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
    ~WaitCursor();
};

struct FormLayout {
    QString name;
    QString caption;
    int widthTwips;
    int heightTwips;
    Look look;
    /// A sizable tool window, kept off the taskbar.
    bool tool = false;
};

/// A window that is left only through its menu. It connects controls to their handlers and shows their failures.
class Form : public QMainWindow {
public:
    Form(const FormLayout& layout, const QLocale& regional);
    ~Form() override;

    const Numbers& numbers() const { return numbers_; }

    /// Shows the window and runs its showing steps.
    void present();
    void message(const QString& text) { showMessage(this, text); }

    /// Runs the handler of a button, menu item or double-click, after storing what a cell's editor still holds.
    /// If that was refused the handler is cancelled, and the result is false.
    bool act(const Handler& handler);
    /// Runs a handler and shows the failure that stops it, if any.
    void react(const Handler& handler);
    /// Runs a grid's write and returns whether it succeeded. A refusal is shown when the user's gesture is over,
    /// and cancels the action that the gesture was for.
    bool storeEdit(const Handler& write);

    /// A data source that lives as long as the window.
    DataSource& dataSource(const QString& name, Database& database, const std::string& table,
                           DataSource::Kind kind = DataSource::Kind::List);

protected:
    Panel& client() { return *client_; }
    Menu menus();

    virtual void showingSteps() = 0;

    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void report(const Failure& failure);
    bool showRefusal();
    /// Only such a control may have the focus: nobody should type into what an overlay panel covers.
    bool isInSight(const QWidget* control) const;

    Numbers numbers_;
    Panel* client_;
    std::optional<Failure> refusal_;
    QTimer refusalTimer_;
};

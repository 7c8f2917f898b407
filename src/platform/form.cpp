/*
 * Builds windows and menus and runs the handlers behind them. act() first has the grids store
 * their open editors and, unless something was refused, passes the handler to react(), which shows
 * a thrown Failure as a modal message. A grid writes through storeEdit(), which parks a failure in
 * refusal_; act(), the timer or a key press then shows it through showRefusal(). The rest keeps
 * the focus on controls that can be seen and drops stray second clicks.
 */
#include "platform/form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLayout>
#include <QMenuBar>
#include <QMessageBox>
#include <QStyleHints>

void Menu::item(const QString& name, const QString& caption, Handler handler) const {
    QAction* action = widget_.addAction(caption);
    action->setObjectName(name);
    // Captures the form's address, not this: a Menu is handed out by value and may be gone when
    // the action is triggered.
    QObject::connect(action, &QAction::triggered, &form_,
                     [form = &form_, handler = std::move(handler)] { form->act(handler); });
}

Menu Menu::submenu(const QString& name, const QString& caption) const {
    auto* menu = new QMenu(caption, &widget_);
    menu->setObjectName(name);
    menu->menuAction()->setObjectName(name);
    widget_.addAction(menu->menuAction());
    return {form_, *menu};
}

namespace {

class MessageDialog : public QMessageBox {
public:
    MessageDialog(QWidget* parent, const QString& text, QLineEdit* typedInto)
        : QMessageBox(NoIcon, "VELTRANOVA", text, Ok, parent), typedInto_(typedInto) {
        setTextFormat(Qt::PlainText);
    }

protected:
    // Enter and Escape carry control characters, which are not printable, so they are not diverted
    // to typedInto_.
    void keyPressEvent(QKeyEvent* event) override {
        if (typedInto_ && !event->text().isEmpty() && event->text().at(0).isPrint())
            typedInto_->insert(event->text());
        else
            QMessageBox::keyPressEvent(event);
    }

private:
    QLineEdit* typedInto_;
};

}  // namespace

void showMessage(QWidget* parent, const QString& text, QLineEdit* typedInto) {
    MessageDialog(parent, text, typedInto).exec();
}

DoubleClickGuard::DoubleClickGuard() {
    qApp->installEventFilter(this);
}

bool DoubleClickGuard::eventFilter(QObject* watched, QEvent* event) {
    const bool isPress = event->type() == QEvent::MouseButtonPress;
    if (!watched->isWidgetType() || (!isPress && event->type() != QEvent::MouseButtonDblClick))
        return false;
    const QPointF position = static_cast<QMouseEvent*>(event)->globalPosition();
    if (isPress) {
        pressed_ = watched;
        pressedAt_ = position;
        return false;
    }
    // The Manhattan length adds both axes, so the limit is doubled: at a distance of 5, clicks 5
    // apart each way measure 10 and the second is still dropped.
    const int reach = 2 * QApplication::styleHints()->mouseDoubleClickDistance();
    return watched != pressed_ && pressedAt_ && (position - *pressedAt_).manhattanLength() <= reach;
}

WaitCursor::WaitCursor() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

WaitCursor::~WaitCursor() {
    QApplication::restoreOverrideCursor();
}

Form::Form(const FormLayout& layout, const QLocale& regional)
    : QMainWindow(nullptr, (layout.tool ? Qt::Tool : Qt::Window) | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      numbers_(regional),
      client_(new Panel(*this, layout.look)) {
    setObjectName(layout.name);
    setWindowTitle(layout.caption);
    menuBar()->setNativeMenuBar(false);
    setCentralWidget(client_);
    client_->setMinimumSize(toPixels(layout.widthTwips), toPixels(layout.heightTwips));
    if (!layout.tool)
        this->layout()->setSizeConstraint(QLayout::SetFixedSize);

    refusalTimer_.setSingleShot(true);
    connect(&refusalTimer_, &QTimer::timeout, this, [this] {
        if (QApplication::mouseButtons() || QApplication::activePopupWidget() || QApplication::activeModalWidget())
            refusalTimer_.start(QApplication::doubleClickInterval());
        else
            showRefusal();
    });
}

Form::~Form() {
    // The controls refer to this form, so they go while it is still whole, and with no editor left to store itself.
    for (QAbstractItemView* grid : findChildren<QAbstractItemView*>())
        grid->reset();
    hide();
    delete client_;
}

Menu Form::menus() {
    return {*this, *menuBar()};
}

DataSource& Form::dataSource(const QString& name, Database& database, const std::string& table,
                             DataSource::Kind kind) {
    auto* source = new DataSource(database, table, kind, this);
    source->setObjectName(name);
    return *source;
}

void Form::present() {
    client_->setFocus();  // a stray key must not land in a product's name
    show();
    activateWindow();
    react([this] { showingSteps(); });
}

bool Form::act(const Handler& handler) {
    // The cast is unchecked, so any QTableView placed under client_ has to be a Grid.
    for (QTableView* view : client_->findChildren<QTableView*>())
        static_cast<Grid*>(view)->finishEditing();
    if (showRefusal())
        return false;
    // A failure here is reported, yet the result stays true: false means only that the handler was
    // not run.
    react(handler);
    if (client_->isAncestorOf(focusWidget()) && !isInSight(focusWidget()))
        client_->setFocus();
    return true;
}

void Form::react(const Handler& handler) {
    if (const std::optional<Failure> failure = attempt(handler))
        report(*failure);
}

bool Form::storeEdit(const Handler& write) {
    std::optional<Failure> failure = attempt(write);
    if (!failure)
        return true;
    refusal_ = std::move(failure);
    if (QApplication::mouseButtons()) {
        // Pressing a mouse button ends the edit before it is known what the click or double-click is for.
        refusalTimer_.start(QApplication::doubleClickInterval());
        qApp->installEventFilter(this);
    } else {
        // A zero delay lets the current event finish before the modal message opens. When act()
        // caused the write, it shows the refusal itself and the timer later finds refusal_ empty.
        refusalTimer_.start(0);
    }
    return false;
}

bool Form::eventFilter(QObject* watched, QEvent* event) {
    // A waiting refusal comes before the next number is typed, not in the middle of it.
    return event->type() == QEvent::KeyPress && watched->isWidgetType() && !QApplication::activePopupWidget() &&
           showRefusal();
}

bool Form::showRefusal() {
    qApp->removeEventFilter(this);
    // refusal_ is emptied before the message opens, so that whatever runs in the message's event
    // loop does not find the same refusal again.
    const std::optional<Failure> refusal = std::exchange(refusal_, std::nullopt);
    if (refusal)
        report(*refusal);
    return refusal.has_value();
}

void Form::report(const Failure& failure) {
    message(failure.message());
    // Looked up only after the message has closed: culprit() is null if the control has been
    // destroyed, and a hidden one gets no focus.
    if (auto* culprit = qobject_cast<QWidget*>(failure.culprit()); culprit && culprit->isVisible())
        culprit->setFocus();
}

// close() and the window system's requests are ignored alike, so a handler must take the window
// away by hiding or destroying it.
void Form::closeEvent(QCloseEvent* event) {
    event->ignore();
}

// Tests one point, the centre. For a grid childAt() finds its viewport, so an ancestor of what is
// on top counts too.
bool Form::isInSight(const QWidget* control) const {
    const QWidget* onTop = childAt(control->mapTo(this, control->rect().center()));
    return control->isEnabled() && control->isAncestorOf(onTop);
}

bool Form::focusNextPrevChild(bool next) {
    QWidget* const start = focusWidget();
    // Qt also comes here when the focused control is hidden or disabled. No other has been chosen then.
    if (!start || !start->isVisible() || !start->isEnabled()) {
        client_->setFocus();
        return true;
    }
    // The chain is a ring through the whole window, so the search ends on coming back to start.
    QWidget* candidate = start;
    while ((candidate = next ? candidate->nextInFocusChain() : candidate->previousInFocusChain()) != start) {
        if (client_->isAncestorOf(candidate) && (candidate->focusPolicy() & Qt::TabFocus) &&
            !candidate->focusProxy() && isInSight(candidate)) {
            candidate->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return false;
}

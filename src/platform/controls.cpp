/*
 * Controls that shrink their text to fit and pass user input to a Form. Labels and boxes fit their
 * text when shown and at each new text, while a button fits its caption at every painting. A bound
 * box trades values with a DataSource: load() shows the stored value, isChanged() compares the
 * text with it, and typedValue() hands back what was typed. An option notes the earlier choice
 * before the check moves, and restores it when its handler is cancelled.
 */
#include "platform/controls.h"

#include <QKeyEvent>
#include <QStyleOptionButton>
#include <QStylePainter>

#include "platform/form.h"
#include "platform/look.h"

namespace {

/// Fits a widget's text into `room`, always starting from the font that the widget had at its first fitting.
void fitText(QWidget& widget, std::optional<QFont>& fullFont, const QString& text, QSize room, int flags) {
    if (!widget.isVisible())
        return;
    // Fitting from an already reduced font would never let a shorter text grow back.
    if (!fullFont)
        fullFont = widget.font();
    widget.setFont(fitted(*fullFont, text, room, flags));
}

}  // namespace

Label::Label(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setIndent(0);
}

void Label::setText(const QString& text) {
    QLabel::setText(text);
    fit();
}

void Label::showEvent(QShowEvent* event) {
    QLabel::showEvent(event);
    fit();
}

void Label::fit() {
    fitText(*this, fullFont_, text(), contentsRect().size(), Qt::TextWordWrap);
}

Box::Box(Form& form, const QString& title, QWidget* parent) : QLineEdit(parent), form_(form) {
    setAccessibleName(title);
    connect(this, &QLineEdit::textChanged, this, &Box::fit);
}

std::optional<double> Box::optionalNumber(Range range) const {
    return form_.numbers().read(text(), range);
}

double Box::number(Range range, const QString& advice) {
    return form_.numbers().require(text(), range, QString("Поле «%1»").arg(accessibleName()), advice, this);
}

void Box::bind(DataSource& source, const std::string& field, Range range) {
    // These are set first because source.bind() calls load() at once, and the change of text may
    // run handlers.
    source_ = &source;
    field_ = field;
    range_ = range;
    source.bind(*this, field);
}

void Box::onChange(Handler handler) {
    connect(this, &QLineEdit::textChanged, this, [this, handler = std::move(handler)] { form_.react(handler); });
}

Value Box::typedValue() {
    // Empty text passes even for a numeric field, so that it can be cleared. Other text needs a
    // bound box: source_ is null before bind().
    if (isEmpty() || source_->holdsText(field_))
        return text();
    return number(range_);
}

void Box::load(const Value& value) {
    const QString stored = form_.numbers().text(value);
    if (text() != stored)
        setText(stored);
    // Read back from the widget, which may have altered the text, say by a maximum length;
    // otherwise an untouched box would count as changed.
    loadedText_ = text();
}

void Box::showEvent(QShowEvent* event) {
    QLineEdit::showEvent(event);
    fit();
}

void Box::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    const Qt::FocusReason reason = event->reason();
    // After a switch of window, a popup or a menu the focus returns here, so the box has not been
    // left.
    const bool comesBack =
        reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason || reason == Qt::MenuBarFocusReason;
    if (onLeave_ && !comesBack && isVisible())
        form_.react(onLeave_);
}

void Box::fit() {
    constexpr QSize frameAndCursor(8, 2);
    fitText(*this, fullFont_, text(), size() - frameAndCursor, Qt::TextSingleLine);
}

void Button::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);

    // QPushButton cannot wrap its caption.
    const QRect room = rect().adjusted(3, 1, -3, -1);
    // Only the painter gets the reduced font, so font() stays full size for the next painting. A
    // button of 100 by 40 leaves the caption 94 by 38.
    painter.setFont(fitted(font(), text(), room.size(), Qt::TextWordWrap));
    painter.drawItemText(room, Qt::AlignCenter | Qt::TextWordWrap, palette(), isEnabled(), text(),
                         QPalette::ButtonText);
}

Option::Option(Form& form, const QString& caption, Handler handler, QWidget* parent)
    : QRadioButton(caption, parent) {
    setBackgroundRole(QPalette::Window);
    if (!handler)
        return;
    // Unlike toggled, clicked is not emitted by setChecked(), so putting the earlier choice back
    // runs no handler.
    connect(this, &QRadioButton::clicked, this, [this, &form, handler = std::move(handler)] {
        if (form.act(handler))
            return;
        // The click was cancelled, so the results on view still belong to the earlier choice.
        if (chosenBeforeClick_)
            chosenBeforeClick_->setChecked(true);
        else
            unchoose();
    });
}

void Option::unchoose() {
    // Qt refuses to uncheck the chosen button of an exclusive group, so the exclusion is lifted
    // meanwhile.
    setAutoExclusive(false);
    setChecked(false);
    setAutoExclusive(true);
}

Option* Option::chosenSibling() const {
    for (QRadioButton* option : parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly)) {
        // The cast requires that every radio button placed directly in the parent is an Option.
        if (option->isChecked())
            return static_cast<Option*>(option);
    }
    return nullptr;
}

void Option::nextCheckState() {
    // Must precede the base call, which moves the check.
    chosenBeforeClick_ = chosenSibling();
    QRadioButton::nextCheckState();
}

void Option::keyPressEvent(QKeyEvent* event) {
    // An arrow key moves the choice without a click, which would leave the old results under the new choice.
    Option* before = chosenSibling();
    QRadioButton::keyPressEvent(event);
    if (Option* after = chosenSibling(); after && after != before) {
        // The newly chosen option emits the signal, so that its own handler runs, with `before` as
        // the choice to return to.
        after->chosenBeforeClick_ = before;
        emit after->clicked(true);
    }
}

void Option::showEvent(QShowEvent* event) {
    QRadioButton::showEvent(event);
    QStyleOptionButton option;
    initStyleOption(&option);
    setFont(fitted(font(), text(), style()->subElementRect(QStyle::SE_RadioButtonContents, &option, this).size()));
}

#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "platform/data_source.h"
#include "platform/numbers.h"

class Form;

// The controls that a Panel makes. Each sets its text smaller rather than cut it off.

class Label : public QLabel {
public:
    explicit Label(QWidget* parent);

    /// Plain text, wrapped.
    void setText(const QString& text);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void fit();

    std::optional<QFont> fullFont_;
};

class Box : public QLineEdit, public BoundBox {
public:
    /// `title` is what messages and screen readers call the box.
    Box(Form& form, const QString& title, QWidget* parent);

    bool isEmpty() const { return text().isEmpty(); }
    std::optional<double> optionalNumber(Range range = Range::Any) const;
    /// The number typed, or BadInput that names the box and leads the focus to it.
    /// `advice` goes into the message.
    double number(Range range = Range::Any, const QString& advice = {});

    /// Shows `field` of the current row. A numeric field takes only numbers in `range`, or nothing.
    void bind(DataSource& source, const std::string& field, Range range = Range::Any);
    /// Runs `handler` at each change of the text.
    void onChange(Handler handler);
    /// Runs `handler` when the focus moves from the box to another control of the window.
    void onLeave(Handler handler) { onLeave_ = std::move(handler); }

    bool isChanged() const override { return text() != loadedText_; }
    Value typedValue() override;
    void load(const Value& value) override;

protected:
    void showEvent(QShowEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void fit();

    Form& form_;
    std::optional<QFont> fullFont_;
    const DataSource* source_ = nullptr;
    std::string field_;
    Range range_ = Range::Any;
    QString loadedText_;
    Handler onLeave_;
};

class Button : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent* event) override;
};

/// The options of one panel exclude each other.
class Option : public QRadioButton {
public:
    /// `handler` may be empty.
    Option(Form& form, const QString& caption, Handler handler, QWidget* parent);

    /// Leaves the group with no option chosen, if this one was.
    void unchoose();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void nextCheckState() override;

private:
    Option* chosenSibling() const;

    Option* chosenBeforeClick_ = nullptr;
};

#pragma once

#include <QList>
#include <QString>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// What a field holds: nothing, a number or a text. An empty text is nothing.
class Value {
public:
    Value() = default;
    Value(double number) : number_(number + 0.0) {}  // adding 0 turns -0 into 0
    Value(std::optional<double> number) : Value(number ? Value(*number) : Value()) {}
    Value(QString text) : text_(std::move(text)) {}

    bool isEmpty() const { return !number_ && text_.isEmpty(); }
    std::optional<double> number() const { return number_; }
    /// Empty unless the value is a text.
    const QString& text() const { return text_; }

    bool operator==(const Value&) const = default;

private:
    std::optional<double> number_;
    QString text_;
};

struct Field {
    std::string name;
    Value value;

    bool operator==(const Field&) const = default;
};
using Fields = std::vector<Field>;

/// The fields of a query's result, shared by its rows.
class Columns {
public:
    struct Column {
        qsizetype position;
        bool holdsText;
    };

    explicit Columns(QString path) : path_(std::move(path)) {}

    void append(std::string name, bool holdsText);
    qsizetype count() const { return count_; }
    /// Throws StorageError when the file has no such field.
    const Column& operator[](std::string_view name) const;

private:
    QString path_;
    std::map<std::string, Column, std::less<>> columns_;
    qsizetype count_ = 0;
};

/// One row as it was read or last written. Cheap to copy.
class Row {
public:
    Row(std::shared_ptr<const Columns> columns, QList<Value> values)
        : columns_(std::move(columns)), values_(std::move(values)) {}

    const Value& operator[](std::string_view field) const { return values_[(*columns_)[field].position]; }
    QString text(std::string_view field) const { return (*this)[field].text(); }
    std::optional<double> number(std::string_view field) const { return (*this)[field].number(); }
    /// The row's identity within its table; never reused.
    const Value& id() const { return (*this)["id"]; }

    /// The named fields with their values, for copying into another table.
    Fields pick(std::initializer_list<std::string_view> names) const;
    /// This row with `fields` replaced.
    Row with(const Fields& fields) const;

private:
    std::shared_ptr<const Columns> columns_;
    QList<Value> values_;
};
using Rows = QList<Row>;

/// `first` followed by `second`.
Fields operator+(Fields first, const Fields& second);

#pragma once

#include <QObject>
#include <functional>

#include "platform/database.h"
#include "platform/failure.h"

/// A box as its data source sees it.
class BoundBox {
public:
    virtual ~BoundBox() = default;
    /// Whether the text differs from what was last loaded.
    virtual bool isChanged() const = 0;
    /// The text as a value for the field; throws BadInput.
    virtual Value typedValue() = 0;
    virtual void load(const Value& value) = 0;
};

/// The rows of one table, or of a view of it, as last read, with a current row.
///
/// Every write reaches the file at once, alone or as part of the open Transaction, and is taken back from the rows
/// when that is rolled back. What other data sources write is seen after the next refresh().
class DataSource : public QObject {
    Q_OBJECT

public:
    enum class Kind {
        List,
        /// The table's first row comes with the base, and its absence is an error.
        Record,
    };
    using EditHook = std::function<void(const Row& before, const Row& after)>;

    /// Reads nothing until the first refresh(), which finds the whole table in its stored order.
    DataSource(Database& database, std::string table, Kind kind = Kind::List, QObject* parent = nullptr);

    Database& database() const { return database_; }
    bool isOpen() const { return columns_ != nullptr; }

    /// Replaces the query from the next refresh() on. It must select `id` and every field that is used.
    void setRecordSource(std::string sql);
    /// Replaces the query and refreshes.
    void showView(std::string sql);
    /// Saves the bound boxes, reads the rows anew and makes the first one current.
    void refresh();
    /// Refreshes each source that can be read, empties the others so that nothing stale is used, and then throws
    /// one failure for them all.
    static void refreshAll(const QList<DataSource*>& sources);

    /// A snapshot, which later writes leave as it is.
    Rows rows() const { return state_.rows; }
    qsizetype count() const { return state_.rows.size(); }
    bool isEmpty() const { return state_.rows.isEmpty(); }
    bool holdsText(std::string_view field) const;

    /// There is none in an empty source, past the last row, and between a removal and the next move.
    std::optional<Row> current() const;
    std::optional<qsizetype> currentIndex() const;
    /// Saves the bound boxes before it moves.
    void moveTo(qsizetype index);
    void moveFirst() { moveTo(0); }
    void moveNext() { moveTo(state_.currentRemoved ? state_.position : state_.position + 1); }
    void moveLast() { moveTo(count() - 1); }

    /// Appends a row whose other fields are empty.
    void add(const Fields& fields);
    /// The row stays in the source until the next refresh(), even if it no longer matches the query.
    void edit(qsizetype index, const Fields& fields);
    /// These two do nothing without a current row.
    void editCurrent(const Fields& fields);
    void removeCurrent();
    /// Asks `condition` once about each row, in their order.
    void removeIf(const std::function<bool(const Row&)>& condition);
    /// Removes every row that the source holds.
    void clear();
    /// Runs `hook` inside the transaction of every edit.
    void onEdit(EditHook hook) { editHook_ = std::move(hook); }

    /// Makes refresh() fail when the table lacks `field`.
    void expect(std::string field);
    void bind(BoundBox& box, const std::string& field);
    /// Writes the changed boxes into the current row; nothing, if one of them is refused.
    void saveBoxes();
    /// Writes those of the changed boxes that are not refused, and adds what went wrong to `failures`.
    /// If `only` names any boxes, the others are neither checked nor written.
    void saveValidBoxes(Failures& failures, const QList<const BoundBox*>& only = {});

signals:
    /// The rows or the current row may have changed. Comes once per transaction, at its end.
    void changed();
    /// The rows were read anew.
    void refreshed();

private:
    struct State {
        Rows rows;
        qsizetype position = 0;
        bool currentRemoved = false;
    };
    struct Binding {
        BoundBox* box;
        std::string field;
    };

    void replaceRows(QueryResult result);
    void joinTransaction();
    void writeBoxes(const Fields& typed);
    std::vector<Binding> boxesToSave();
    void loadBoxes();
    void announce();

    Database& database_;
    std::string table_;
    Kind kind_;
    std::string recordSource_;
    std::shared_ptr<const Columns> columns_;
    State state_;
    std::optional<State> beforeTransaction_;
    std::vector<std::string> expectedFields_{"id"};
    std::vector<Binding> bindings_;
    Value idInBoxes_;
    EditHook editHook_;
};

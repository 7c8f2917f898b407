/*
 * Keeps rows of one table in memory, in step with the database and with the boxes bound to their
 * fields. A write goes to the database inside a Transaction and then into state_, while
 * joinTransaction() keeps the earlier state for a rollback. Typed text travels through
 * boxesToSave() and writeBoxes() to editCurrent(), and it is saved before the current row or the
 * query changes. announce() reloads the boxes and emits changed(), but stays silent until a joined
 * transaction has ended.
 */
#include "platform/data_source.h"

#include <QScopeGuard>
#include <algorithm>
#include <set>

namespace {

std::vector<Value> valuesOf(const Fields& fields) {
    std::vector<Value> values;
    // One more than needed here, for the id that edit() appends.
    values.reserve(fields.size() + 1);
    for (const Field& field : fields)
        values.push_back(field.value);
    return values;
}

/// The quoted names, each followed by `suffix`, between commas.
std::string nameList(const Fields& fields, std::string_view suffix = {}) {
    std::string list;
    for (const Field& field : fields)
        list.append(list.empty() ? "" : ",").append(quotedName(field.name)).append(suffix);
    return list;
}

}  // namespace

// recordSource_ reads the member table_, as the parameter has been moved from; table_ must
// therefore stay declared before it.
DataSource::DataSource(Database& database, std::string table, Kind kind, QObject* parent)
    : QObject(parent),
      database_(database),
      table_(std::move(table)),
      kind_(kind),
      recordSource_("SELECT * FROM " + quotedName(table_) + " ORDER BY id") {}

void DataSource::setRecordSource(std::string sql) {
    saveBoxes();  // if they are refused, the old view stays in force
    recordSource_ = std::move(sql);
}

void DataSource::showView(std::string sql) {
    setRecordSource(std::move(sql));
    refresh();
}

void DataSource::refresh() {
    // Without this test, a Record that is not open yet would recurse without end: boxesToSave()
    // calls refresh() for it when a box has changed.
    if (currentIndex())
        saveBoxes();
    QueryResult result = database_.query(recordSource_);
    // The lookups serve only to fail on a missing field. Like the check below, they come before
    // replaceRows(), so a failure leaves the old rows in place.
    for (const std::string& field : expectedFields_)
        (*result.columns)[field];
    if (kind_ == Kind::Record && result.rows.isEmpty())
        throw StorageError(database_.path(), QString("В таблице %1 нет нужной записи.").arg(table_.c_str()));
    replaceRows(std::move(result));
}

void DataSource::refreshAll(const QList<DataSource*>& sources) {
    Failures failures;
    std::set<const Database*> unopened;  // not tried twice: waiting for a locked file takes time
    for (DataSource* source : sources) {
        const Database& database = source->database();
        if (!unopened.contains(&database) && failures.attempt([source] { source->refresh(); }))
            continue;
        source->replaceRows({});
        // A source that fails while its database is open, say for a missing table, does not stop
        // the others from being tried. If the file cannot be opened, three sources on it cost one
        // wait and one failure, and all three are emptied.
        if (!database.isOpen())
            unopened.insert(&database);
    }
    failures.raise();
}

void DataSource::replaceRows(QueryResult result) {
    columns_ = std::move(result.columns);
    state_ = {std::move(result.rows)};
    announce();
    emit refreshed();
}

bool DataSource::holdsText(std::string_view field) const {
    return isOpen() && (*columns_)[field].holdsText;
}

std::optional<qsizetype> DataSource::currentIndex() const {
    if (state_.currentRemoved || state_.position >= count())
        return std::nullopt;
    return state_.position;
}

std::optional<Row> DataSource::current() const {
    const std::optional<qsizetype> index = currentIndex();
    return index ? std::optional(state_.rows[*index]) : std::nullopt;
}

void DataSource::moveTo(qsizetype index) {
    saveBoxes();
    // count() itself is allowed and means past the last row: of 3 rows, index 7 becomes 3, with no
    // current row. In an empty source moveLast() asks for -1 and gets 0.
    state_.position = std::clamp<qsizetype>(index, 0, count());
    state_.currentRemoved = false;
    announce();
}

void DataSource::add(const Fields& fields) {
    // The new row is built from columns_, which is null before the first refresh.
    if (!isOpen())
        refresh();
    Transaction transaction(database_);
    joinTransaction();
    // Saved inside the transaction, so that the typed text and the new row are kept or lost
    // together.
    saveBoxes();

    // At least one field is required; three give "?,?,?".
    std::string placeholders = "?";
    for (size_t i = 1; i < fields.size(); ++i)
        placeholders += ",?";
    database_.execute(
        "INSERT INTO " + quotedName(table_) + " (" + nameList(fields) + ") VALUES (" + placeholders + ")",
        valuesOf(fields));
    const Row blank(columns_, QList<Value>(columns_->count()));
    state_.rows.append(blank.with(fields).with({{"id", database_.lastInsertedId()}}));
    transaction.commit();
}

void DataSource::edit(qsizetype index, const Fields& fields) {
    Transaction transaction(database_);
    joinTransaction();

    const Row before = state_.rows.at(index);
    const Row after = before.with(fields);
    std::vector<Value> parameters = valuesOf(fields);
    // The id comes last, to match the placeholder in WHERE: setting two fields to 1 and 2 in row 7
    // binds 1, 2, 7.
    parameters.push_back(before.id());
    const std::string sql = "UPDATE " + quotedName(table_) + " SET " + nameList(fields, "=?") + " WHERE id=?";
    if (database_.execute(sql, parameters) == 0)
        throw StorageError(database_.path(), "Эта запись уже удалена другой программой. Изменения не сохранены.");
    // The hook already finds the new row in the source. If it throws, the transaction rolls back
    // both the file and the rows.
    state_.rows[index] = after;
    if (editHook_)
        editHook_(before, after);
    transaction.commit();
}

void DataSource::editCurrent(const Fields& fields) {
    if (const std::optional<qsizetype> index = currentIndex())
        edit(*index, fields);
}

void DataSource::removeCurrent() {
    if (const std::optional<Row> doomed = current())
        removeIf([&doomed](const Row& row) { return row.id() == doomed->id(); });
}

void DataSource::clear() {
    removeIf([](const Row&) { return true; });
}

void DataSource::removeIf(const std::function<bool(const Row&)>& condition) {
    if (isEmpty())
        return;
    Transaction transaction(database_);
    joinTransaction();

    const std::string sql = "DELETE FROM " + quotedName(table_) + " WHERE id=?";
    // The rows are gathered apart, so indexes stay valid during the loop. If rows 0 and 2 of four
    // go while 2 is current, the position becomes 1 with currentRemoved set, and moveNext() then
    // lands on the old row 3.
    State remaining{{}, state_.position, state_.currentRemoved};
    for (qsizetype index = 0; index < count(); ++index) {
        const Row& row = state_.rows.at(index);
        if (!condition(row)) {
            remaining.rows.append(row);
            continue;
        }
        database_.execute(sql, {row.id()});
        if (index < state_.position)
            --remaining.position;
        if (index == state_.position)
            remaining.currentRemoved = true;
    }
    state_ = std::move(remaining);
    transaction.commit();
}

void DataSource::joinTransaction() {
    if (beforeTransaction_)
        return;
    // Must run after the Transaction begins and before state_ changes. The copy also marks the
    // source as joined, which silences announce(); hence it is reset below before the
    // announcement.
    beforeTransaction_ = state_;
    database_.whenTransactionEnds([this](bool committed) {
        if (!committed)
            state_ = *beforeTransaction_;
        beforeTransaction_.reset();
        announce();
    });
}

void DataSource::expect(std::string field) {
    expectedFields_.push_back(std::move(field));
}

void DataSource::bind(BoundBox& box, const std::string& field) {
    expect(field);
    // The box is kept as a bare pointer and never unbound, so it must outlive the source's use of
    // it.
    bindings_.push_back({&box, field});
    const std::optional<Row> row = current();
    box.load(row ? (*row)[field] : Value());
}

std::vector<DataSource::Binding> DataSource::boxesToSave() {
    std::vector<Binding> changed;
    std::ranges::copy_if(bindings_, std::back_inserter(changed),
                         [](const Binding& binding) { return binding.box->isChanged(); });
    if (!changed.empty() && kind_ == Kind::Record && !isOpen())
        refresh();  // the file may have been locked when it was first tried
    if (!currentIndex())
        changed.clear();  // text typed while there is no row belongs to none
    return changed;
}

void DataSource::saveBoxes() {
    Fields typed;
    // All values are converted before anything is written, so one refused box stops the whole
    // save.
    for (const Binding& binding : boxesToSave())
        typed.push_back({binding.field, binding.box->typedValue()});
    writeBoxes(typed);
}

void DataSource::saveValidBoxes(Failures& failures, const QList<const BoundBox*>& only) {
    failures.attempt([&] {
        Fields typed;
        for (const Binding& binding : boxesToSave()) {
            // The inner attempt lets the other boxes go on after a refusal; the outer one catches
            // a failed refresh or write.
            if (only.isEmpty() || only.contains(binding.box))
                failures.attempt([&] { typed.push_back({binding.field, binding.box->typedValue()}); });
        }
        writeBoxes(typed);
    });
}

void DataSource::writeBoxes(const Fields& typed) {
    if (typed.empty())
        return;
    // Whether or not the write succeeds, these boxes then show what is stored.
    const auto reload = qScopeGuard([&] {
        // Only the boxes in `typed` are reloaded, so a refused box keeps its text for correction.
        // The current row exists here, since boxesToSave() returns nothing without one.
        for (const Binding& binding : bindings_) {
            if (std::ranges::find(typed, binding.field, &Field::name) != typed.end())
                binding.box->load((*current())[binding.field]);
        }
    });
    // A text may have changed without its value, as 1.50 for 1.5.
    if (std::ranges::any_of(typed, [this](const Field& field) { return (*current())[field.name] != field.value; }))
        editCurrent(typed);
}

void DataSource::loadBoxes() {
    const std::optional<Row> row = current();
    const Value id = row ? row->id() : Value();
    // Unsaved text outlives a write to other fields of its row, but never passes to another row.
    const bool sameRow = std::exchange(idInBoxes_, id) == id || kind_ == Kind::Record;
    for (const Binding& binding : bindings_) {
        if (!sameRow || !binding.box->isChanged())
            binding.box->load(row ? (*row)[binding.field] : Value());
    }
}

void DataSource::announce() {
    if (beforeTransaction_)
        return;
    loadBoxes();
    emit changed();
}

/*
 * Runs SQL on one SQLite file, opened at the first query() or execute(), and turns engine errors
 * into StorageError. Both calls go through prepare(), which reuses compiled statements and binds
 * the values, then through step(), and finally reset the statement. The outermost Transaction sets
 * inTransaction_, which makes inner ones join it; at its end endTransaction() clears the mark and
 * tells the listeners how it ended.
 */
#include "platform/database.h"

#include <sqlite3.h>

#include <QCollator>
#include <QScopeGuard>
#include <cmath>

#include "platform/failure.h"

namespace {

// How long the engine keeps retrying a locked file before it reports SQLITE_BUSY.
constexpr int busyTimeoutMs = 1000;

int compareNames(void* collator, int leftSize, const void* left, int rightSize, const void* right) {
    const QString leftText = QString::fromUtf8(static_cast<const char*>(left), leftSize);
    const QString rightText = QString::fromUtf8(static_cast<const char*>(right), rightSize);
    const int order = static_cast<const QCollator*>(collator)->compare(leftText, rightText);
    // SQLite uses a collation for equality too, so different texts that the collator ranks equal
    // are told apart by plain comparison.
    return order != 0 ? order : leftText.compare(rightText);
}

Value columnValue(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
        case SQLITE_NULL:
            return {};
        case SQLITE_INTEGER:
        case SQLITE_FLOAT: {
            // Integers become doubles as well, which are exact only up to 2^53.
            const double number = sqlite3_column_double(statement, column);
            return std::isfinite(number) ? Value(number) : Value();
        }
        default: {
            // The text must be fetched before its size: the fetch may convert the value, and the
            // size is that of the result.
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
            return QString::fromUtf8(text, sqlite3_column_bytes(statement, column));
        }
    }
}

int bindValue(sqlite3_stmt* statement, int position, const Value& value) {
    if (value.isEmpty())
        return sqlite3_bind_null(statement, position);
    if (const std::optional<double> number = value.number()) {
        // Refused before it is stored, because columnValue() would read an infinity back as an
        // empty value.
        if (!std::isfinite(*number))
            throw BadInput("Получилось слишком большое число. Изменения не сохранены.");
        return sqlite3_bind_double(statement, position, *number);
    }
    const QByteArray text = value.text().toUtf8();
    // SQLITE_TRANSIENT makes the engine copy the bytes, since `text` is gone before the statement
    // runs.
    return sqlite3_bind_text(statement, position, text, static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

QString reasonFor(int code, const QString& engineMessage) {
    switch (code) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return "Файл занят другой программой.";
        case SQLITE_READONLY:
            return "Файл доступен только для чтения.";
        case SQLITE_FULL:
            return "На диске нет места.";
        case SQLITE_IOERR:
            return "Ошибка чтения или записи на диск.";
        case SQLITE_CANTOPEN:
            return "Нет доступа к файлу.";
        case SQLITE_CORRUPT:
            return "Файл поврежден.";
        case SQLITE_NOTADB:
            return "Файл поврежден или не является базой этой программы.";
        default:
            const QString noTable = "no such table: ";
            if (engineMessage.startsWith(noTable))
                return QString("В файле нет таблицы %1.").arg(engineMessage.mid(noTable.size()));
            return QString("Ошибка базы данных (%1).").arg(engineMessage);
    }
}

}  // namespace

void installRussianCollation(sqlite3* connection) {
    // Static because the connection keeps a pointer to it. Indexes that use NOCASE are sorted in
    // this order, so each connection that touches them needs the same collation.
    static const QCollator russian(QLocale(QLocale::Russian, QLocale::Russia));
    sqlite3_create_collation(connection, "NOCASE", SQLITE_UTF8, const_cast<QCollator*>(&russian), compareNames);
}

std::string quotedName(std::string_view name) {
    return std::string(1, '"').append(name).append(1, '"');
}

void Database::Finalizer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

Database::Database(QString path, Access access) : path_(std::move(path)), access_(access) {}

Database::~Database() {
    close();
}

void Database::open() {
    // A failure at any step drops the connection and the lock, so the next use starts again from
    // the beginning.
    auto undo = qScopeGuard([this] { close(); });
    if (access_ == Access::Shared)
        lock_.emplace(path_, FileLock::Mode::Shared);
    // Without SQLITE_OPEN_CREATE a missing file is an error. SQLITE_OPEN_NOMUTEX means that two
    // threads must not use the connection at once.
    const int code =
        sqlite3_open_v2(path_.toUtf8(), &connection_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (code != SQLITE_OK)
        fail(code);
    sqlite3_busy_timeout(connection_, busyTimeoutMs);
    installRussianCollation(connection_);

    // EXTRA also syncs the removal of the journal, without which a power cut could undo a commit.
    execute("PRAGMA synchronous = EXTRA");
    if (access_ == Access::Sole) {
        // The exclusive transaction takes the lock at once, and in this locking mode the rollback
        // does not release it.
        execute("PRAGMA locking_mode = EXCLUSIVE");
        execute("BEGIN EXCLUSIVE");
        execute("ROLLBACK");
        // SQLite opens a write-protected file for reading only, without an error, so this has to
        // be asked.
        if (sqlite3_db_readonly(connection_, "main"))
            fail(SQLITE_READONLY);
    }
    // Reads through the whole file, so opening takes longer as the file grows; the 1 ends the
    // check at the first problem found.
    if (query("PRAGMA quick_check(1)").rows.first().text("quick_check") != "ok")
        fail(SQLITE_CORRUPT);
    undo.dismiss();
}

void Database::close() {
    // sqlite3_close() refuses while statements remain, so they go first; the file lock goes last.
    // Closing twice does no harm.
    statements_.clear();
    sqlite3_close(std::exchange(connection_, nullptr));
    lock_.reset();
}

sqlite3_stmt* Database::prepare(const std::string& sql, const std::vector<Value>& parameters) {
    // open() itself runs statements through here, but connection_ is set by then, so it is not
    // entered again.
    if (!isOpen())
        open();
    auto& cached = statements_[sql];
    if (!cached) {
        sqlite3_stmt* statement = nullptr;
        const int code = sqlite3_prepare_v2(connection_, sql.c_str(), -1, &statement, nullptr);
        if (code != SQLITE_OK)
            fail(code);
        cached.reset(statement);
    }
    int position = 0;
    // A reset statement keeps its old bindings, so each call must pass a value for every
    // placeholder. Positions count from 1.
    for (const Value& parameter : parameters) {
        if (const int code = bindValue(cached.get(), ++position, parameter); code != SQLITE_OK)
            fail(code);
    }
    return cached.get();
}

bool Database::step(sqlite3_stmt* statement) {
    const int code = sqlite3_step(statement);
    if (code != SQLITE_ROW && code != SQLITE_DONE)
        fail(code);
    return code == SQLITE_ROW;
}

QueryResult Database::query(const std::string& sql, const std::vector<Value>& parameters) {
    sqlite3_stmt* statement = prepare(sql, parameters);
    // A cached statement left unreset would keep its read lock on the file.
    const auto release = qScopeGuard([statement] { sqlite3_reset(statement); });
    // The first step comes first: it prepares the statement anew if the table has been altered.
    bool more = step(statement);

    const int count = sqlite3_column_count(statement);
    const auto columns = std::make_shared<Columns>(path_);
    // A computed column has no declared type; qstrcmp() accepts that null, and the column counts
    // as not holding text.
    for (int column = 0; column < count; ++column)
        columns->append(sqlite3_column_name(statement, column),
                        qstrcmp(sqlite3_column_decltype(statement, column), "TEXT") == 0);

    Rows rows;
    for (; more; more = step(statement)) {
        QList<Value> values;
        values.reserve(count);
        for (int column = 0; column < count; ++column)
            values.append(columnValue(statement, column));
        rows.emplace_back(columns, std::move(values));
    }
    return {columns, std::move(rows)};
}

int Database::execute(const std::string& sql, const std::vector<Value>& parameters) {
    sqlite3_stmt* statement = prepare(sql, parameters);
    const auto release = qScopeGuard([statement] { sqlite3_reset(statement); });
    step(statement);
    // The count is meaningful only after INSERT, UPDATE or DELETE; other statements leave the
    // previous one standing.
    return sqlite3_changes(connection_);
}

Value Database::lastInsertedId() const {
    return static_cast<double>(sqlite3_last_insert_rowid(connection_));
}

void Database::fail(int code) const {
    // Must follow the failed call directly, as the next engine call replaces the message.
    const QString reason = reasonFor(code, sqlite3_errmsg(connection_));
    throw StorageError(path_, inTransaction_ ? reason + " Изменения не сохранены." : reason);
}

void Database::whenTransactionEnds(std::function<void(bool)> listener) {
    listeners_.push_back(std::move(listener));
}

void Database::endTransaction(bool committed) {
    // After some failures the engine has already rolled back by itself.
    if (!committed && isOpen() && !sqlite3_get_autocommit(connection_))
        sqlite3_exec(connection_, "ROLLBACK", nullptr, nullptr, nullptr);
    // The mark and the list are cleared before any listener runs, so a listener meets a database
    // with no transaction open.
    inTransaction_ = false;
    for (const auto& listener : std::exchange(listeners_, {}))
        listener(committed);
}

Transaction::Transaction(Database& database) : database_(database), outermost_(!database.inTransaction_) {
    if (!outermost_)
        return;
    database_.inTransaction_ = true;
    // A constructor that throws gets no destructor call, so this guard clears the mark if BEGIN
    // fails. IMMEDIATE takes the write lock now, so a busy file is reported before any change is
    // made.
    auto undo = qScopeGuard([this] { database_.endTransaction(false); });
    database_.execute("BEGIN IMMEDIATE");
    undo.dismiss();
}

Transaction::~Transaction() {
    if (outermost_)
        database_.endTransaction(false);
}

void Transaction::commit() {
    if (!outermost_)
        return;
    // If COMMIT throws, outermost_ is still true and the destructor rolls back.
    database_.execute("COMMIT");
    outermost_ = false;
    database_.endTransaction(true);
}

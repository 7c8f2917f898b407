#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/files.h"
#include "platform/row.h"

struct sqlite3;
struct sqlite3_stmt;

struct QueryResult {
    std::shared_ptr<const Columns> columns;
    Rows rows;
};

/// Makes the NOCASE collation of `connection` Russian dictionary order, in which only identical texts are equal.
void installRussianCollation(sqlite3* connection);

/// `name` as an SQL identifier.
std::string quotedName(std::string_view name);

/// The process's one connection to an SQLite file. It opens at first use, refuses a damaged file and never
/// creates one. Every failure is a StorageError that names the file.
class Database {
public:
    enum class Access {
        Shared,
        /// Keeps every other connection out until closed. The caller holds the sole FileLock.
        Sole,
    };

    explicit Database(QString path, Access access = Access::Shared);
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;
    ~Database();

    const QString& path() const { return path_; }
    bool isOpen() const { return connection_ != nullptr; }
    void close();

    QueryResult query(const std::string& sql, const std::vector<Value>& parameters = {});
    /// Returns the number of rows changed.
    int execute(const std::string& sql, const std::vector<Value>& parameters = {});
    Value lastInsertedId() const;

    /// Runs `listener` once the open transaction has been committed or rolled back. It must not throw.
    void whenTransactionEnds(std::function<void(bool committed)> listener);

private:
    friend class Transaction;
    struct Finalizer {
        void operator()(sqlite3_stmt* statement) const;
    };

    void open();
    sqlite3_stmt* prepare(const std::string& sql, const std::vector<Value>& parameters);
    bool step(sqlite3_stmt* statement);
    [[noreturn]] void fail(int code) const;
    void endTransaction(bool committed);

    QString path_;
    Access access_;
    std::optional<FileLock> lock_;
    sqlite3* connection_ = nullptr;
    std::unordered_map<std::string, std::unique_ptr<sqlite3_stmt, Finalizer>> statements_;
    bool inTransaction_ = false;
    std::vector<std::function<void(bool)>> listeners_;
};

/// All or nothing: rolled back unless committed. One begun inside another is part of the outer one.
class Transaction {
public:
    explicit Transaction(Database& database);
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    ~Transaction();

    void commit();

private:
    Database& database_;
    bool outermost_;
};

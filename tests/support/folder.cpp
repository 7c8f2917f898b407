/*
 * Gives a test its own copy of the bases and a second way to read and change them, apart from the
 * program's. Folder opens an Outsider for a single call and closes it again, so no connection of
 * the test stays behind to hold a lock.
 */
#include "support/folder.h"

#include <sqlite3.h>

#include "data/bases.h"

Outsider::Outsider(const QString& path) {
    // Without the CREATE flag a missing base is an error, not a new empty file.
    EXPECT_EQ(sqlite3_open_v2(path.toUtf8(), &connection_, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    // Waits up to two seconds for a lock that the program holds.
    sqlite3_busy_timeout(connection_, 2000);
}

Outsider::~Outsider() {
    sqlite3_close(connection_);
}

std::string Outsider::sql(const std::string& statements) {
    QStringList rows;
    // SQLite takes a plain function here, so the lambda captures nothing and gets the rows through
    // the pointer. A NULL arrives as a null pointer and becomes an empty field; 8.0 becomes 8.
    const auto collect = [](void* result, int count, char** values, char**) {
        QStringList fields;
        for (int i = 0; i < count; ++i) {
            const QString value = values[i];
            fields.append(value.endsWith(".0") ? value.chopped(2) : value);
        }
        static_cast<QStringList*>(result)->append(fields.join('|'));
        return 0;
    };
    EXPECT_EQ(sqlite3_exec(connection_, statements.c_str(), collect, &rows, nullptr), SQLITE_OK)
        << sqlite3_errmsg(connection_) << " in " << statements;
    return rows.join("; ").toStdString();
}

Folder::Folder() {
    placeSuppliedBases(SUPPLIED_BASES_DIR, path());
}

std::string Folder::sql(const char* base, const std::string& statements) const {
    return Outsider(file(base)).sql(statements);
}

std::string Folder::listing() const {
    // Hidden files count too, so that leftovers do not escape a comparison.
    return QDir(path()).entryList(QDir::Files | QDir::Hidden, QDir::Name).join(' ').toStdString();
}

QByteArray Folder::bytes(const QString& name) const {
    QFile source(file(name));
    // A file that cannot be opened gives the same result as an empty one.
    return source.open(QFile::ReadOnly) ? source.readAll() : QByteArray();
}

void Folder::write(const QString& name, const QByteArray& bytes) const {
    QFile target(file(name));
    ASSERT_TRUE(target.open(QFile::WriteOnly));
    target.write(bytes);
}

std::string Folder::contents() const {
    std::string all;
    for (const char* name : {working, report, archive, physiology}) {
        Outsider base(file(name));
        EXPECT_EQ(base.sql("PRAGMA integrity_check"), "ok") << name;
        // The inner query writes a SELECT for each name in the schema, such as SELECT 'kal1', *
        // FROM kal1, and the outer call runs them all. An index would make its SELECT fail, so the
        // schema must hold none.
        all += base.sql(
            base.sql("SELECT 'SELECT ''' || name || ''', * FROM ' || name FROM sqlite_schema ORDER BY name"));
    }
    return all;
}

#pragma once

#include <gmock/gmock.h>

#include <QTemporaryDir>
#include <string>

struct sqlite3;

constexpr const char* working = "C3.2.mdb";
constexpr const char* report = "Report.mdb";
constexpr const char* archive = "Arhiv.mdb";
constexpr const char* physiology = "Fizo.mdb";

/// A connection of the test's own, as any other SQLite tool would have.
class Outsider {
public:
    explicit Outsider(const QString& path);
    Outsider(const Outsider&) = delete;
    Outsider& operator=(const Outsider&) = delete;
    ~Outsider();

    /// The rows as "a|b; c|d", with an empty field as nothing and whole numbers without ".0".
    std::string sql(const std::string& statements);

private:
    sqlite3* connection_ = nullptr;
};

/// A temporary folder that holds a copy of the supplied bases.
class Folder {
public:
    Folder();

    QString path() const { return root_.filePath("Veltranova"); }
    QString file(const QString& name) const { return path() + '/' + name; }
    std::string sql(const char* base, const std::string& statements) const;
    /// The names in the folder, sorted, between blanks.
    std::string listing() const;
    QByteArray bytes(const QString& name) const;
    void write(const QString& name, const QByteArray& bytes) const;
    /// Every row of every table of the four bases, each of which must pass the engine's integrity check.
    std::string contents() const;

private:
    QTemporaryDir root_;
};

inline const std::string fourBases = "Arhiv.mdb C3.2.mdb Fizo.mdb Report.mdb";

/*
 * Looks after the files of the four bases before they are opened and after they are closed.
 * placeSuppliedBases fills a new folder, the Bases constructor restores names that were lost, and
 * shutDown closes all four and then compacts them one by one. The table baseFiles drives all three
 * steps, and its order also decides which file each member of Bases opens.
 */
#include "data/bases.h"

#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <array>

#include "platform/compaction.h"
#include "platform/failure.h"

namespace {

struct BaseFile {
    const char* name;
    const char* partner;
    std::vector<const char*> tables;
    /// The further tables, whose rows come with the base.
    std::vector<const char*> neverEmpty;
};

/// In the order of compaction.
const std::array<BaseFile, 4> baseFiles{{
    {"C3.2.mdb", "CC3.2.mdb", {"Food1", "Food2", "Food4", "Food5", "Name"}, {"Food3"}},
    {"Report.mdb", "Report1.mdb", {"Menu1", "Food1"}, {"XE"}},
    {"Arhiv.mdb", "Arhiv1.mdb", {"Food1"}, {}},
    {"Fizo.mdb", "Fizo1.mdb", {"kal2", "fizo", "insulin1"}, {"kal1", "insulin2", "insulin3"}},
}};

/// A base that lacks something is left byte for byte as it is, for whoever comes to mend it.
void requireComplete(Database& database, const BaseFile& file) {
    const auto isEmpty = [&database](const char* table) {
        return database.query("SELECT id FROM " + quotedName(table) + " LIMIT 1").rows.isEmpty();
    };
    // The answer is not needed here: the query itself fails if the table or its id column is
    // missing. A table in `tables` may be empty, one in `neverEmpty` may not.
    for (const char* table : file.tables)
        isEmpty(table);
    if (std::ranges::any_of(file.neverEmpty, isEmpty))
        throw StorageError(database.path(), "В файле нет нужной записи.");
}

}  // namespace

QString basesFolder() {
#ifdef Q_OS_WIN
    return "C:/Program Files/Veltranova";
#else
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Veltranova";
#endif
}

Bases::Bases(const QString& folder)
    : folder_(folder),
      working_(folder_.filePath(baseFiles[0].name)),
      report_(folder_.filePath(baseFiles[1].name)),
      archive_(folder_.filePath(baseFiles[2].name)),
      physiology_(folder_.filePath(baseFiles[3].name)) {
    // If this fails the base stays missing, which is reported when it is opened.
    for (const BaseFile& file : baseFiles)
        attempt([&] { restoreFromPartner(folder_.filePath(file.name), folder_.filePath(file.partner)); });
}

void Bases::shutDown() {
    // All four are closed before the first compaction, so that none of these connections still
    // holds a file.
    for (Database* database : {&working_, &report_, &archive_, &physiology_})
        database->close();
    for (const BaseFile& file : baseFiles) {
        attempt([&] {
            compactThroughPartner(folder_.filePath(file.name), folder_.filePath(file.partner),
                                  [&file](Database& database) { requireComplete(database, file); });
        });
    }
}

void placeSuppliedBases(const QString& supplied, const QString& folder) {
    if (QFileInfo::exists(folder))
        return;
    QDir().mkpath(QFileInfo(folder).absolutePath());
    // The copy is made beside `folder`, so that one rename can put it in place. If a later step
    // throws, the temporary folder is removed on the way out.
    const QTemporaryDir aside(folder + ".XXXXXX");
    if (!aside.isValid())
        throw StorageError(folder, "Не удалось создать папку.");

    for (const BaseFile& file : baseFiles) {
        const QString source = QDir(supplied).filePath(file.name);
        const QString copy = aside.filePath(file.name);
        if (!QFile::copy(source, copy) || !QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner))
            throw StorageError(source, "Не удалось скопировать файл.");
        syncToDisk(copy);
    }
    // Files first, then the folder, then the rename: the final name must not appear before its
    // contents are on the disk.
    syncToDisk(aside.path());
    renameDurably(aside.path(), folder);
}

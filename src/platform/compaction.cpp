#include "platform/compaction.h"

#include <QFile>
#include <QScopeGuard>

#include "platform/database.h"
#include "platform/failure.h"

namespace {

/// Writes a compacted copy of `source` aside, and names it `target` once it is whole and on the disk.
/// Returns the sole lock on the copy, which keeps a program that is just starting from taking it.
std::unique_ptr<FileLock> writeCompacted(Database& source, const QString& target, const QString& aside) {
    const auto discard = [&aside] {
        QFile::remove(aside + "-journal");
        QFile::remove(aside);
    };
    discard();  // what a killed run may have left
    const auto tidy = qScopeGuard(discard);

    source.execute("VACUUM INTO ?", {aside});
    QFile::setPermissions(aside, QFile::permissions(source.path()));
    syncToDisk(aside);
    auto lock = std::make_unique<FileLock>(aside, FileLock::Mode::Sole);
    renameDurably(aside, target);
    return lock;
}

}  // namespace

void compactThroughPartner(const QString& base, const QString& partner,
                           const std::function<void(Database&)>& check) {
    if (QFile::exists(partner))
        throw StorageError(partner, "Такой файл уже есть.");
    const QString aside = base + ".tmp";

    const FileLock baseLock(base, FileLock::Mode::Sole);
    Database uncompacted(base, Database::Access::Sole);
    check(uncompacted);

    const auto partnerLock = writeCompacted(uncompacted, partner, aside);
    uncompacted.close();

    if (QFile::remove(base)) {
        Database compacted(partner, Database::Access::Sole);
        writeCompacted(compacted, base, aside);
    }
    removeDurably(partner);
}

void restoreFromPartner(const QString& base, const QString& partner) {
    if (QFile::exists(base) || !QFile::exists(partner))
        return;
    const FileLock lock(partner, FileLock::Mode::Sole);
    renameDurably(partner, base);
}

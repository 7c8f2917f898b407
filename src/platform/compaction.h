#pragma once

#include <QString>
#include <functional>

class Database;

/// Compacts the file `base` into `partner` and back. At every moment one of the two names bears a complete copy,
/// and neither ever bears a half-written one. Throws StorageError with nothing changed when the partner exists,
/// when another program uses the base, or when `check` throws on it.
void compactThroughPartner(const QString& base, const QString& partner,
                           const std::function<void(Database&)>& check);

/// Gives a missing base its name back, if a compaction stopped while the partner was the only copy.
void restoreFromPartner(const QString& base, const QString& partner);

#pragma once

#include <QDir>

#include "platform/database.h"

/// The one folder in which the program keeps its bases.
QString basesFolder();

/// The four bases of a folder. Each opens at its first use.
class Bases {
public:
    /// Gives back its name to any base that an interrupted compaction left only as its partner.
    explicit Bases(const QString& folder);

    Database& working() { return working_; }
    Database& report() { return report_; }
    Database& archive() { return archive_; }
    Database& physiology() { return physiology_; }

    /// Closes the bases and compacts each that is sound and not in use. Nothing is reported, and nothing stops it.
    void shutDown();

private:
    QDir folder_;
    Database working_;
    Database report_;
    Database archive_;
    Database physiology_;
};

/// Puts the bases from the folder `supplied` into `folder`, all or none, unless `folder` exists.
/// Only the launcher calls this: the program itself creates no base. Throws StorageError.
void placeSuppliedBases(const QString& supplied, const QString& folder);

#pragma once

#include <QString>

// File operations that have reached the disk when they return. All of them throw StorageError.

/// Flushes a file, or a folder's list of names.
void syncToDisk(const QString& path);

/// Gives a complete, synced file or folder the name `to`, which must be free, in one step.
void renameDurably(const QString& from, const QString& to);

void removeDurably(const QString& path);

/// Tells other copies of the program that a file is in use, which an idle SQLite connection does not.
/// The lock follows the file through a rename and ends with the process.
class FileLock {
public:
    enum class Mode { Shared, Sole };

    /// Throws StorageError when the file is missing or held in a conflicting mode.
    FileLock(const QString& path, Mode mode);
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    ~FileLock();

private:
    int descriptor_ = -1;
};

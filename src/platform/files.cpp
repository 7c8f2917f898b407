#include "platform/files.h"

#include <QFileInfo>
#include <filesystem>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "platform/failure.h"

namespace {

std::filesystem::path nativePath(const QString& path) {
    return QFileInfo(path).filesystemFilePath();
}

void syncFolderOf(const QString& path) {
    syncToDisk(QFileInfo(path).absolutePath());
}

}  // namespace

void renameDurably(const QString& from, const QString& to) {
    // QFile::rename is avoided: when it cannot rename it copies, and a copy can be caught half-written.
    if (QFileInfo::exists(to))
        throw StorageError(to, "Такой файл уже есть.");
    std::error_code error;
    std::filesystem::rename(nativePath(from), nativePath(to), error);
    if (error)
        throw StorageError(from, "Не удалось переименовать файл.");
    syncFolderOf(to);
}

void removeDurably(const QString& path) {
    if (!QFile::remove(path))
        throw StorageError(path, "Не удалось удалить файл.");
    syncFolderOf(path);
}

#ifdef Q_OS_WIN

// Windows journals changes of names itself, and never deletes or renames a file that SQLite has open.

void syncToDisk(const QString& path) {
    QFile file(path);
    if (!QFileInfo(path).isDir() && (!file.open(QFile::ReadWrite) || _commit(file.handle()) != 0))
        throw StorageError(path, "Не удалось записать файл на диск.");
}

FileLock::FileLock(const QString& path, Mode) {
    if (!QFileInfo::exists(path))
        throw StorageError(path, "Файл не найден.");
}

FileLock::~FileLock() = default;

#else

void syncToDisk(const QString& path) {
    const int descriptor = open(QFile::encodeName(path), O_RDONLY | O_CLOEXEC);
    const bool synced = descriptor >= 0 && fsync(descriptor) == 0;
    if (descriptor >= 0)
        close(descriptor);
    if (!synced)
        throw StorageError(path, "Не удалось записать файл на диск.");
}

FileLock::FileLock(const QString& path, Mode mode) {
    const QByteArray name = QFile::encodeName(path);
    descriptor_ = open(name, (mode == Mode::Sole ? O_RDWR : O_RDONLY) | O_CLOEXEC);
    if (descriptor_ < 0)
        throw StorageError(path, errno == ENOENT ? "Файл не найден." : "Нет доступа к файлу.");

    // The first byte is far from those that SQLite locks.
    struct flock firstByte {};
    firstByte.l_type = mode == Mode::Sole ? F_WRLCK : F_RDLCK;
    firstByte.l_len = 1;
    // The name may have passed to another file between the opening and the locking.
    struct stat held {};
    struct stat named {};
    if (fcntl(descriptor_, F_OFD_SETLK, &firstByte) != 0 || fstat(descriptor_, &held) != 0 ||
        stat(name, &named) != 0 || held.st_ino != named.st_ino) {
        close(descriptor_);
        throw StorageError(path, "Файл занят другой программой.");
    }
}

FileLock::~FileLock() {
    close(descriptor_);
}

#endif

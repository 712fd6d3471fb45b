// Whole-file replacement: a new file written and flushed beside the old one, then renamed over it.
#include "platform/files/SaveFile.h"

#include "platform/files/RegularFile.h"
#include "platform/files/Storage.h"

#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_WIN
#include <QDeadlineTimer>
#include <QDir>
#include <QThread>
#include <windows.h>
#else
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// Writing in place is the very write a crash could cut short, so a file that may not be written
// is not replaced either: renaming over a read-only file would succeed where writing it fails.
bool MayBeReplaced(const QString& path)
{
    const QFileInfo entry(path);
    return !IsNonRegularEntry(path) && (!entry.exists() || entry.isWritable());
}

#ifdef Q_OS_WIN

// How long a rename is retried while another program (a reader of the game, a virus scanner) has
// the old file open: Windows renames nothing over an open file.
constexpr int RenamePatienceMs = 2000;

std::wstring Native(const QString& path)
{
    return QDir::toNativeSeparators(path).toStdWString();
}

bool WriteAll(HANDLE file, const QByteArray& content)
{
    const char* data = content.constData();
    qsizetype left = content.size();
    while (left > 0) {
        DWORD written = 0;
        if (!WriteFile(file, data, DWORD(left), &written, nullptr) || written == 0)
            return false;
        data += written;
        left -= written;
    }
    return true;
}

ReplaceOutcome PutInPlace(const QString& temporary, const QString& real, const QByteArray& content)
{
    const std::wstring from = Native(temporary);
    const std::wstring to = Native(real);
    // A file a crash left under the temporary name goes; a link there is removed, never followed.
    DeleteFileW(from.c_str());
    const HANDLE file = CreateFileW(from.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return ReplaceOutcome::NoNewFile;
    bool written = WriteAll(file, content) && FlushFileBuffers(file);
    written = CloseHandle(file) && written;
    if (written) {
        const QDeadlineTimer deadline(RenamePatienceMs);
        while (!MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
            const DWORD error = GetLastError();
            if ((error != ERROR_ACCESS_DENIED && error != ERROR_SHARING_VIOLATION) || deadline.hasExpired()) {
                written = false;
                break;
            }
            QThread::yieldCurrentThread();
        }
    }
    if (written)
        return ReplaceOutcome::Replaced;
    DeleteFileW(from.c_str());
    return ReplaceOutcome::NotReplaced;
}

#else

bool WriteAll(int file, const QByteArray& content)
{
    const char* data = content.constData();
    qsizetype left = content.size();
    while (left > 0) {
        const ssize_t written = ::write(file, data, size_t(left));
        if (written < 0 && errno == EINTR)
            continue;
        // A disk that takes part of a write reports why on the next one.
        if (written <= 0)
            return false;
        data += written;
        left -= written;
    }
    return true;
}

// The folder's own entry for the new name reaches the disk too; until it does, a power cut can
// bring the old name back. Nothing is undone when this fails: the new table is in place.
void SyncFolder(const QString& real)
{
    const int folder = ::open(QFile::encodeName(QFileInfo(real).absolutePath()).constData(),
                              O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return;
    fsync(folder);
    ::close(folder);
}

ReplaceOutcome PutInPlace(const QString& temporary, const QString& real, const QByteArray& content)
{
    const QByteArray from = QFile::encodeName(temporary);
    const QByteArray to = QFile::encodeName(real);
    // The new file keeps the old one's permissions; a first file gets the usual ones.
    struct stat old {};
    const bool replacing = ::stat(to.constData(), &old) == 0;
    // A file a crash left under the temporary name goes; a link there is removed, never followed.
    ::unlink(from.constData());
    const int file = ::open(from.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (file < 0)
        return ReplaceOutcome::NoNewFile;
    bool written = WriteAll(file, content) && (!replacing || fchmod(file, old.st_mode & 07777) == 0)
        && fsync(file) == 0;
    written = ::close(file) == 0 && written;
    if (written && ::rename(from.constData(), to.constData()) == 0) {
        SyncFolder(real);
        return ReplaceOutcome::Replaced;
    }
    ::unlink(from.constData());
    return ReplaceOutcome::NotReplaced;
}

#endif

} // namespace

ReplaceOutcome ReplaceFileContent(const ReplaceLock&, const QString& fileName, const QByteArray& content)
{
    const QString real = RealFilePath(fileName);
    if (!MayBeReplaced(real))
        return ReplaceOutcome::NotReplaced;
    const ReplaceOutcome outcome = PutInPlace(real + QStringLiteral(".tmp"), real, content);
    if (outcome == ReplaceOutcome::Replaced && !KeepWrittenFile(real))
        return ReplaceOutcome::NotKept;
    return outcome;
}

bool ReplaceFileContent(const QString& fileName, const QByteArray& content)
{
    const ReplaceLock folderLock(fileName);
    return folderLock.Held() && ReplaceFileContent(folderLock, fileName, content) == ReplaceOutcome::Replaced;
}

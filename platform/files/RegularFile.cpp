// Opening data files without ever waiting: checked by name, then the open file itself checked again.
#include "platform/files/RegularFile.h"

#include <QFileInfo>

#ifdef Q_OS_WIN
#include <QDeadlineTimer>
#include <QDir>
#include <QThread>
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

bool IsNonRegularEntry(const QString& fileName)
{
    const QFileInfo entry(fileName);
    return entry.exists() && !entry.isFile();
}

#ifdef Q_OS_WIN

namespace {

// How long an open is retried while Windows reports the file in use: a replacement renaming a new
// file over it holds it for a moment, and no open may fail for that.
constexpr int SharingPatienceMs = 2000;

} // namespace

bool OpenRegularFile(QFile& file, QIODevice::OpenMode mode)
{
    // Windows keeps pipes and devices out of a folder's names, so no open by a file's name waits;
    // the name is tested first all the same, and the opened handle must be a file on a disk.
    if (IsNonRegularEntry(file.fileName()))
        return false;
    const bool writes = mode & QIODevice::WriteOnly;
    const DWORD rights = writes ? (mode & QIODevice::ReadOnly ? GENERIC_READ | GENERIC_WRITE : GENERIC_WRITE) : GENERIC_READ;
    const std::wstring name = QDir::toNativeSeparators(file.fileName()).toStdWString();
    const QDeadlineTimer deadline(SharingPatienceMs);
    HANDLE handle;
    while ((handle = CreateFileW(name.c_str(), rights, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                 FILE_ATTRIBUTE_NORMAL, nullptr))
               == INVALID_HANDLE_VALUE
           && GetLastError() == ERROR_SHARING_VIOLATION && !deadline.hasExpired())
        QThread::yieldCurrentThread();
    if (handle == INVALID_HANDLE_VALUE)
        return false;
    if (GetFileType(handle) != FILE_TYPE_DISK) {
        CloseHandle(handle);
        return false;
    }
    // A descriptor in binary mode (no _O_TEXT), as QFile reads and writes it.
    const int access = !writes ? _O_RDONLY : mode & QIODevice::ReadOnly ? _O_RDWR : _O_WRONLY;
    const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(handle), access);
    if (fd == -1) {
        CloseHandle(handle);
        return false;
    }
    // QFile takes the descriptor only when its open succeeds.
    if (file.open(fd, mode, QFileDevice::AutoCloseHandle))
        return true;
    _close(fd);
    return false;
}

#else

namespace {

int OpenFlags(QIODevice::OpenMode mode)
{
    if (!(mode & QIODevice::WriteOnly))
        return O_RDONLY;
    return mode & QIODevice::ReadOnly ? O_RDWR : O_WRONLY;
}

} // namespace

bool OpenRegularFile(QFile& file, QIODevice::OpenMode mode)
{
    // The test by name keeps devices from being opened at all (opening one can act on it).
    if (IsNonRegularEntry(file.fileName()))
        return false;
    // A pipe may still take the name before the open: without O_NONBLOCK, opening it would wait
    // for the other end. Whatever was opened is judged by the descriptor itself.
    const int fd = ::open(QFile::encodeName(file.fileName()).constData(),
                          OpenFlags(mode) | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat status {};
    const int flags = fcntl(fd, F_GETFL);
    // A regular file, read and written as any other from here: the descriptor blocks again.
    if (fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && flags != -1
        && fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == 0 && file.open(fd, mode, QFileDevice::AutoCloseHandle))
        return true;
    // QFile takes the descriptor only when its open succeeds.
    ::close(fd);
    return false;
}

#endif

// Links chained further than this lead nowhere (the system gives up at 40 too).
constexpr int MaxLinkHops = 40;

QString RealFilePath(const QString& fileName)
{
    QString path = QFileInfo(fileName).absoluteFilePath();
    for (int hop = 0; hop < MaxLinkHops; ++hop) {
        const QFileInfo entry(path);
        if (!entry.isSymbolicLink())
            break;
        path = entry.symLinkTarget();
    }
    return path;
}

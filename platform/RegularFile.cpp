// Opening data files without ever waiting: checked by name, then the open file itself checked again.
#include "platform/RegularFile.h"

#include <QFileInfo>

#ifdef Q_OS_WIN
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

bool OpenRegularFile(QFile& file, QIODevice::OpenMode mode)
{
    // Windows keeps pipes and devices out of a folder's names, so no open by a file's name waits;
    // the name is tested first all the same, and the opened handle must be a file on a disk.
    if (IsNonRegularEntry(file.fileName()) || !file.open(mode))
        return false;
    if (GetFileType(reinterpret_cast<HANDLE>(_get_osfhandle(file.handle()))) == FILE_TYPE_DISK)
        return true;
    file.close();
    return false;
}

#else

namespace {

int OpenFlags(QIODevice::OpenMode mode)
{
    if (!(mode & QIODevice::WriteOnly))
        return O_RDONLY;
    return (mode & QIODevice::ReadOnly ? O_RDWR : O_WRONLY) | (mode & QIODevice::ExistingOnly ? 0 : O_CREAT);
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
                          OpenFlags(mode) | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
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

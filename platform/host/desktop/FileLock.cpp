// File locks over flock on Unix and LockFileEx on Windows.
#include "platform/files/FileLock.h"

#include <QFile>

#ifdef Q_OS_WIN
#include <io.h>
#include <windows.h>

namespace {

HANDLE NativeHandle(QFile& file)
{
    return reinterpret_cast<HANDLE>(_get_osfhandle(file.handle()));
}

} // namespace

// Windows locks are mandatory on the bytes they cover: the range starts far beyond any data, so
// reads and writes through other handles are never refused, and only other locks meet it.
constexpr DWORD LockedOffsetHigh = 0x7FFFFFFF;

bool TryLockFile(QFile& file, LockKind kind)
{
    OVERLAPPED at{};
    at.OffsetHigh = LockedOffsetHigh;
    const DWORD flags = LOCKFILE_FAIL_IMMEDIATELY | (kind == LockKind::Exclusive ? LOCKFILE_EXCLUSIVE_LOCK : 0);
    return LockFileEx(NativeHandle(file), flags, 0, 1, 0, &at) != 0 || GetLastError() != ERROR_LOCK_VIOLATION;
}

void UnlockFile(QFile& file)
{
    OVERLAPPED at{};
    at.OffsetHigh = LockedOffsetHigh;
    UnlockFileEx(NativeHandle(file), 0, 1, 0, &at);
}

#else
#include <cerrno>
#include <sys/file.h>

// flock, not fcntl: an fcntl lock belongs to the process and is dropped when any descriptor of
// the file in it closes, while a flock lock belongs to the open file description.
bool TryLockFile(QFile& file, LockKind kind)
{
    const int operation = (kind == LockKind::Exclusive ? LOCK_EX : LOCK_SH) | LOCK_NB;
    int result;
    do
        result = flock(file.handle(), operation);
    while (result != 0 && errno == EINTR);
    return result == 0 || errno != EWOULDBLOCK;
}

void UnlockFile(QFile& file)
{
    flock(file.handle(), LOCK_UN);
}

#endif

// A library preloaded under a test's child process: a disk that fills, a process that dies, a pause.
//
// Once the child calls FileFaultsArm(), every file operation (an open, a read, a write, a sync, a
// lock, a change of mode, a rename, a removal, a close of a file or a folder) is counted, and the environment says
// what goes wrong:
//   VEKSO_FAULT_DISK_BYTES=K    writes to files take K bytes in all, then fail with ENOSPC, as a
//                               full disk does (a write that reaches the K-th byte is cut short);
//   VEKSO_FAULT_KILL_AT=n       the n-th operation kills the process before it is done;
//   VEKSO_FAULT_TRACE=1         each operation is described on standard error as it is counted
//                               (a write and a sync with the path of their file or folder);
//   VEKSO_FAULT_PAUSE_RENAME=1  before a rename, "p" is written to standard output and one byte
//                               read from standard input;
//   VEKSO_FAULT_SAY_WAIT=1      the first lock refused for being held elsewhere writes "w" there.
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool armed = false;
long operations = 0;
long killAt = -1;
long long diskBytes = -1;
bool trace = false;
bool pauseRename = false;
bool sayWait = false;

template <class F>
F Next(const char* name)
{
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

ssize_t RealWrite(int fd, const void* data, size_t count)
{
    static const auto next = Next<ssize_t (*)(int, const void*, size_t)>("write");
    return next(fd, data, count);
}

ssize_t RealRead(int fd, void* data, size_t count)
{
    static const auto next = Next<ssize_t (*)(int, void*, size_t)>("read");
    return next(fd, data, count);
}

// Only files and folders count: the pipes to the test and Qt's own descriptors do not.
bool IsFileOrFolder(int fd)
{
    struct stat status {};
    return fstat(fd, &status) == 0 && (S_ISREG(status.st_mode) || S_ISDIR(status.st_mode));
}

bool IsFile(int fd)
{
    struct stat status {};
    return fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
}

// Counts one operation: described first when traced, and the process ends here at the chosen one.
void Count(const char* format, ...)
{
    if (!armed)
        return;
    ++operations;
    if (trace) {
        char line[512];
        const int number = std::snprintf(line, sizeof line, "%ld ", operations);
        va_list arguments;
        va_start(arguments, format);
        std::vsnprintf(line + number, sizeof line - size_t(number) - 1, format, arguments);
        va_end(arguments);
        std::strcat(line, "\n");
        RealWrite(2, line, std::strlen(line));
    }
    if (operations == killAt)
        raise(SIGKILL);
}

// The file or folder a descriptor stands for, as the trace names it: where it is, not how it was
// named when opened, so that a sync says whether it was the file's or its folder's.
const char* PathOf(int fd, char (&path)[256])
{
    char link[32];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t length = readlink(link, path, sizeof path - 1);
    path[length > 0 ? length : 0] = '\0';
    return path;
}

long Number(const char* name, long fallback)
{
    const char* value = std::getenv(name);
    return value ? std::strtol(value, nullptr, 10) : fallback;
}

} // namespace

extern "C" {

void FileFaultsArm()
{
    killAt = Number("VEKSO_FAULT_KILL_AT", -1);
    diskBytes = Number("VEKSO_FAULT_DISK_BYTES", -1);
    trace = Number("VEKSO_FAULT_TRACE", 0) != 0;
    pauseRename = Number("VEKSO_FAULT_PAUSE_RENAME", 0) != 0;
    sayWait = Number("VEKSO_FAULT_SAY_WAIT", 0) != 0;
    operations = 0;
    armed = true;
}

long FileFaultsOperations()
{
    return operations;
}

// The mode is there only when the flags create a file.
#define VEKSO_OPEN_MODE(flags)                                                                      \
    mode_t mode = 0;                                                                                \
    if (((flags) & O_CREAT) || ((flags) & O_TMPFILE) == O_TMPFILE) {                                 \
        va_list arguments;                                                                          \
        va_start(arguments, flags);                                                                 \
        mode = mode_t(va_arg(arguments, int));                                                      \
        va_end(arguments);                                                                          \
    }

int open(const char* path, int flags, ...)
{
    static const auto next = Next<int (*)(const char*, int, ...)>("open");
    VEKSO_OPEN_MODE(flags)
    Count("open %s", path);
    return next(path, flags, mode);
}

int open64(const char* path, int flags, ...)
{
    static const auto next = Next<int (*)(const char*, int, ...)>("open64");
    VEKSO_OPEN_MODE(flags)
    Count("open %s", path);
    return next(path, flags, mode);
}

int openat(int directory, const char* path, int flags, ...)
{
    static const auto next = Next<int (*)(int, const char*, int, ...)>("openat");
    VEKSO_OPEN_MODE(flags)
    Count("open %s", path);
    return next(directory, path, flags, mode);
}

int openat64(int directory, const char* path, int flags, ...)
{
    static const auto next = Next<int (*)(int, const char*, int, ...)>("openat64");
    VEKSO_OPEN_MODE(flags)
    Count("open %s", path);
    return next(directory, path, flags, mode);
}

ssize_t read(int fd, void* data, size_t count)
{
    if (armed && IsFileOrFolder(fd))
        Count("read %zu bytes", count);
    return RealRead(fd, data, count);
}

ssize_t write(int fd, const void* data, size_t count)
{
    if (!armed || !IsFile(fd))
        return RealWrite(fd, data, count);
    char path[256];
    Count("write %zu bytes %s", count, PathOf(fd, path));
    if (diskBytes < 0)
        return RealWrite(fd, data, count);
    if (diskBytes == 0) {
        errno = ENOSPC;
        return -1;
    }
    const size_t taken = count < size_t(diskBytes) ? count : size_t(diskBytes);
    const ssize_t written = RealWrite(fd, data, taken);
    if (written > 0)
        diskBytes -= written;
    return written;
}

int fsync(int fd)
{
    static const auto next = Next<int (*)(int)>("fsync");
    char path[256];
    if (armed && IsFileOrFolder(fd))
        Count("fsync %s", PathOf(fd, path));
    return next(fd);
}

int fchmod(int fd, mode_t mode)
{
    static const auto next = Next<int (*)(int, mode_t)>("fchmod");
    Count("fchmod %o", unsigned(mode));
    return next(fd, mode);
}

int flock(int fd, int operation)
{
    static const auto next = Next<int (*)(int, int)>("flock");
    Count("flock %d", operation);
    const int result = next(fd, operation);
    if (result != 0 && errno == EWOULDBLOCK && sayWait) {
        sayWait = false;
        RealWrite(1, "w", 1);
        errno = EWOULDBLOCK;
    }
    return result;
}

int close(int fd)
{
    static const auto next = Next<int (*)(int)>("close");
    if (armed && IsFileOrFolder(fd))
        Count("close");
    return next(fd);
}

int rename(const char* from, const char* to)
{
    static const auto next = Next<int (*)(const char*, const char*)>("rename");
    Count("rename %s %s", from, to);
    if (armed && pauseRename) {
        char go = 0;
        RealWrite(1, "p", 1);
        RealRead(0, &go, 1);
    }
    return next(from, to);
}

int unlink(const char* path)
{
    static const auto next = Next<int (*)(const char*)>("unlink");
    Count("unlink %s", path);
    return next(path);
}

} // extern "C"

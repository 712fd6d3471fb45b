// Named pipes, device links and file size limits on Unix; on Windows none can be made.
#include "support/SpecialFiles.h"

#include <QFile>
#include <QFileInfo>

#ifndef Q_OS_WIN
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#endif

#ifdef Q_OS_WIN

bool MakeNamedPipe(const QString&)
{
    return false;
}

bool IsNamedPipe(const QString&)
{
    return false;
}

bool LinkToDevice(const QString&)
{
    return false;
}

FileSizeLimit::FileSizeLimit(long long) {}

FileSizeLimit::~FileSizeLimit() {}

#else

bool MakeNamedPipe(const QString& path)
{
    return mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

bool IsNamedPipe(const QString& path)
{
    struct stat status {};
    return lstat(QFile::encodeName(path).constData(), &status) == 0 && S_ISFIFO(status.st_mode);
}

bool LinkToDevice(const QString& path)
{
    const QString device = QStringLiteral("/dev/null");
    return QFileInfo(device).exists() && QFile::link(device, path);
}

FileSizeLimit::FileSizeLimit(long long bytes)
{
    // Only the soft limit is lowered, so that it can be raised again without privileges.
    rlimit limit{};
    if (getrlimit(RLIMIT_FSIZE, &limit) != 0 || (limit.rlim_max != RLIM_INFINITY && rlim_t(bytes) > limit.rlim_max))
        return;
    previous_ = limit.rlim_cur;
    previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    limit.rlim_cur = rlim_t(bytes);
    works_ = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    if (!works_)
        std::signal(SIGXFSZ, previousHandler_);
}

FileSizeLimit::~FileSizeLimit()
{
    if (!works_)
        return;
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = rlim_t(previous_);
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, previousHandler_);
}

#endif

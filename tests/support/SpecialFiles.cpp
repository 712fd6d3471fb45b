// SpecialFile: named pipes, device links and file size limits on Unix; on Windows none can be made.
#include "support/SpecialFiles.h"

#include "support/UnopenableNode.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifndef Q_OS_WIN
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#endif

namespace {

// The constructor puts one occupant at the path or leaves a reason in unavailable_, which a test
// reads before relying on the set-up; Intact later looks at the path afresh. The full disk also
// changes the whole process, through its file size limit and SIGXFSZ handler, and the destructor
// puts both back. The entry itself is not removed, so the folder's owner has to clear it away.
const QString DevicePath = QStringLiteral("/dev/null");

} // namespace

SpecialFile::SpecialFile(Occupant occupant, const QString& path, qint64 room)
    : occupant_(occupant), path_(path), room_(room)
{
    switch (occupant) {
    case Occupant::None:
        return;
    case Occupant::Directory:
        if (!QDir().mkdir(path))
            unavailable_ = "cannot make a directory here";
        return;
    case Occupant::Unopenable:
        if (!MakeUnopenableNode(path))
            unavailable_ = "cannot make a name that nothing opens here";
        return;
    case Occupant::Pipe:
#ifdef Q_OS_WIN
        unavailable_ = "no named pipes in folders here";
#else
        if (mkfifo(QFile::encodeName(path).constData(), 0600) != 0)
            unavailable_ = "cannot make a named pipe here";
#endif
        return;
    case Occupant::Device:
        if (!QFileInfo(DevicePath).exists() || !QFile::link(DevicePath, path))
            unavailable_ = "no device to link to here";
        return;
    case Occupant::FullDisk: {
        QFile file(path);
        // Append creates a missing file but keeps the content of one that is already there.
        if (!file.open(QIODevice::Append)) {
            unavailable_ = "cannot make the full disk's file here";
            return;
        }
        file.close();
#ifdef Q_OS_WIN
        unavailable_ = "no file size limit here";
#else
        // Only the soft limit is lowered, so that it can be raised again without privileges; the
        // signal a write past it raises is ignored meanwhile, so that the write fails instead.
        rlimit limit{};
        if (getrlimit(RLIMIT_FSIZE, &limit) != 0) {
            unavailable_ = "no file size limit here";
            return;
        }
        // A soft limit cannot be set above the hard one, so a larger room is turned down before
        // anything is changed.
        if (limit.rlim_max != RLIM_INFINITY && rlim_t(room) > limit.rlim_max) {
            unavailable_ = "no file size limit that low here";
            return;
        }
        previousLimit_ = limit.rlim_cur;
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        limit.rlim_cur = rlim_t(room);
        limited_ = setrlimit(RLIMIT_FSIZE, &limit) == 0;
        // With limited_ false the destructor does nothing, so the handler has to be put back here.
        if (!limited_) {
            std::signal(SIGXFSZ, previousHandler_);
            unavailable_ = "no file size limit here";
        }
#endif
        return;
    }
    }
}

SpecialFile::~SpecialFile()
{
#ifndef Q_OS_WIN
    if (!limited_)
        return;
    rlimit limit{};
    // Read again so that the hard limit is passed back unchanged and only the soft one is
    // replaced.
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = rlim_t(previousLimit_);
    setrlimit(RLIMIT_FSIZE, &limit);
    // The handler comes back after the limit: by default SIGXFSZ ends the process, so the low
    // limit must be gone first.
    std::signal(SIGXFSZ, previousHandler_);
#endif
}

bool SpecialFile::Intact() const
{
    const QFileInfo entry(path_);
    switch (occupant_) {
    case Occupant::None:
        return true;
    case Occupant::Directory:
        return entry.isDir();
    case Occupant::Unopenable:
        return entry.exists();
    case Occupant::Pipe: {
#ifdef Q_OS_WIN
        return false;
#else
        struct stat status {};
        // lstat looks at the entry itself, so a link to a pipe does not pass for one.
        return lstat(QFile::encodeName(path_).constData(), &status) == 0 && S_ISFIFO(status.st_mode);
#endif
    }
    case Occupant::Device:
        return entry.isSymLink() && entry.symLinkTarget() == DevicePath;
    case Occupant::FullDisk:
        // With a room of 4096, a file cut off at 4096 bytes still passes and one of 4097 does not.
        return entry.isFile() && entry.size() <= room_;
    }
    return false;
}

// The folder lock over flock on a folder's descriptor on Unix, and a named mutex on Windows.
#include "platform/files/ReplaceLock.h"

#include "platform/files/LockPatience.h"
#include "platform/files/RegularFile.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QThread>

#ifdef Q_OS_WIN
#include <QCryptographicHash>
#include <QDir>
#include <windows.h>
#else
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

namespace {

QString FolderOf(const QString& fileName)
{
    return QFileInfo(RealFilePath(fileName)).absolutePath();
}

} // namespace

#ifdef Q_OS_WIN

ReplaceLock::ReplaceLock(const QString& fileName)
{
    // Mutex names take no backslash and at most MAX_PATH characters: the folder's hash stands for
    // it. Windows compares file names without regard to case.
    const QByteArray folder = QDir::toNativeSeparators(FolderOf(fileName)).toLower().toUtf8();
    const QString name = QStringLiteral("Local\\vekso15-records-")
        + QString::fromLatin1(QCryptographicHash::hash(folder, QCryptographicHash::Sha1).toHex());
    const HANDLE mutex = CreateMutexW(nullptr, FALSE, reinterpret_cast<const wchar_t*>(name.utf16()));
    if (!mutex) {
        held_ = true;
        return;
    }
    handle_ = reinterpret_cast<intptr_t>(mutex);
    // A holder that died leaves the mutex abandoned, and it passes to the next waiter.
    const DWORD waited = WaitForSingleObject(mutex, LockPatienceMs);
    held_ = waited == WAIT_OBJECT_0 || waited == WAIT_ABANDONED;
}

ReplaceLock::~ReplaceLock()
{
    if (handle_ == -1)
        return;
    const HANDLE mutex = reinterpret_cast<HANDLE>(handle_);
    if (held_)
        ReleaseMutex(mutex);
    CloseHandle(mutex);
}

#else

ReplaceLock::ReplaceLock(const QString& fileName)
{
    const int folder = ::open(QFile::encodeName(FolderOf(fileName)).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A folder that cannot be read keeps no lock either; its files are still written (or fail)
    // as they would.
    if (folder < 0) {
        held_ = true;
        return;
    }
    handle_ = folder;
    const QDeadlineTimer deadline(LockPatienceMs);
    for (;;) {
        if (flock(folder, LOCK_EX | LOCK_NB) == 0 || (errno != EWOULDBLOCK && errno != EINTR)) {
            held_ = true;
            return;
        }
        if (deadline.hasExpired())
            return;
        QThread::msleep(1);
    }
}

ReplaceLock::~ReplaceLock()
{
    // Closing the descriptor gives the lock back.
    if (handle_ != -1)
        ::close(int(handle_));
}

#endif

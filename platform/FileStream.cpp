// TFileStream over QFile, unbuffered so that every write reaches the disk before it is judged.
#include "platform/FileStream.h"

#include "platform/Exception.h"
#include "platform/RegularFile.h"
#include "platform/Storage.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QThread>

namespace {

// How long a lock is waited for before the file counts as one that cannot be opened.
constexpr int LockPatienceMs = 5000;

} // namespace

TFileStream::TFileStream(const QString& fileName, Mode mode) : file_(fileName), name_(fileName)
{
    // Only a regular file is a stream: a directory, a pipe or a device of the name is one that
    // cannot be opened (or created), and opening never waits for a pipe's other end.
    switch (mode) {
    case Mode::Create:
        // Never truncated: another copy of the game may have created it a moment ago and stored
        // its result there.
        if (!OpenRegularFile(file_, QIODevice::ReadWrite | QIODevice::Unbuffered))
            throw EFCreateError(QStringLiteral("Cannot create file %1").arg(name_));
        break;
    case Mode::OpenRead:
        if (!OpenRegularFile(file_, QIODevice::ReadOnly | QIODevice::Unbuffered))
            throw EFOpenError(QStringLiteral("Cannot open file %1").arg(name_));
        break;
    case Mode::OpenReadWrite:
        if (!OpenRegularFile(file_, QIODevice::ReadWrite | QIODevice::ExistingOnly | QIODevice::Unbuffered))
            throw EFOpenError(QStringLiteral("Cannot open file %1").arg(name_));
        break;
    }
}

TFileStream::~TFileStream()
{
    if (locked_)
        UnlockFile(file_);
}

void TFileStream::Lock(LockKind kind)
{
    const QDeadlineTimer deadline(LockPatienceMs);
    while (!TryLockFile(file_, kind)) {
        if (deadline.hasExpired())
            throw EFOpenError(QStringLiteral("Cannot open file %1").arg(name_));
        QThread::msleep(1);
    }
    locked_ = true;
}

int64_t TFileStream::Size() const
{
    return file_.size();
}

void TFileStream::Seek(int64_t position)
{
    if (!file_.seek(position))
        throw EReadError(QStringLiteral("Stream read error: %1").arg(name_));
}

QByteArray TFileStream::Read(int64_t count)
{
    file_.unsetError();
    QByteArray bytes = file_.read(count);
    if (file_.error() != QFileDevice::NoError)
        throw EReadError(QStringLiteral("Stream read error: %1").arg(name_));
    return bytes;
}

void TFileStream::Write(const QByteArray& bytes)
{
    if (file_.write(bytes) != bytes.size() || !file_.flush())
        throw EWriteError(QStringLiteral("Stream write error: %1").arg(name_));
    // Where the storage is not the file system, it can still refuse the bytes the file took; the
    // player is told what a file that cannot be created tells.
    if (!KeepWrittenFile(name_))
        throw EFCreateError(QStringLiteral("Cannot create file %1").arg(name_));
}

bool FileExists(const QString& fileName)
{
    const QFileInfo info(fileName);
    return info.exists() && !info.isDir();
}

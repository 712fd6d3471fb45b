// TFileStream over QFile, unbuffered and read only: what it asks for is read at once; files are written whole by SaveFile.
#include "platform/files/FileStream.h"

#include "platform/files/Exception.h"
#include "platform/files/LockPatience.h"
#include "platform/files/RegularFile.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QThread>

TFileStream::TFileStream(const QString& fileName, Mode mode) : file_(fileName), name_(fileName)
{
    // Only a regular file is a stream: a directory, a pipe or a device of the name is one that
    // cannot be opened, and opening never waits for a pipe's other end.
    const QIODevice::OpenMode access = mode == Mode::OpenRead ? QIODevice::ReadOnly
                                                              : QIODevice::ReadWrite | QIODevice::ExistingOnly;
    if (!OpenRegularFile(file_, access | QIODevice::Unbuffered))
        throw EFOpenError(QStringLiteral("Cannot open file %1").arg(name_));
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

QByteArray TFileStream::Read(int64_t count)
{
    file_.unsetError();
    QByteArray bytes = file_.read(count);
    if (file_.error() != QFileDevice::NoError)
        throw EReadError(QStringLiteral("Stream read error: %1").arg(name_));
    return bytes;
}

bool FileExists(const QString& fileName)
{
    const QFileInfo info(fileName);
    return info.exists() && !info.isDir();
}

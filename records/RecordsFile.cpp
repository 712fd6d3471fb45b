// Disk access to records files: read through TFileStream, replaced whole; the formats and rules live apart.
#include "records/RecordsFile.h"

#include "platform/files/Exception.h"
#include "platform/files/FileStream.h"
#include "platform/files/RegularFile.h"
#include "platform/files/SaveFile.h"
#include "records/RecordsTable.h"
#include "records/RecordsTexts.h"

#include <algorithm>

namespace {

int64_t WholeEntries(const TFileStream& file)
{
    return file.Size() / EntrySize;
}

std::vector<ResultEntry> ReadFirst(TFileStream& file, int maxCount)
{
    // The stream is fresh, at offset 0. A file that shrank meanwhile yields fewer bytes; only
    // whole entries are taken.
    const int64_t count = std::min<int64_t>(WholeEntries(file), maxCount);
    return DecodeEntries(file.Read(count * EntrySize));
}

} // namespace

std::vector<ResultEntry> ReadEntries(const QString& fileName, int maxCount)
{
    TFileStream file(fileName, TFileStream::Mode::OpenRead);
    // A file this game replaces is whole from the moment it has its name, so a reader needs no
    // more than a shared lock on the file itself: it waits out a program that locks the file to
    // rewrite it in place. One that writes without taking a lock is not kept out.
    file.Lock(LockKind::Shared);
    return ReadFirst(file, maxCount);
}

bool ResultQualifies(int32_t size, int32_t seconds)
{
    const QString fileName = RecordsFileName(size);
    // The very entries a merge would take, under the same shared lock as any reader: a time
    // offered the name entry is one the merge keeps.
    return !FileExists(fileName) || TimeQualifies(ReadEntries(fileName, MaxEntries), seconds);
}

std::vector<ResultEntry> MergeResult(int32_t size, const QString& name, int32_t seconds)
{
    const QString fileName = RecordsFileName(size);
    const ResultEntry added{MakeResultName(name), seconds};
    // Held from the read to the replacement: two copies of the game finishing at once would
    // otherwise both merge into the same old table, and the second replacement would drop the
    // first result. A missing file is covered too, so that two first results are both stored.
    const ReplaceLock folderLock(fileName);
    if (!folderLock.Held())
        throw EFOpenError(QStringLiteral("Cannot open file %1").arg(fileName));
    const bool exists = FileExists(fileName);
    QByteArray old;
    if (exists) {
        // Opened for writing too, as the file it replaces: a read-only file is reported as one
        // that cannot be opened, and stays as it is. Read whole, since whatever follows the
        // entries written is kept.
        TFileStream file(fileName, TFileStream::Mode::OpenReadWrite);
        old = file.Read(file.Size());
    } else if (IsNonRegularEntry(fileName)) {
        throw EFCreateError(QStringLiteral("Cannot create file %1").arg(fileName));
    }
    const int64_t count = std::min<int64_t>(old.size() / EntrySize, MaxEntries);
    const std::vector<ResultEntry> table = MergeEntries(DecodeEntries(old.left(count * EntrySize)), added);
    QByteArray content = EncodeEntries(table);
    content += old.mid(content.size());
    switch (ReplaceFileContent(folderLock, fileName, content)) {
    case ReplaceOutcome::Replaced:
        return table;
    case ReplaceOutcome::NoNewFile:
        if (!exists)
            throw EFCreateError(QStringLiteral("Cannot create file %1").arg(fileName));
        break;
    case ReplaceOutcome::NotKept:
        // The table is kept nowhere: told as a file that cannot be created.
        throw EFCreateError(QStringLiteral("Cannot create file %1").arg(fileName));
    case ReplaceOutcome::NotReplaced:
        break;
    }
    throw EWriteError(QStringLiteral("Stream write error: %1").arg(fileName));
}

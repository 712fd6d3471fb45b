// Disk access to records files through TFileStream; the formats and rules live apart.
#include "records/RecordsFile.h"

#include "platform/FileStream.h"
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
    // A missing file is created but never emptied: another copy of the game may create it and
    // store its result in between. An existing one is only opened, so a read-only file is
    // reported as one that cannot be opened.
    TFileStream file(fileName, FileExists(fileName) ? TFileStream::Mode::OpenReadWrite : TFileStream::Mode::Create);
    // Held from the read to the write: two copies of the game finishing at once would otherwise
    // both merge into the same old table, and the second write would drop the first result.
    file.Lock(LockKind::Exclusive);
    const std::vector<ResultEntry> stored = ReadFirst(file, MaxEntries);
    const std::vector<ResultEntry> table = MergeEntries(stored, added);
    // One write of the whole table.
    file.Seek(0);
    file.Write(EncodeEntries(table));
    return table;
}

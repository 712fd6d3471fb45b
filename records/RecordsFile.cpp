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
    if (!FileExists(fileName))
        return true;
    TFileStream file(fileName, TFileStream::Mode::OpenRead);
    // Shared with other readers; a merge in another copy of the game is waited out, so the size
    // and the last entry belong to one whole table.
    file.Lock(LockKind::Shared);
    const int64_t count = WholeEntries(file);
    if (count == 0)
        return true;
    file.Seek((count - 1) * EntrySize);
    const std::vector<ResultEntry> last = DecodeEntries(file.Read(EntrySize));
    // A file cut short since its size was taken no longer holds that many entries.
    return last.empty() || TimeQualifies(count, last.front().Seconds, seconds);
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
    // Nothing read, nothing to go back over: a device such as /dev/full cannot seek at all.
    if (!stored.empty())
        file.Seek(0);
    // One write of the whole table.
    file.Write(EncodeEntries(table));
    return table;
}

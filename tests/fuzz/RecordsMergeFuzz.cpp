// Any bytes in place of a records file, then a merge: what follows the written entries stays,
// ten entries at most are written, and the result stands where the merge rule puts it.
#include "FuzzDirectory.h"
#include "records/RecordsFile.h"
#include "records/RecordsTable.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    EnterScratchDirectory();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The first byte picks the time and the name of the new result; the rest is the file.
    if (size < 1)
        return 0;
    const int32_t seconds = static_cast<int32_t>(data[0]) * 7 - 100;
    const QString name = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(std::min<size_t>(size, 25)));
    const QByteArray before(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
    WriteWholeFile(QStringLiteral("rekord7.res"), before);

    const std::vector<ResultEntry> stored = DecodeEntries(before.left(10 * EntrySize));
    const std::vector<ResultEntry> written = MergeResult(7, name, seconds);
    const ResultEntry added{MakeResultName(name), seconds};
    if (written != MergeEntries(stored, added) || written.empty() || written.size() > 10)
        std::abort();

    const QByteArray after = ReadWholeFile(QStringLiteral("rekord7.res"));
    const qsizetype writtenBytes = static_cast<qsizetype>(written.size()) * EntrySize;
    if (after.size() != std::max(before.size(), writtenBytes))
        std::abort();
    if (after.left(writtenBytes) != EncodeEntries(written) || after.mid(writtenBytes) != before.mid(writtenBytes))
        std::abort();
    return 0;
}

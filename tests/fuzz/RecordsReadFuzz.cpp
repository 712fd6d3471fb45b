// Any bytes in place of a records file: qualification, reading and the table's texts never fail.
#include "FuzzDirectory.h"
#include "records/RecordsFile.h"
#include "records/RecordsTexts.h"

#include <cstdint>
#include <cstdlib>

// Stores each input as rekord4.res, passes it through qualification, reading and row texts, and
// aborts when a result breaks a bound. The scratch directory is entered once, before the first
// input.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    EnterScratchDirectory();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    WriteWholeFile(QStringLiteral("rekord4.res"), bytes);
    const int64_t whole = static_cast<int64_t>(size) / EntrySize;
    // The first four bytes, lowest first, double as the time: 1, 2, 0, 0 give 513. Negative times
    // occur too.
    const int32_t seconds = size >= 4 ? static_cast<int32_t>(data[0] | data[1] << 8 | data[2] << 16 | uint32_t(data[3]) << 24) : 0;
    // Fewer than ten whole entries leave a free place, so every time must qualify.
    if (whole < 10 && !ResultQualifies(4, seconds))
        std::abort();
    const std::vector<ResultEntry> entries = ReadEntries(QStringLiteral("rekord4.res"), 10);
    if (static_cast<int64_t>(entries.size()) != std::min<int64_t>(whole, 10))
        std::abort();
    int32_t place = 1;
    for (const ResultEntry& entry : entries) {
        if (entry.Name.Length > NameCapacity)
            std::abort();
        const std::array<QString, 3> row = RowTexts(place++, entry);
        if (row[1].size() > NameCapacity || row[2].isEmpty())
            std::abort();
    }
    return 0;
}

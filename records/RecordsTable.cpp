// Qualification and merge over entries, apart from any file.
#include "records/RecordsTable.h"

#include <algorithm>

bool TimeQualifies(int64_t wholeEntries, int32_t lastSeconds, int32_t seconds)
{
    return wholeEntries < MaxEntries || seconds < lastSeconds;
}

std::vector<ResultEntry> MergeEntries(const std::vector<ResultEntry>& stored, const ResultEntry& added)
{
    std::vector<ResultEntry> table;
    bool inserted = false;
    const size_t considered = std::min(stored.size(), size_t{MaxEntries});
    // Entries are taken in file order as they stand; an unordered foreign file is not sorted.
    for (size_t i = 0; i < considered; ++i) {
        if (!inserted && added.Seconds < stored[i].Seconds) {
            table.push_back(added);
            inserted = true;
        }
        table.push_back(stored[i]);
    }
    if (!inserted)
        table.push_back(added);
    table.resize(std::min(table.size(), size_t{MaxEntries}));
    return table;
}

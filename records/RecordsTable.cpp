// Qualification and merge over entries, apart from any file: both follow one placing of a time.
#include "records/RecordsTable.h"

#include <algorithm>

namespace {

// The place (counted from 0) a new time takes among the first ten stored entries: MaxEntries when
// it would come eleventh, behind a full ten. An unordered foreign file is not sorted: its entries
// are taken in file order as they stand.
size_t PlaceOfTime(const std::vector<ResultEntry>& stored, int32_t seconds)
{
    const size_t considered = std::min(stored.size(), size_t{MaxEntries});
    for (size_t place = 0; place < considered; ++place) {
        if (seconds < stored[place].Seconds)
            return place;
    }
    return considered;
}

} // namespace

bool TimeQualifies(const std::vector<ResultEntry>& stored, int32_t seconds)
{
    return PlaceOfTime(stored, seconds) < size_t{MaxEntries};
}

std::vector<ResultEntry> MergeEntries(const std::vector<ResultEntry>& stored, const ResultEntry& added)
{
    const size_t considered = std::min(stored.size(), size_t{MaxEntries});
    std::vector<ResultEntry> table(stored.begin(), stored.begin() + static_cast<std::ptrdiff_t>(considered));
    table.insert(table.begin() + static_cast<std::ptrdiff_t>(PlaceOfTime(stored, added.Seconds)), added);
    table.resize(std::min(table.size(), size_t{MaxEntries}));
    return table;
}

// The rules of a records table: which time enters it and where a new result stands.
#pragma once

#include "records/ResultEntry.h"

#include <cstdint>
#include <vector>

constexpr int MaxEntries = 10;

// A time enters a table of fewer than ten whole entries; a full one only when it is strictly
// below the time of the last entry. More than ten entries (a foreign file) are judged by the last.
bool TimeQualifies(int64_t wholeEntries, int32_t lastSeconds, int32_t seconds);

// The first ten stored entries with the new one inserted before the first strictly greater time
// (after equal times, at the end when none is greater); an eleventh entry is dropped.
std::vector<ResultEntry> MergeEntries(const std::vector<ResultEntry>& stored, const ResultEntry& added);

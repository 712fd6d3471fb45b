// The rules of a records table: which time enters it and where a new result stands.
#pragma once

#include "records/ResultEntry.h"

#include <cstdint>
#include <vector>

constexpr int MaxEntries = 10;

// Whether a time enters the table: exactly when the merge keeps it. For a table kept in order,
// as the game writes it, that is fewer than ten entries or a time strictly below the tenth; a
// foreign file of more than ten is judged by its first ten, the ones the merge works on.
bool TimeQualifies(const std::vector<ResultEntry>& stored, int32_t seconds);

// The first ten stored entries with the new one inserted before the first strictly greater time
// (after equal times, at the end when none is greater); an eleventh entry is dropped.
std::vector<ResultEntry> MergeEntries(const std::vector<ResultEntry>& stored, const ResultEntry& added);

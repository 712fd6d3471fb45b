// The rules of a records table: which time enters it and where a new result stands.
#pragma once

#include "records/ResultEntry.h"

#include <cstdint>
#include <vector>

constexpr int MaxEntries = 10;

// The place (counted from 0) a new time takes among the first ten stored entries, taken in file
// order as they stand: before the first strictly greater time, after equal ones. MaxEntries when
// it would come eleventh, behind a full ten.
size_t PlaceOfTime(const std::vector<ResultEntry>& stored, int32_t seconds);

// Whether a time enters the table: exactly when the merge keeps it. For a table kept in order,
// as the game writes it, that is fewer than ten entries or a time strictly below the tenth; a
// foreign file of more than ten is judged by its first ten, the ones the merge works on.
bool TimeQualifies(const std::vector<ResultEntry>& stored, int32_t seconds);

// The first ten stored entries with the new one at its place; an eleventh entry is dropped.
std::vector<ResultEntry> MergeEntries(const std::vector<ResultEntry>& stored, const ResultEntry& added);

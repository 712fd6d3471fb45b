// The records file of a board size on disk: reading its entries, judging a time, merging a result.
#pragma once

#include "records/ResultEntry.h"

#include <QString>
#include <cstdint>
#include <vector>

// A merge never writes into a records file: it replaces it whole, so that a reader, a crash or a
// full disk only ever meets the old table or the new one. Merges take turns on the lock of the
// file's folder, so that copies of the game sharing a data directory never merge into the same
// old table. Only files of the exact name are read: a temporary file beside them never counts.

// The first maxCount whole entries of an existing file, opened for reading only.
// Raises EFOpenError when it cannot be opened, is no regular file, or is kept locked by another
// program.
std::vector<ResultEntry> ReadEntries(const QString& fileName, int maxCount);

// Whether a time enters the records table of a board size: a missing file takes every time;
// otherwise the first ten whole entries are read and the time judged as the merge would place it.
// Raises EFOpenError when the file exists but cannot be opened for reading (or is no regular file).
bool ResultQualifies(int32_t size, int32_t seconds);

// Inserts a result into the records file of a board size and returns the entries now stored
// (1 to 10). The file is replaced by one holding the merged entries from offset 0 and, after
// them, whatever followed them in the old file; a missing file appears with its first entry. The
// table read is the one merged into: the folder stays locked from the read to the replacement.
// Raises EFOpenError, EFCreateError or EWriteError, the old file then exactly as it was; nothing
// is reported as stored unless the new file is in place.
std::vector<ResultEntry> MergeResult(int32_t size, const QString& name, int32_t seconds);

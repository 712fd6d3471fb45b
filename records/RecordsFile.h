// The records file of a board size on disk: reading its entries, judging a time, merging a result.
#pragma once

#include "records/ResultEntry.h"

#include <QString>
#include <cstdint>
#include <vector>

// Readers hold a shared lock on the file and a merge an exclusive one, so that copies of the game
// sharing a data directory never read a half-written table nor merge into the same old one.

// The first maxCount whole entries of an existing file, opened for reading only.
// Raises EFOpenError when it cannot be opened, is no regular file, or is kept locked by another
// program.
std::vector<ResultEntry> ReadEntries(const QString& fileName, int maxCount);

// Whether a time enters the records table of a board size: a missing file takes every time;
// otherwise the first ten whole entries are read and the time judged as the merge would place it.
// Raises EFOpenError when the file exists but cannot be opened for reading (or is no regular file).
bool ResultQualifies(int32_t size, int32_t seconds);

// Inserts a result into the records file of a board size and returns the entries now stored
// (1 to 10). An existing file is rewritten in place from offset 0, whatever follows the written
// entries kept as it was; a missing file is created. The table read is the one merged into: the
// file stays locked from the read to the write. Raises EFOpenError, EFCreateError or
// EWriteError; nothing is reported as stored unless every byte was written.
std::vector<ResultEntry> MergeResult(int32_t size, const QString& name, int32_t seconds);

// Any bytes in place of a records file, then a merge, checked against a model of the file that
// works on raw bytes alone and shares nothing with the game's entry and merge code: where the new
// entry goes, which entries are written and how, that what follows them is kept, and that the
// completion check lets in exactly the times the merge keeps.
#include "FuzzDirectory.h"
#include "records/RecordsFile.h"

#include <QList>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

constexpr qsizetype Entry = 28;
constexpr qsizetype MostEntries = 10;

int32_t SecondsOfChunk(const QByteArray& chunk)
{
    uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | static_cast<uint8_t>(chunk[24 + i]);
    return static_cast<int32_t>(value);
}

// A stored entry as the game writes it back: its length byte says at most 21, its two filler
// bytes are zero, everything else is kept.
QByteArray Rewritten(QByteArray chunk)
{
    chunk[0] = static_cast<char>(std::min<uint8_t>(static_cast<uint8_t>(chunk[0]), 21));
    chunk[22] = chunk[23] = '\0';
    return chunk;
}

// The new entry for a plain ASCII name: length, the first 21 letters, zeros, the seconds.
QByteArray NewChunk(const std::string& name, int32_t seconds)
{
    QByteArray chunk(Entry, '\0');
    const size_t length = std::min<size_t>(name.size(), 21);
    chunk[0] = static_cast<char>(length);
    for (size_t i = 0; i < length; ++i)
        chunk[1 + static_cast<qsizetype>(i)] = name[i];
    for (int i = 0; i < 4; ++i)
        chunk[24 + i] = static_cast<char>((static_cast<uint32_t>(seconds) >> (8 * i)) & 0xFF);
    return chunk;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    EnterScratchDirectory();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The first byte picks the time and the length of the new result's name; the rest is the file.
    if (size < 1)
        return 0;
    const int32_t seconds = static_cast<int32_t>(data[0]) * 7 - 100;
    const std::string name(static_cast<size_t>(data[0] % 30), static_cast<char>('a' + data[0] % 26));
    const QByteArray before(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
    WriteWholeFile(QStringLiteral("rekord7.res"), before);

    // The model: the new entry goes before the first of the first ten stored entries whose time
    // is strictly greater, or after them; the eleventh is dropped.
    const qsizetype stored = std::min(before.size() / Entry, MostEntries);
    QList<QByteArray> table;
    bool placed = false;
    for (qsizetype i = 0; i < stored; ++i) {
        const QByteArray chunk = before.mid(i * Entry, Entry);
        if (!placed && seconds < SecondsOfChunk(chunk)) {
            table.append(NewChunk(name, seconds));
            placed = true;
        }
        table.append(Rewritten(chunk));
    }
    // Placed among the stored ones, or after fewer than ten: the merge keeps it, and exactly
    // then the completion check must have let the time in.
    const bool kept = placed || stored < MostEntries;
    if (!placed)
        table.append(NewChunk(name, seconds));
    QByteArray expected;
    for (qsizetype i = 0; i < std::min<qsizetype>(table.size(), MostEntries); ++i)
        expected += table[i];

    if (ResultQualifies(7, seconds) != kept)
        std::abort();
    const std::vector<ResultEntry> written = MergeResult(7, QString::fromStdString(name), seconds);
    if (EncodeEntries(written) != expected)
        std::abort();
    const QByteArray after = ReadWholeFile(QStringLiteral("rekord7.res"));
    if (after != expected + before.mid(expected.size()))
        std::abort();
    return 0;
}

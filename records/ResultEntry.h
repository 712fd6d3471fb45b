// One result of a records file: the 28-byte entry, its name field and their bytes.
#pragma once

#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

constexpr int EntrySize = 28;
constexpr int NameCapacity = 21;

// A length byte and room for 21 name bytes in code page 1251.
struct ResultName {
    uint8_t Length = 0;
    std::array<char, NameCapacity> Bytes{};

    bool operator==(const ResultName&) const = default;
};

struct ResultEntry {
    ResultName Name;
    int32_t Seconds = 0;

    bool operator==(const ResultEntry&) const = default;
};

// The name stored for a text: its code page 1251 bytes, the first 21 of them at most.
ResultName MakeResultName(const QString& text);
// The text the name stands for: the bytes behind the length byte, decoded from code page 1251.
QString ResultNameText(const ResultName& name);

// Offset 0 the length byte, 1..21 the name bytes, 22..23 filler (written as zeros),
// 24..27 the seconds as a little-endian signed 32-bit integer.
QByteArray EncodeEntry(const ResultEntry& entry);
// Reads the 28 bytes at data. A length byte above 21 can only come from a foreign file and
// reads as 21, since no more name bytes fit.
ResultEntry DecodeEntry(const char* data);
// The whole entries of a run of bytes; a trailing partial entry is ignored.
std::vector<ResultEntry> DecodeEntries(const QByteArray& bytes);
QByteArray EncodeEntries(const std::vector<ResultEntry>& entries);

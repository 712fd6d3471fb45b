// The records file's entry layout, little-endian on every host.
#include "records/ResultEntry.h"

#include "platform/files/Cp1251.h"

#include <algorithm>

namespace {

// The length byte and the name take 1 + 21 = 22 bytes; the next multiple of four is 24.
constexpr int SecondsOffset = 24;

uint8_t ClampedLength(int length)
{
    // Clamped before narrowing: a length of 256 gives 21, where the bare cast would give 0.
    return static_cast<uint8_t>(std::clamp(length, 0, NameCapacity));
}

} // namespace

ResultName MakeResultName(const QString& text)
{
    const QByteArray bytes = ToCp1251(text);
    // Bytes past the name stay zero; the defaulted comparison looks at all 21, so equal names must
    // agree there too.
    ResultName name;
    name.Length = ClampedLength(static_cast<int>(bytes.size()));
    std::copy_n(bytes.constData(), name.Length, name.Bytes.begin());
    return name;
}

QString ResultNameText(const ResultName& name)
{
    // Length is a public field, so it is clamped again to keep the read inside Bytes.
    return FromCp1251(QByteArray(name.Bytes.data(), ClampedLength(name.Length)));
}

QByteArray EncodeEntry(const ResultEntry& entry)
{
    QByteArray bytes(EntrySize, '\0');
    bytes[0] = static_cast<char>(entry.Name.Length);
    std::copy(entry.Name.Bytes.begin(), entry.Name.Bytes.end(), bytes.begin() + 1);
    // Unsigned, so the shifts bring in zeros: 3661 is 0x0E4D and is written as 4D 0E 00 00.
    const auto seconds = static_cast<uint32_t>(entry.Seconds);
    for (int i = 0; i < 4; ++i)
        bytes[SecondsOffset + i] = static_cast<char>((seconds >> (8 * i)) & 0xFF);
    return bytes;
}

ResultEntry DecodeEntry(const char* data)
{
    // With a signed char, a byte from 0x80 up would extend its sign over the higher bytes.
    const auto* bytes = reinterpret_cast<const unsigned char*>(data);
    ResultEntry entry;
    entry.Name.Length = ClampedLength(bytes[0]);
    std::copy_n(data + 1, NameCapacity, entry.Name.Bytes.begin());
    uint32_t seconds = 0;
    for (int i = 0; i < 4; ++i)
        seconds |= static_cast<uint32_t>(bytes[SecondsOffset + i]) << (8 * i);
    entry.Seconds = static_cast<int32_t>(seconds);
    return entry;
}

std::vector<ResultEntry> DecodeEntries(const QByteArray& bytes)
{
    std::vector<ResultEntry> entries;
    // With 60 bytes, offsets 0 and 28 are read; 56 + 28 exceeds 60.
    for (qsizetype offset = 0; offset + EntrySize <= bytes.size(); offset += EntrySize)
        entries.push_back(DecodeEntry(bytes.constData() + offset));
    return entries;
}

QByteArray EncodeEntries(const std::vector<ResultEntry>& entries)
{
    QByteArray bytes;
    for (const ResultEntry& entry : entries)
        bytes += EncodeEntry(entry);
    return bytes;
}

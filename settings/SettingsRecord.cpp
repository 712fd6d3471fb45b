// Encoding and decoding of the settings record; no file access here.
#include "settings/SettingsRecord.h"

#include "board/CellGeometry.h"

#include <QtEndian>

// Converts the settings to five little-endian 32-bit integers and back, field i at byte 4 * i.
// Both functions rely on the same field order, so a change to one must be matched in the other.
QByteArray EncodeSettings(const SettingsRecord& record)
{
    const int32_t fields[] = {record.BoardSize, record.BackgroundColor, record.BoxColor, record.TileColor,
                              record.NumberColor};
    QByteArray bytes(SettingsRecordSize, '\0');
    for (int i = 0; i < 5; ++i)
        qToLittleEndian<int32_t>(fields[i], bytes.data() + 4 * i);
    return bytes;
}

std::optional<SettingsRecord> DecodeSettings(QByteArrayView bytes)
{
    if (bytes.size() < SettingsRecordSize)
        return std::nullopt;
    const auto field = [&bytes](int i) { return qFromLittleEndian<int32_t>(bytes.data() + 4 * i); };
    SettingsRecord record{field(0), field(1), field(2), field(3), field(4)};
    // Only the size is replaced; the colours read with it are kept unchecked.
    if (record.BoardSize < MinBoardSize || record.BoardSize > MaxBoardSize)
        record.BoardSize = DefaultBoardSize;
    return record;
}

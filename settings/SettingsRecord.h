// The 20-byte content of the settings file: board size and the four colours of the main window.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <cstdint>
#include <optional>

struct SettingsRecord {
    int32_t BoardSize;
    // Colour values as the window and panels hold them: 0x00BBGGRR, or 0x80000000 + a system index.
    int32_t BackgroundColor;
    int32_t BoxColor;
    int32_t TileColor;
    int32_t NumberColor;

    bool operator==(const SettingsRecord&) const = default;
};

constexpr int SettingsRecordSize = 20;
constexpr int32_t DefaultBoardSize = 4;

// Five little-endian signed 32-bit integers in field order, on any host.
QByteArray EncodeSettings(const SettingsRecord& record);

// The record to apply from the bytes read from the file. Fewer than 20 bytes: nothing, the file is
// ignored whole. Bytes past the first 20 do not count. A board size outside 3 to 10 becomes 4 while
// the colours still apply, so no stored value can pick a cell size outside the table.
std::optional<SettingsRecord> DecodeSettings(QByteArrayView bytes);

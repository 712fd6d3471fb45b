// The records the settings-write tests write, and what they read back from the directory.
#pragma once

#include "settings/SettingsFile.h"
#include "settings/SettingsRecord.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

inline const QString SettingsName = QString::fromLatin1(SettingsFileName);
inline constexpr SettingsRecord OldSettings{5, 0x112233, 0x445566, 0x778899, 0x00AABB};
inline constexpr SettingsRecord NewSettings{9, 0x0000FF, 0x00FF00, 0xFF0000, int32_t(0x8000000F)};
inline constexpr SettingsRecord OtherSettings{3, 0, 0, 0, 0};

// The whole file, or nothing when it cannot be read.
QByteArray ReadAll(const QString& name);
void WriteAll(const QString& name, const QByteArray& bytes);
// Everything in the directory but the settings file: what an interrupted write left behind.
QStringList Leftovers(const QString& path);

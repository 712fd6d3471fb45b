// The settings file "vekso15.cfg" in the current directory, read and written as raw bytes.
#pragma once

#include "settings/SettingsRecord.h"

#include <optional>

// Opened by bare name, so it lies in the current directory at the moment of each access.
inline constexpr char SettingsFileName[] = "vekso15.cfg";

// The record to apply, or nothing when there is no usable file (missing, not a regular file,
// unreadable or too short). Reading never raises and never waits.
std::optional<SettingsRecord> ReadSettingsFile();

// Replaces the file with the record's 20 bytes at once: a kill or a full disk leaves either the
// old file or the new one. A failure is silent, as nothing can be done at exit; the old file stays.
void WriteSettingsFile(const SettingsRecord& record);

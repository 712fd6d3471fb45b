// The settings file never raises: read through a standard stream, replaced whole at once.
#include "settings/SettingsFile.h"

#include "platform/FileStream.h"
#include "platform/SaveFile.h"

#include <fstream>

std::optional<SettingsRecord> ReadSettingsFile()
{
    // A directory of that name counts as no file.
    if (!FileExists(QString::fromLatin1(SettingsFileName)))
        return std::nullopt;
    std::ifstream in(SettingsFileName, std::ios::binary);
    char bytes[SettingsRecordSize];
    in.read(bytes, SettingsRecordSize);
    return DecodeSettings(QByteArrayView(bytes, in.gcount()));
}

void WriteSettingsFile(const SettingsRecord& record)
{
    // Emptying the file and then writing it would leave it short if the program were killed or
    // the disk filled in between, and the next start would lose the player's size and colours.
    ReplaceFileContent(QString::fromLatin1(SettingsFileName), EncodeSettings(record));
}

// The settings file never raises: read only when it is a regular file, replaced whole at once.
#include "settings/SettingsFile.h"

#include "platform/files/RegularFile.h"
#include "platform/files/SaveFile.h"

#include <QFile>

std::optional<SettingsRecord> ReadSettingsFile()
{
    // A directory or a pipe of that name counts as no file; a pipe is never waited on.
    QFile file(QString::fromLatin1(SettingsFileName));
    if (!OpenRegularFile(file, QIODevice::ReadOnly))
        return std::nullopt;
    // A failing read yields no bytes, which is no usable record either.
    return DecodeSettings(file.read(SettingsRecordSize));
}

void WriteSettingsFile(const SettingsRecord& record)
{
    // Emptying the file and then writing it would leave it short if the program were killed or
    // the disk filled in between, and the next start would lose the player's size and colours.
    ReplaceFileContent(QString::fromLatin1(SettingsFileName), EncodeSettings(record));
}

// Standard streams in binary mode with exceptions off: the settings file never raises.
#include "settings/SettingsFile.h"

#include "platform/FileStream.h"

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
    const QByteArray bytes = EncodeSettings(record);
    std::ofstream out(SettingsFileName, std::ios::binary | std::ios::trunc);
    out.write(bytes.constData(), bytes.size());
}

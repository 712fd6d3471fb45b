// Any bytes in place of the settings file: the loader yields nothing or a board size of 3 to 10,
// with the colours taken exactly as stored.
#include "FuzzDirectory.h"
#include "settings/SettingsFile.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    EnterScratchDirectory();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    WriteWholeFile(QString::fromLatin1(SettingsFileName), bytes);
    const std::optional<SettingsRecord> record = ReadSettingsFile();
    if (record.has_value() != (size >= SettingsRecordSize))
        std::abort();
    if (!record)
        return 0;
    if (record->BoardSize < 3 || record->BoardSize > 10)
        std::abort();
    const QByteArray encoded = EncodeSettings(*record);
    if (encoded.size() != SettingsRecordSize || encoded.mid(4) != bytes.mid(4, 16))
        std::abort();
    // Saving what was loaded and loading it again gives the same record.
    WriteSettingsFile(*record);
    if (ReadSettingsFile() != record)
        std::abort();
    return 0;
}

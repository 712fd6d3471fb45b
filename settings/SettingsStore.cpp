// The settings file on disk, through standard streams whose failures raise nothing.
#include "settings/SettingsStore.h"

#include "board/GameState.h"
#include "platform/FileStream.h"
#include "settings/Appearance.h"
#include "settings/SettingsRecord.h"

#include <fstream>

void LoadSettings(TForm1& form)
{
    std::optional<SettingsRecord> record;
    // A directory of that name counts as no file.
    if (FileExists(QString::fromLatin1(SettingsFileName))) {
        std::ifstream in(SettingsFileName, std::ios::binary);
        char bytes[SettingsRecordSize];
        in.read(bytes, SettingsRecordSize);
        record = DecodeSettings(QByteArrayView(bytes, in.gcount()));
    }
    if (!record) {
        BoardSize = DefaultBoardSize;
        return;
    }
    BoardSize = record->BoardSize;
    ApplyAppearance(form, {record->BackgroundColor, record->BoxColor, record->TileColor, record->NumberColor});
}

void SaveSettings(const TForm1& form)
{
    const Appearance colors = CurrentAppearance(form);
    const QByteArray bytes = EncodeSettings({BoardSize, colors.Background, colors.Box, colors.Tile, colors.Number});
    std::ofstream out(SettingsFileName, std::ios::binary | std::ios::trunc);
    out.write(bytes.constData(), bytes.size());
}

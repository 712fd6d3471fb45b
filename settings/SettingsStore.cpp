// Start-up and close: the settings file's values go to and come from the game and its window.
#include "settings/SettingsStore.h"

#include "board/GameState.h"
#include "settings/Appearance.h"
#include "settings/SettingsFile.h"

void LoadSettings(TForm1& form)
{
    const std::optional<SettingsRecord> record = ReadSettingsFile();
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
    WriteSettingsFile({BoardSize, colors.Background, colors.Box, colors.Tile, colors.Number});
}

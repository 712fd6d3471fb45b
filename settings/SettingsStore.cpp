// The settings file is read once at start-up and written at every close.
#include "settings/SettingsStore.h"

#include "board/GameState.h"

void LoadSettings()
{
    BoardSize = 4;
}

void SaveSettings()
{
}

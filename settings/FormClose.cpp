// The main window's close handler: every close, however asked for, saves the settings.
#include "app/MainWindow.h"
#include "settings/SettingsStore.h"

void TForm1::FormClose()
{
    SaveSettings(*this);
}

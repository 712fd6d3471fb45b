// The colour commands of the settings menu.
#include "app/MainWindow.h"
#include "settings/SettingsStore.h"

void TForm1::FormClose()
{
    SaveSettings();
}

void TForm1::N11Click() {}
void TForm1::N12Click() {}
void TForm1::N13Click() {}
void TForm1::N14Click() {}
void TForm1::N15Click() {}

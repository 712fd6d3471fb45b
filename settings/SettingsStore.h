// Board size and colours, read from the settings file at start-up and written at close.
#pragma once

void LoadSettings();
void SaveSettings();

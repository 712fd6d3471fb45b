// Board size and colours, read from the settings file at start-up and written at every close.
#pragma once

class TForm1;

// Sets BoardSize and the colours of the window, the box and all tiles from the file; without a
// usable file BoardSize is 4 and the colours stay as they are. Never reports anything.
void LoadSettings(TForm1& form);

// Writes exactly 20 bytes; a file that cannot be created or written is left silently.
void SaveSettings(const TForm1& form);

// The four colours of the main window: background, box, tile faces and tile numbers.
#pragma once

#include "platform/controls/Color.h"

class TForm1;

struct Appearance {
    TColor Background;
    TColor Box;
    TColor Tile;
    TColor Number;
};

// The layout's colours, in force on a first start and restored by the default-colours command.
constexpr Appearance DefaultAppearance{clGreen, clTeal, clBtnFace, clRed};

// Tile 1 is shown on every board size and all 100 tiles always agree, so it stands for them all.
Appearance CurrentAppearance(const TForm1& form);
// The tile colours go to every one of the 100 tiles, the blank and the hidden ones included, so a
// later board size shows the same colours.
void ApplyAppearance(TForm1& form, const Appearance& colors);

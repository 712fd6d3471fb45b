// The colour selection dialog: one current colour, shown selected when the dialog opens.
#pragma once

#include "platform/controls/Color.h"

class QWidget;

class TColorDialog {
public:
    TColor Color = clBlack;

    // Shows the dialog modally; true and Color set to the choice on OK, false and nothing changed on cancel.
    bool Execute(QWidget* parent);
};

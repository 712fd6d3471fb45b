// The colour selection dialog: one current colour, shown selected when the dialog opens.
#pragma once

#include "platform/Color.h"

#include <QList>

class QWidget;

class TColorDialog {
public:
    TColorDialog();

    TColor Color = clBlack;

    // Shows the dialog modally; true and Color set to the choice on OK, false and nothing changed on cancel.
    bool Execute(QWidget* parent);

private:
    // The custom colours the player defined: kept once the dialog closes with OK, for this run only.
    QList<QColor> customColors_;
};

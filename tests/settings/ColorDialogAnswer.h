// Answers the game's modal colour dialog from inside its event loop, the way a player would.
#pragma once

#include <QColor>
#include <functional>
#include <memory>

class QColorDialog;

struct ColorDialogSeen {
    bool opened = false;
    QColor openedOn;
};

// Arms an answer for the next colour dialog: choose `choice` and press OK, or cancel when `choice`
// is invalid. `whileOpen` runs first, with the dialog on screen. The result tells whether a dialog
// opened and which colour it showed selected.
std::shared_ptr<ColorDialogSeen> AnswerNextColorDialog(const QColor& choice,
                                                       std::function<void(QColorDialog&)> whileOpen = {});

// Answers the game's modal colour dialog from inside its event loop, the way a player would.
#pragma once

#include <QColor>
#include <QTimer>
#include <functional>
#include <memory>

class QColorDialog;

struct ColorDialogSeen {
    bool opened = false;
    QColor openedOn;
    // Looks for the dialog until it is up; gone with this record, so an answer armed for a dialog
    // that never came cannot answer a later test's dialog.
    QTimer looking;
};

// Arms an answer for the next colour dialog: choose `choice` and press OK, or cancel when `choice`
// is invalid. `whileOpen` runs first, with the dialog on screen. The result tells whether a dialog
// opened and which colour it showed selected; keep it until the dialog has been answered.
[[nodiscard]] std::shared_ptr<ColorDialogSeen> AnswerNextColorDialog(const QColor& choice,
                                                                     std::function<void(QColorDialog&)> whileOpen = {});

// The system message box: text, title, one OK button, no icon, no owner; the caller waits.
#pragma once

#include <QString>

void ShowMessageBox(const QString& text, const QString& title);
// Dismisses every message box still up, as its OK would, so that the program can end: called when
// the main window closes. The system's box on Windows runs a loop of its own, which would keep the
// program alive, windowless, until the player pressed OK; Qt's boxes end with Qt's event loops.
void EndMessageBoxes();

// The system message box: text, title, one OK button, no icon, no owner; the caller waits.
#pragma once

#include <QString>

void ShowMessageBox(const QString& text, const QString& title);

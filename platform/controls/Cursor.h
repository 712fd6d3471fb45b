// The window cursors the game shows, by their platform values.
#pragma once

class QWidget;

enum TCursor { crDefault = 0, crHandPoint = -21 };

void SetCursor(QWidget* window, TCursor cursor);
TCursor CursorOf(const QWidget* window);

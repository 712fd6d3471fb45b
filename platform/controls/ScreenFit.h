// Where a window's frame stands so that the whole of it lies in the screen's available area.
#pragma once

#include <QPoint>
#include <QRect>

// The frame's top-left: unchanged when the frame fits in the area; otherwise moved, on each axis
// apart, just far enough to bring its far edge inside (up and left, or down and right where it
// starts outside), and to the area's top or left edge when the frame is larger than the area.
// Frame and area are in the program's pixels, ratio device pixels to one of them: at a fractional
// ratio the frame ends inside the area in device pixels too, as the window system rounds them.
QPoint KeptOnScreen(const QRect& frame, const QRect& area, qreal ratio = 1);

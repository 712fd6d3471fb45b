// The page's scale of the game's desktop: one factor for every window, chosen for the page's size.
#pragma once

#include <QPoint>

class QWidget;

// From now on the program's pixels are drawn larger or smaller by one factor, chosen again
// whenever the page is resized or turned: the main window fits the page with a small margin, and
// stands in its middle; every open window keeps its place beside it and lies wholly on the page.
// Called before the main window first shows.
void StartPageScale(QWidget& mainWindow);

// How far the page moves a window from its designed place on the classic desktop's screen.
QPoint PagePlaceOffset();

// CSS pixels per program pixel.
double PageScale();

// Whether the player points with a finger rather than a mouse.
bool PageTouched();

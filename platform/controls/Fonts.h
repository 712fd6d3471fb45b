// The one place where the layout's Windows font names meet the fonts a system has.
#pragma once

#include <QFont>
#include <QString>

// Pixel height of a font size in points at the layout's 96 dots per inch.
int PointsToPixels(int points);

// The font to draw with for a layout font name and size in points.
QFont MappedFont(const QString& layoutFamily, int points, bool bold = false);

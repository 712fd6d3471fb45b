// The colour a widget paints itself in, read from its own pixels rather than from its settings.
#pragma once

#include <QColor>

class QWidget;

// The colour most of the widget's own pixels have, its children left out.
QColor DrawnColor(QWidget* widget);

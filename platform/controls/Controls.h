// Labels and buttons placed in their parent's coordinates; labels never read their text as markup.
#pragma once

#include <QFont>
#include <QRect>
#include <QString>

class QLabel;
class QPushButton;
class QWidget;

// A plain-text label that takes the size of its text.
QLabel* AutoSizeLabel(QWidget* parent, const char* name, int left, int top, const QString& text, const QFont& font);

// A plain-text label of fixed size whose text wraps at word boundaries.
QLabel* WrappedLabel(QWidget* parent, const char* name, const QRect& bounds, const QString& text, const QFont& font);

QPushButton* Button(QWidget* parent, const char* name, const QRect& bounds, const QString& caption);

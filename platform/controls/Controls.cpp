// Plain text only: a caption is shown as written, never read as markup.
#include "platform/controls/Controls.h"

#include <QLabel>
#include <QPushButton>

namespace {

// Leaves position and size to the two callers below. The parent owns the label and deletes it.
QLabel* PlainLabel(QWidget* parent, const char* name, const QString& text, const QFont& font)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    // Qt's default, AutoText, would guess from the text itself whether it is rich text.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setFont(font);
    label->setText(text);
    return label;
}

} // namespace

QLabel* AutoSizeLabel(QWidget* parent, const char* name, int left, int top, const QString& text, const QFont& font)
{
    QLabel* label = PlainLabel(parent, name, text, font);
    label->move(left, top);
    // Needs the font and text already set; a later setText does not resize the label.
    label->adjustSize();
    return label;
}

QLabel* WrappedLabel(QWidget* parent, const char* name, const QRect& bounds, const QString& text, const QFont& font)
{
    QLabel* label = PlainLabel(parent, name, text, font);
    label->setWordWrap(true);
    // Lines that wrap past the bottom of bounds are cut off.
    label->setGeometry(bounds);
    return label;
}

QPushButton* Button(QWidget* parent, const char* name, const QRect& bounds, const QString& caption)
{
    // Unlike in these labels, a single ampersand in the caption marks a shortcut letter; a doubled
    // one shows as itself.
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(bounds);
    return button;
}

// TPanel: an opaque frame (so moving it is a blit) painted with raised or lowered bevels.
#include "platform/Panel.h"

#include "platform/Fonts.h"

#include <QEvent>
#include <QPainter>

namespace {

// Draws width rings inside rect: top and left in one colour, bottom and right in the other.
void Frame3D(QPainter& painter, QRect& rect, const QColor& topLeft, const QColor& bottomRight, int width)
{
    // Each pass draws one ring and shrinks the caller's rect by a pixel on every side, so a width
    // of 2 on a 100 by 50 rect leaves 96 by 46. The size test ends the loop once there is no room
    // for another ring.
    for (int i = 0; i < width && rect.width() > 1 && rect.height() > 1; ++i) {
        painter.setPen(topLeft);
        // The top and left lines stop one pixel short, so the top right and bottom left corners
        // take the bottomRight colour.
        painter.drawLine(rect.left(), rect.top(), rect.right() - 1, rect.top());
        painter.drawLine(rect.left(), rect.top(), rect.left(), rect.bottom() - 1);
        painter.setPen(bottomRight);
        painter.drawLine(rect.right(), rect.top(), rect.right(), rect.bottom());
        painter.drawLine(rect.left(), rect.bottom(), rect.right(), rect.bottom());
        rect.adjust(1, 1, -1, -1);
    }
}

void DrawBevel(QPainter& painter, QRect& rect, TBevel bevel, int width)
{
    // The rect stays as it was, so whatever is drawn next starts at the same edge.
    if (bevel == TBevel::None)
        return;
    const QColor light = ToQColor(clBtnHighlight);
    const QColor shadow = ToQColor(clBtnShadow);
    if (bevel == TBevel::Raised)
        Frame3D(painter, rect, light, shadow, width);
    else
        Frame3D(painter, rect, shadow, light, width);
}

} // namespace

TPanel::TPanel(QWidget* parent) : QFrame(parent)
{
    // Qt fills the widget with the palette's Window colour before paintEvent, which therefore
    // draws only bevels and caption.
    setAutoFillBackground(true);
    setFont(MappedFont(QStringLiteral("MS Sans Serif"), 8));
    ApplyBackground();
}

void TPanel::SetCaption(const QString& caption)
{
    if (caption == caption_)
        return;
    caption_ = caption;
    update();
}

void TPanel::SetColor(TColor color)
{
    color_ = color;
    ApplyBackground();
}

void TPanel::SetFontColor(TColor color)
{
    fontColor_ = color;
    update();
}

void TPanel::SetFontSize(int points)
{
    QFont f = font();
    // Sizes are compared in pixels, after conversion, so asking for the present size again does
    // not set the font anew.
    const int pixels = PointsToPixels(points);
    if (f.pixelSize() == pixels)
        return;
    f.setPixelSize(pixels);
    setFont(f);
}

void TPanel::SetFontName(const QString& family)
{
    // The 8 is only a starting size: the current pixel size and boldness are copied over it, so
    // both survive a change of family.
    QFont f = MappedFont(family, 8);
    f.setPixelSize(font().pixelSize());
    f.setBold(font().bold());
    setFont(f);
}

void TPanel::SetFontBold(bool bold)
{
    QFont f = font();
    f.setBold(bold);
    setFont(f);
}

void TPanel::SetBevelOuter(TBevel bevel)
{
    bevelOuter_ = bevel;
    update();
}

void TPanel::SetBevelInner(TBevel bevel)
{
    bevelInner_ = bevel;
    update();
}

void TPanel::SetBevelWidth(int width)
{
    bevelWidth_ = width;
    update();
}

void TPanel::ApplyBackground()
{
    QPalette p = palette();
    p.setColor(QPalette::All, QPalette::Window, ToQColor(color_));
    setPalette(p);
}

// ApplyBackground sets the widget's own palette, which raises PaletteChange and not
// ApplicationPaletteChange, so this handler does not set itself off again.
void TPanel::changeEvent(QEvent* event)
{
    // System colours follow the desktop: redraw from the new palette when it changes.
    if (event->type() == QEvent::ApplicationPaletteChange && IsSystemColor(color_))
        ApplyBackground();
    QFrame::changeEvent(event);
}

void TPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QRect inside = rect();
    // The order matters, since each call shrinks inside: the inner bevel lies within the outer
    // one, and the caption is centred in what both leave.
    DrawBevel(painter, inside, bevelOuter_, bevelWidth_);
    DrawBevel(painter, inside, bevelInner_, bevelWidth_);
    if (!caption_.isEmpty()) {
        painter.setPen(ToQColor(fontColor_));
        painter.drawText(inside, Qt::AlignCenter | Qt::TextSingleLine, caption_);
    }
}

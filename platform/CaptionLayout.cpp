// TCaptionLayout: the steps of Qt's own drawText for one centred line, with the layout kept between
// paints. Text that drawText would change first (line breaks, tabs, length variants) or decorate is
// left to drawText itself.
#include "platform/CaptionLayout.h"

#include <QPainter>
#include <QTextOption>

namespace {

bool NeedsDrawText(const QString& text, const QFont& font)
{
    if (font.underline() || font.overline() || font.strikeOut())
        return true;
    for (const QChar c : text) {
        if (c == u'\r' || c == u'\n' || c == u'\t' || c == QChar(0x9c) || c == QChar::LineSeparator)
            return true;
    }
    return false;
}

} // namespace

bool TCaptionLayout::Fits(const QPainter& painter, const QString& text) const
{
    return layout_ && text == text_ && painter.font() == font_ && painter.layoutDirection() == direction_;
}

void TCaptionLayout::Layout(const QPainter& painter, const QString& text)
{
    text_ = text;
    font_ = painter.font();
    direction_ = painter.layoutDirection();
    layout_ = std::make_unique<QTextLayout>(text_, font_);
    QTextOption option;
    option.setTextDirection(direction_);
    // The centring is done when drawing, not by the layout.
    option.setAlignment(Qt::AlignLeft);
    layout_->setTextOption(option);
    layout_->setCacheEnabled(true);
    layout_->beginLayout();
    QTextLine line = layout_->createLine();
    // drawText's width for a line that does not wrap, and its first line at the origin.
    line.setLineWidth(0x01000000);
    line.setPosition(QPointF(0, 0));
    layout_->endLayout();
    height_ = line.ascent() + line.descent();
}

void TCaptionLayout::Draw(QPainter& painter, const QRect& rect, const QString& text)
{
    if (text.isEmpty() || painter.pen().style() == Qt::NoPen)
        return;
    if (NeedsDrawText(text, painter.font())) {
        painter.drawText(rect, Qt::AlignCenter | Qt::TextSingleLine, text);
        return;
    }
    if (!Fits(painter, text))
        Layout(painter, text);
    const QTextLine line = layout_->lineAt(0);
    const QRectF r(rect);
    const qreal yoff = (r.height() - height_) / 2;
    const QRectF bounds(r.x() + (r.width() - line.naturalTextWidth()) / 2, r.y() + yoff, line.naturalTextWidth(),
                        height_);
    const bool clip = !r.contains(bounds);
    if (clip) {
        painter.save();
        painter.setClipRect(r, Qt::IntersectClip);
    }
    line.draw(&painter, QPointF(r.x() + (r.width() - line.horizontalAdvance()) / 2, r.y() + yoff));
    if (clip)
        painter.restore();
}

// TCaptionLayout: the steps of Qt's own drawText for one centred line, with the layout kept between
// paints. Text that drawText would change first (line breaks, tabs, length variants) or decorate is
// left to drawText itself.
#include "platform/CaptionLayout.h"

#include <QGlyphRun>
#include <QPainter>
#include <QTextOption>
#include <utility>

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

bool TCaptionLayout::MakePicture(const QPainter& painter, QSize box, QPointF offset, const QColor& ground)
{
    pictureBox_ = box;
    picturePen_ = painter.pen().color().rgba();
    pictureGround_ = ground.rgba();
    QRectF ink;
    for (const QGlyphRun& run : layout_->glyphRuns())
        ink |= run.boundingRect();
    // Room for the edge pixels antialiasing and hinting add around the glyphs' outlines.
    constexpr int Margin = 3;
    pictureRect_ = ink.translated(offset).toAlignedRect().adjusted(-Margin, -Margin, Margin, Margin);
    if (!QRect(QPoint(0, 0), box).contains(pictureRect_)) {
        picture_ = QPixmap();
        return false;
    }
    picture_ = QPixmap(pictureRect_.size());
    picture_.fill(ground);
    QPainter picturePainter(&picture_);
    picturePainter.setPen(painter.pen());
    // Moved by whole pixels, the glyphs fall on the same fractions of a pixel as on the panel.
    layout_->lineAt(0).draw(&picturePainter, offset - QPointF(pictureRect_.topLeft()));
    return true;
}

void TCaptionLayout::Draw(QPainter& painter, const QRect& rect, const QString& text, const QColor& ground)
{
    if (text.isEmpty() || painter.pen().style() == Qt::NoPen)
        return;
    if (NeedsDrawText(text, painter.font())) {
        painter.drawText(rect, Qt::AlignCenter | Qt::TextSingleLine, text);
        return;
    }
    if (!Fits(painter, text)) {
        Layout(painter, text);
        picture_ = QPixmap();
        drawnOnce_ = false;
    }
    const QTextLine line = layout_->lineAt(0);
    const QRectF r(rect);
    const qreal yoff = (r.height() - height_) / 2;
    const QRectF bounds(r.x() + (r.width() - line.naturalTextWidth()) / 2, r.y() + yoff, line.naturalTextWidth(),
                        height_);
    const bool clip = !r.contains(bounds);
    const QPointF offset((r.width() - line.horizontalAdvance()) / 2, yoff);
    if (!clip && ground.isValid()) {
        const bool kept = !picture_.isNull() && pictureBox_ == rect.size()
            && picturePen_ == painter.pen().color().rgba() && pictureGround_ == ground.rgba();
        if (kept || (std::exchange(drawnOnce_, true) && MakePicture(painter, rect.size(), offset, ground))) {
            painter.drawPixmap(rect.topLeft() + pictureRect_.topLeft(), picture_);
            return;
        }
    }
    if (clip) {
        painter.save();
        painter.setClipRect(r, Qt::IntersectClip);
    }
    line.draw(&painter, r.topLeft() + offset);
    if (clip)
        painter.restore();
}

// A panel's one-line caption, laid out once and drawn where QPainter::drawText puts a centred line.
#pragma once

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <QTextLayout>
#include <memory>

class QPainter;

class TCaptionLayout {
public:
    // Draws text centred in rect with the painter's font and pen, pixel for pixel as
    // drawText(rect, Qt::AlignCenter | Qt::TextSingleLine, text) does. A deal repaints every tile, and
    // laying out the same number again was half of each tile's paint: the layout is kept until the
    // text, the font or the direction changes. Given ground, the opaque colour that fills rect
    // behind the text, with the painter moved by whole pixels only, the drawn text is kept too, as a
    // picture of the few pixels around its glyphs, and later paints blit it. The picture is made at
    // the second draw: a caption drawn once, as every tile is at start-up, keeps no memory for it.
    void Draw(QPainter& painter, const QRect& rect, const QString& text, const QColor& ground = QColor());

private:
    bool Fits(const QPainter& painter, const QString& text) const;
    void Layout(const QPainter& painter, const QString& text);
    // The picture of the text drawn at offset in a box of this size; false where the glyphs come
    // too near the box's edge to be cut out of it.
    bool MakePicture(const QPainter& painter, QSize box, QPointF offset, const QColor& ground);

    std::unique_ptr<QTextLayout> layout_;
    QString text_;
    QFont font_;
    Qt::LayoutDirection direction_ = Qt::LeftToRight;
    qreal height_ = 0;

    QPixmap picture_;
    // Where the picture stands in the box, and what it was drawn for.
    QRect pictureRect_;
    QSize pictureBox_;
    QRgb picturePen_ = 0;
    QRgb pictureGround_ = 0;
    bool drawnOnce_ = false;
};

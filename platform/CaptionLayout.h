// A panel's one-line caption, laid out once and drawn where QPainter::drawText puts a centred line.
#pragma once

#include <QFont>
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
    // text, the font or the direction changes.
    void Draw(QPainter& painter, const QRect& rect, const QString& text);

private:
    bool Fits(const QPainter& painter, const QString& text) const;
    void Layout(const QPainter& painter, const QString& text);

    std::unique_ptr<QTextLayout> layout_;
    QString text_;
    QFont font_;
    Qt::LayoutDirection direction_ = Qt::LeftToRight;
    qreal height_ = 0;
};

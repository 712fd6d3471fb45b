// TPanel: an opaque frame (so moving it is a blit) painted with raised or lowered bevels.
#include "platform/controls/Panel.h"

#include "platform/controls/Fonts.h"

#include <QAccessible>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QTransform>
#include <algorithm>
#include <cstring>

namespace {

// Draws rings inside rect, in device pixels: top and left in one colour, bottom and right in the other.
void Frame3D(QPainter& painter, QRect& rect, const QColor& topLeft, const QColor& bottomRight, int rings)
{
    for (int i = 0; i < rings && rect.width() > 1 && rect.height() > 1; ++i) {
        painter.fillRect(rect.left(), rect.top(), rect.width() - 1, 1, topLeft);
        painter.fillRect(rect.left(), rect.top(), 1, rect.height() - 1, topLeft);
        painter.fillRect(rect.right(), rect.top(), 1, rect.height(), bottomRight);
        painter.fillRect(rect.left(), rect.bottom(), rect.width(), 1, bottomRight);
        rect.adjust(1, 1, -1, -1);
    }
}

void DrawBevel(QPainter& painter, QRect& rect, TBevel bevel, int rings)
{
    if (bevel == TBevel::None)
        return;
    const QColor light = ToQColor(clBtnHighlight);
    const QColor shadow = ToQColor(clBtnShadow);
    if (bevel == TBevel::Raised)
        Frame3D(painter, rect, light, shadow, rings);
    else
        Frame3D(painter, rect, shadow, light, rings);
}

// Under a fractional scale a panel's edges fall between device pixels, so one-pixel lines drawn
// in its own coordinates come out one or two pixels wide depending on where the panel stands.
// Switches the painter to device pixels and returns the panel's rectangle there, its edges on the
// pixels Qt fills for the background.
QRect ToDevicePixels(QPainter& painter, const QRect& logical)
{
    const QTransform toDevice = painter.deviceTransform();
    const QRectF exact = toDevice.mapRect(QRectF(logical));
    painter.setWorldTransform(toDevice.inverted(), true);
    return QRect(QPoint(qRound(exact.left()), qRound(exact.top())),
                 QPoint(qRound(exact.right()) - 1, qRound(exact.bottom()) - 1));
}

// Only where the panel's pixels are its own coordinates moved by whole pixels; at other scales
// its edges depend on where the panel stands.
bool WholePixelShift(const QTransform& toDevice)
{
    return toDevice.type() <= QTransform::TxTranslate && toDevice.dx() == qRound(toDevice.dx())
        && toDevice.dy() == qRound(toDevice.dy());
}

// The part of a face that differs from its back, the face without a caption, widened to be
// centred on the face: its place is then known from its size alone, and the back with it blitted
// on top makes the face again, pixel for pixel.
QPixmap CaptionPiece(const QPixmap& face, const QPixmap& back)
{
    const QImage drawn = face.toImage();
    const QImage bare = back.toImage();
    const int width = drawn.width();
    const int height = drawn.height();
    const int bytes = drawn.depth() / 8;
    // A caption that changes no pixel keeps the middle pixel or two.
    int left = (width - 1) / 2, right = width - 1 - left;
    int top = (height - 1) / 2, bottom = height - 1 - top;
    for (int y = 0; y < height; ++y) {
        const uchar* line = drawn.constScanLine(y);
        const uchar* bareLine = bare.constScanLine(y);
        if (std::memcmp(line, bareLine, size_t(width) * bytes) == 0)
            continue;
        top = std::min(top, y);
        bottom = std::max(bottom, y);
        for (int x = 0; x < width; ++x) {
            if (std::memcmp(line + x * bytes, bareLine + x * bytes, bytes) != 0) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    const int marginX = std::min(left, width - 1 - right);
    const int marginY = std::min(top, height - 1 - bottom);
    return face.copy(marginX, marginY, width - 2 * marginX, height - 2 * marginY);
}

} // namespace

// A panel draws in its window's font until it is given one of its own, as the layout's panels
// take their form's.
TPanel::TPanel(QWidget* parent) : QFrame(parent) {}

void TPanel::SetCaption(const QString& caption)
{
    if (caption == caption_)
        return;
    caption_ = caption;
    update();
    // The caption is the panel's accessible name: tell a listening screen reader it changed.
    if (QAccessible::isActive() && accessibleName().isEmpty()) {
        QAccessibleEvent event(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}

void TPanel::SetColor(TColor color)
{
    color_ = color;
    update();
}

void TPanel::SetFontColor(TColor color)
{
    fontColor_ = color;
    update();
}

void TPanel::SetFontSize(int points)
{
    QFont f = font();
    const int pixels = PointsToPixels(points);
    if (f.pixelSize() == pixels)
        return;
    f.setPixelSize(pixels);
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

void TPanel::SetFaceShared(bool shared)
{
    faceShared_ = shared;
    update();
}

// The pixmap cache's key for a face without a caption: everything it is drawn from, the numbers as
// they are stored (formatting them was most of a tile's paint), then the font's key.
QString TPanel::FaceState::Key(const QString& fontKey) const
{
    const struct {
        int width, height;
        QRgb color, light, shadow, pen;
        int outer, inner, rings, dpi, direction;
    } numbers{size.width(), size.height(), color, light, shadow, pen, int(outer), int(inner), rings, dpi,
              int(direction)};
    static_assert(sizeof numbers % sizeof(QChar) == 0);
    QString key;
    key.reserve(qsizetype(sizeof numbers / sizeof(QChar)) + fontKey.size());
    key.append(reinterpret_cast<const QChar*>(&numbers), qsizetype(sizeof numbers / sizeof(QChar)));
    key.append(fontKey);
    return key;
}

void TPanel::PaintFace(QPainter& painter, const QColor& color, int rings, const QString& caption) const
{
    painter.fillRect(rect(), color);
    if (bevelOuter_ != TBevel::None || bevelInner_ != TBevel::None) {
        painter.save();
        QRect device = ToDevicePixels(painter, rect());
        DrawBevel(painter, device, bevelOuter_, rings);
        DrawBevel(painter, device, bevelInner_, rings);
        painter.restore();
    }
    if (!caption.isEmpty()) {
        const int inset = (bevelOuter_ != TBevel::None) * bevelWidth_ + (bevelInner_ != TBevel::None) * bevelWidth_;
        painter.setPen(ToQColor(fontColor_));
        painter.drawText(rect().adjusted(inset, inset, -inset, -inset), Qt::AlignCenter | Qt::TextSingleLine, caption);
    }
}

QPixmap TPanel::DrawnFace(const QColor& color, int rings, const QString& caption) const
{
    QPixmap face(size());
    QPainter painter(&face);
    // As the panel's own painter starts: its font, at the panel's resolution, and its direction.
    painter.setFont(QFont(font(), this));
    painter.setLayoutDirection(layoutDirection());
    PaintFace(painter, color, rings, caption);
    return face;
}

// The colour is painted, not set in a palette, for the reason the client area gives; a system
// colour is read at paint time and so follows the desktop.
void TPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QColor color = ToQColor(color_);
    // Every ring as thick as the scale makes one pixel, the same on every panel.
    const int rings = std::max(1, qRound(bevelWidth_ * painter.deviceTransform().m11()));
    if (!faceShared_ || color.alpha() != 255 || !WholePixelShift(painter.deviceTransform())) {
        PaintFace(painter, color, rings, caption_);
        return;
    }
    // Made from copies that share their data, the state costs no allocation; the keys are spelt
    // out again only when the face has changed since the last paint, and a deal, which changes
    // every tile's caption alone, looks up the caption's piece alone.
    const FaceState state{size(),
                          color.rgba(),
                          ToQColor(clBtnHighlight).rgba(),
                          ToQColor(clBtnShadow).rgba(),
                          ToQColor(fontColor_).rgba(),
                          bevelOuter_,
                          bevelInner_,
                          rings,
                          logicalDpiY(),
                          layoutDirection(),
                          font()};
    const bool sameBack = state == faceState_;
    if (!sameBack) {
        if (state.font != faceState_.font)
            fontKey_ = state.font.key();
        faceState_ = state;
        backKey_ = state.Key(fontKey_);
        back_ = QPixmap();
    }
    if (!sameBack || caption_ != faceCaption_) {
        faceCaption_ = caption_;
        pieceKey_ = backKey_ + u'\n' + caption_;
        piece_ = QPixmap();
    }
    if (back_.isNull() && !QPixmapCache::find(backKey_, &back_)) {
        back_ = DrawnFace(color, rings, QString());
        QPixmapCache::insert(backKey_, back_);
    }
    painter.drawPixmap(0, 0, back_);
    if (caption_.isEmpty())
        return;
    // The caption changes a few pixels of the face: those alone are kept, and blitted over its back.
    if (piece_.isNull() && !QPixmapCache::find(pieceKey_, &piece_)) {
        piece_ = CaptionPiece(DrawnFace(color, rings, caption_), back_);
        QPixmapCache::insert(pieceKey_, piece_);
    }
    painter.drawPixmap((width() - piece_.width()) / 2, (height() - piece_.height()) / 2, piece_);
}

// TPanel: an opaque frame (so moving it is a blit) painted with raised or lowered bevels.
#include "platform/controls/Panel.h"

#include "platform/controls/Fonts.h"

#include <QAccessible>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QTransform>
#include <algorithm>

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

// The pixmap cache's key for a face: everything it is drawn from, the numbers as they are stored
// (a deal changes every tile's key, and formatting them was most of a tile's paint), then the
// font's key and the caption.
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
    key.reserve(qsizetype(sizeof numbers / sizeof(QChar)) + fontKey.size() + 1 + caption.size());
    key.append(reinterpret_cast<const QChar*>(&numbers), qsizetype(sizeof numbers / sizeof(QChar)));
    key.append(fontKey).append(u'\n').append(caption);
    return key;
}

void TPanel::PaintFace(QPainter& painter, const QColor& color, int rings) const
{
    painter.fillRect(rect(), color);
    if (bevelOuter_ != TBevel::None || bevelInner_ != TBevel::None) {
        painter.save();
        QRect device = ToDevicePixels(painter, rect());
        DrawBevel(painter, device, bevelOuter_, rings);
        DrawBevel(painter, device, bevelInner_, rings);
        painter.restore();
    }
    if (!caption_.isEmpty()) {
        const int inset = (bevelOuter_ != TBevel::None) * bevelWidth_ + (bevelInner_ != TBevel::None) * bevelWidth_;
        painter.setPen(ToQColor(fontColor_));
        painter.drawText(rect().adjusted(inset, inset, -inset, -inset), Qt::AlignCenter | Qt::TextSingleLine, caption_);
    }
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
        PaintFace(painter, color, rings);
        return;
    }
    // Made from copies that share their data, the state costs no allocation; the key is spelt out
    // again only when the face has changed since the last paint.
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
                          font(),
                          caption_};
    if (!(state == faceState_)) {
        if (state.font != faceState_.font)
            fontKey_ = state.font.key();
        faceState_ = state;
        faceKey_ = state.Key(fontKey_);
    }
    QPixmap face;
    if (!QPixmapCache::find(faceKey_, &face)) {
        face = QPixmap(size());
        QPainter facePainter(&face);
        // As the panel's own painter starts: its font, at the panel's resolution, and its direction.
        facePainter.setFont(QFont(font(), this));
        facePainter.setLayoutDirection(layoutDirection());
        PaintFace(facePainter, color, rings);
        facePainter.end();
        QPixmapCache::insert(faceKey_, face);
    }
    painter.drawPixmap(0, 0, face);
}

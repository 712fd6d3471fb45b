// TImage: takes no pointer input, so moves over a picture belong to its window. Pictures are drawn
// from their vector source each time, so they are sharp at any scale of the screen, or from the
// build's own drawing where the host keeps one for that size.
#include "platform/controls/Image.h"

#include "platform/host/Host.h"

#include <QPainter>
#include <QSvgRenderer>

TImage::TImage(QWidget* parent, int left, int top, int width, int height) : QWidget(parent)
{
    setGeometry(left, top, width, height);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TImage::LoadStretched(const QString& svgResource)
{
    LoadIcon(svgResource, QSize());
}

void TImage::LoadIcon(const QString& svgResource, QSize size)
{
    resource_ = svgResource;
    delete svg_;
    svg_ = nullptr;
    drawn_ = QImage();
    drawnFor_ = QSize();
    drawSize_ = size;
    update();
}

void TImage::paintEvent(QPaintEvent*)
{
    if (resource_.isEmpty())
        return;
    const QRectF target = drawSize_.isValid() ? QRectF(QPointF(0, 0), drawSize_) : QRectF(rect());
    QPainter painter(this);
    // A picture the build drew for this size and screen is used as it stands.
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = (target.size() * ratio).toSize();
    if (drawnFor_ != pixels) {
        drawnFor_ = pixels;
        drawn_ = QSizeF(pixels) == target.size() * ratio ? PictureDrawnAtBuild(resource_, pixels) : QImage();
        drawn_.setDevicePixelRatio(ratio);
    }
    if (!drawn_.isNull()) {
        painter.drawImage(target, drawn_);
        return;
    }
    // Read at the first paint: windows made at start and never shown never read their pictures.
    if (!svg_) {
        svg_ = new QSvgRenderer(resource_, this);
        svg_->setAspectRatioMode(Qt::IgnoreAspectRatio);
    }
    if (svg_->isValid())
        svg_->render(&painter, target);
}

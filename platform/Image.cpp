// TImage: takes no pointer input, so moves over a picture belong to its window. Pictures are drawn
// from their vector source each time, so they are sharp at any scale of the screen.
#include "platform/Image.h"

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
    drawSize_ = size;
    update();
}

void TImage::paintEvent(QPaintEvent*)
{
    // Read at the first paint: windows made at start and never shown never read their pictures.
    if (!svg_ && !resource_.isEmpty()) {
        svg_ = new QSvgRenderer(resource_, this);
        svg_->setAspectRatioMode(Qt::IgnoreAspectRatio);
    }
    if (!svg_ || !svg_->isValid())
        return;
    QPainter painter(this);
    svg_->render(&painter, drawSize_.isValid() ? QRectF(QPointF(0, 0), drawSize_) : QRectF(rect()));
}

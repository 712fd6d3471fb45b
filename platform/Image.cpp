// TImage: takes no pointer input, so moves over a picture belong to its window.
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
    if (!svg_)
        svg_ = new QSvgRenderer(this);
    svg_->load(svgResource);
    svg_->setAspectRatioMode(Qt::IgnoreAspectRatio);
    update();
}

void TImage::LoadIcon(const QIcon& icon, QSize size)
{
    icon_ = icon;
    iconSize_ = size;
    update();
}

void TImage::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (svg_ && svg_->isValid())
        svg_->render(&painter, QRectF(rect()));
    else if (!icon_.isNull())
        painter.drawPixmap(0, 0, icon_.pixmap(iconSize_));
}

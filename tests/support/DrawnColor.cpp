// Renders the widget alone into an image filled with a colour no test uses, and counts.
#include "support/DrawnColor.h"

#include <QHash>
#include <QImage>
#include <QWidget>

QColor DrawnColor(QWidget* widget)
{
    // A widget that paints no background leaves this colour showing, and so fails the comparison.
    QImage image(widget->size(), QImage::Format_RGB32);
    image.fill(QColor(1, 2, 3));
    widget->render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    QRgb most = 0;
    int mostCount = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > mostCount) {
            most = it.key();
            mostCount = it.value();
        }
    return QColor(most);
}

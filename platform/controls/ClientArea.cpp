// TClientArea: mouse tracking on, so moves arrive with and without a button held.
#include "platform/controls/ClientArea.h"

#include <QMouseEvent>
#include <QPainter>

TClientArea::TClientArea(QWidget* parent) : QWidget(parent)
{
    setMouseTracking(true);
}

void TClientArea::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    emit MouseMove(event->buttons(), p.x(), p.y());
}

void TClientArea::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    emit MouseUp(event->button(), event->buttons(), p.x(), p.y());
}

void TClientArea::SetColor(TColor color)
{
    color_ = color;
    update();
}

// Painted rather than set in a palette: a palette of its own would give every control inside a
// palette of its own too, and so new keys in the style's pixmap cache for each window opened.
// A system colour is read at paint time, so it follows the desktop's palette.
void TClientArea::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), ToQColor(color_));
}

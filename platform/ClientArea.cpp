// TClientArea: mouse tracking on, so moves arrive with and without a button held.
#include "platform/ClientArea.h"

#include <QMouseEvent>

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

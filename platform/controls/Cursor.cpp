// Cursor values mapped to Qt cursor shapes; an unchanged cursor is not set again.
#include "platform/controls/Cursor.h"

#include <QWidget>

void SetCursor(QWidget* window, TCursor cursor)
{
    const Qt::CursorShape shape = cursor == crHandPoint ? Qt::PointingHandCursor : Qt::ArrowCursor;
    // Called on every pointer move: setting the same cursor again costs a round trip to the server.
    if (window->cursor().shape() != shape)
        window->setCursor(shape);
}

TCursor CursorOf(const QWidget* window)
{
    return window->cursor().shape() == Qt::PointingHandCursor ? crHandPoint : crDefault;
}

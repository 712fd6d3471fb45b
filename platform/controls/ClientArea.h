// The client area of a window: paints the window's colour and reports every pointer move and
// button release in its coordinates.
#pragma once

#include "platform/controls/Color.h"

#include <QWidget>

class TClientArea : public QWidget {
    Q_OBJECT
public:
    explicit TClientArea(QWidget* parent);

    TColor Color() const { return color_; }
    void SetColor(TColor color);

signals:
    // buttons: the buttons held during the move.
    void MouseMove(Qt::MouseButtons buttons, int x, int y);
    void MouseUp(Qt::MouseButton button, Qt::MouseButtons buttons, int x, int y);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    TColor color_ = clBtnFace;
};

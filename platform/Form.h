// A top-level window: client area, colour, placement by outer size, and title-bar buttons.
#pragma once

#include "platform/ClientArea.h"
#include "platform/Color.h"

#include <QMainWindow>

class TForm : public QMainWindow {
public:
    TForm();

    // Controls are placed in the client area, in its coordinates.
    TClientArea* Client() const { return client_; }

    TColor Color() const { return color_; }
    void SetColor(TColor color);

    // Places the frame at left, top with the given outer size; corrected once the window manager
    // has framed the window, since only then are the frame's margins known.
    void PlaceOuter(int left, int top, int width, int height);
    // A window whose border cannot be dragged: client area of this size.
    void FixClientSize(int width, int height);
    // No system menu, no close, minimise or maximise button.
    void RemoveBorderIcons();
    void CenterOnScreen();
    void ShowAndFocus();

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void ApplyColor();

    TClientArea* client_ = nullptr;
    TColor color_ = clBtnFace;
    QSize outerSize_;
    QPoint outerPos_;
    bool outerPending_ = false;
};

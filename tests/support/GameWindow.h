// A fresh main window for one GUI test, shown offscreen in a scratch working directory.
#pragma once

#include "app/MainWindow.h"
#include "support/TempDirectory.h"

#include <QPoint>
#include <memory>

class GameWindow {
public:
    GameWindow();
    ~GameWindow();

    TForm1* operator->() const { return form_; }
    TForm1* Form() const { return form_; }

    // Pointer input through the real routing of the window, at client-area points.
    void Press(QPoint client, Qt::MouseButton button = Qt::LeftButton);
    void Move(QPoint client);
    void Release(QPoint client, Qt::MouseButton button = Qt::LeftButton);
    // Press on a cell's centre and move one pixel, which grabs it; returns the grab point.
    QPoint Grab(int cell);
    // Grab a cell, slide by (dx, dy) and release there.
    void Drag(int cell, int dx, int dy);

private:
    TempDirectory dir_;
    TForm1* form_;
};

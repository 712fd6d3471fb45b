// GameWindow: the form is owned by the test, not the application, so each test starts clean.
#include "support/GameWindow.h"

#include "support/BoardSetup.h"

#include <QTest>

// Drives one main window with synthetic mouse events, converting client points to window
// coordinates. The scratch directory is entered before the form is built and left after it is
// deleted. A window that is not exposed only logs a warning.
GameWindow::GameWindow() : form_(new TForm1)
{
    form_->show();
    if (!QTest::qWaitForWindowExposed(form_))
        qWarning("main window not exposed");
}

GameWindow::~GameWindow()
{
    delete form_;
}

void GameWindow::Press(QPoint client, Qt::MouseButton button)
{
    QTest::mousePress(form_->windowHandle(), button, {}, ToWindow(form_, client));
}

void GameWindow::Move(QPoint client)
{
    QTest::mouseMove(form_->windowHandle(), ToWindow(form_, client));
}

void GameWindow::Release(QPoint client, Qt::MouseButton button)
{
    QTest::mouseRelease(form_->windowHandle(), button, {}, ToWindow(form_, client));
}

QPoint GameWindow::Grab(int cell)
{
    const QPoint start = CellCenter(form_, cell);
    Press(start);
    const QPoint grab = start + QPoint(1, 0);
    Move(grab);
    return grab;
}

void GameWindow::Drag(int cell, int dx, int dy)
{
    const QPoint grab = Grab(cell);
    // Offsets count from the grab point, so a dx of 10 ends 11 pixels right of the cell's centre.
    Move(grab + QPoint(dx, dy));
    Release(grab + QPoint(dx, dy));
}

// TForm over QMainWindow: the central widget is the client area the layout's coordinates refer to.
#include "platform/controls/Form.h"

#include "platform/controls/Application.h"
#include "platform/controls/ClassicFrame.h"
#include "platform/controls/Fonts.h"
#include "platform/host/Host.h"
#include "platform/controls/MessageBox.h"
#include "platform/controls/ScreenFit.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <algorithm>
#include <utility>

TForm::TForm()
{
    // Made in the body: a child announces itself to this window's event(), which reads the members.
    client_ = new TClientArea(this);
    setCentralWidget(client_);
    setFont(MappedFont(QStringLiteral("MS Sans Serif"), 8));
}

void TForm::PlaceDesigned(int left, int top, int outerWidth, int outerHeight)
{
    using namespace ClassicFrame;
    // The real menu bar takes the classic one's place, so the client area keeps its designed height.
    const int menu = menuWidget() ? menuWidget()->sizeHint().height() - MenuBar : 0;
    resize(outerWidth - 2 * SizeableBorder, outerHeight - Caption - 2 * SizeableBorder + menu);
    designedPlace_ = HostPlace(QPoint(left, top));
    Place(TPlacement::Designed);
}

void TForm::FixClientSize(int width, int height)
{
    setFixedSize(width, height + (menuWidget() ? menuWidget()->sizeHint().height() : 0));
}

void TForm::RemoveBorderIcons()
{
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
}

void TForm::CenterOnScreen()
{
    Place(TPlacement::Centred);
}

void TForm::Place(TPlacement placement)
{
    placement_ = placement;
    placePending_ = !FrameKnown();
    MoveToPlace(false);
}

void TForm::MoveToPlace(bool framed)
{
    const QScreen* s = screen();
    QRect frame = frameGeometry();
    if (!s) {
        if (!framed && placement_ == TPlacement::Designed)
            move(designedPlace_);
        return;
    }
    const QRect area = s->availableGeometry();
    // Framed, a window with a designed place stays where the window manager put it, there or
    // (weston's) at a place of its own, unless it reaches past the area's right or bottom edge;
    // it is only ever moved up and left then. While weston places a window, it reports for a
    // moment a frame (its shadow included) that starts above and left of the screen, and a move
    // asked for then made weston 14's shell crash (Debian 13).
    if (placement_ == TPlacement::Centred)
        frame.moveTopLeft(area.center() - QPoint(frame.width() / 2, frame.height() / 2));
    else if (!framed)
        frame.moveTopLeft(designedPlace_);
    QPoint place = KeptOnScreen(frame, area, s->devicePixelRatio());
    if (framed && placement_ == TPlacement::Designed)
        place = QPoint(std::min(place.x(), frame.x()), std::min(place.y(), frame.y()));
    // A window already in its place is not moved again: the window manager that has just framed
    // it gets no request that changes nothing.
    if (place != frameGeometry().topLeft())
        move(place);
}

bool TForm::FrameKnown() const
{
    return frameGeometry().size() != size();
}

void TForm::ShowAndFocus()
{
    show();
    raise();
    activateWindow();
}

void TForm::SetDefaultButton(QPushButton* button)
{
    defaultButton_ = button;
    button->setDefault(true);
}

void TForm::MakeControls(TControls when, std::function<void()> make)
{
    if (when == TControls::Now)
        make();
    else
        makeControls_ = std::move(make);
}

void TForm::setVisible(bool visible)
{
    if (visible && makeControls_)
        std::exchange(makeControls_, nullptr)();
    QMainWindow::setVisible(visible);
    // Qt's Windows plugin knows the frame once it has made the window, as it shows it, and sends
    // no move event for it. Elsewhere the frame comes with a move event once the window manager
    // has framed the window; what a window reports just after its show need not be that frame yet
    // (offscreen at 2x it was a pixel off).
    if (visible && QGuiApplication::platformName() == QLatin1String("windows"))
        PlaceOnceFramed();
}

void TForm::PlaceOnceFramed()
{
    if (placePending_ && FrameKnown()) {
        placePending_ = false;
        MoveToPlace(true);
    }
}

void TForm::keyPressEvent(QKeyEvent* event)
{
    // Reached when the focused control leaves Enter alone: an edit or a grid does, and so does a
    // button outside a dialog, which Qt's push button would otherwise ignore.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        auto* focused = qobject_cast<QPushButton*>(focusWidget());
        if (QPushButton* button = focused ? focused : defaultButton_; button && button->isEnabled()) {
            button->click();
            return;
        }
    }
    QMainWindow::keyPressEvent(event);
}

bool TForm::event(QEvent* event)
{
    // On X11 the window manager frames the window after it is shown, and then moves it.
    if (const QEvent::Type type = event->type(); type == QEvent::Move || type == QEvent::Resize)
        PlaceOnceFramed();
    return QMainWindow::event(event);
}

void TForm::closeEvent(QCloseEvent* event)
{
    QMainWindow::closeEvent(event);
    // The main window's close ends the run at once. quit() would first ask every other window to
    // close and give up when one refuses, as a name entry waiting for its OK does.
    if (event->isAccepted() && Application && Application->MainForm == this) {
        EndProgram();
        EndMessageBoxes();
    }
}

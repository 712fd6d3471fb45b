// TForm over QMainWindow: the central widget is the client area the layout's coordinates refer to.
#include "platform/Form.h"

#include "platform/Application.h"
#include "platform/ClassicFrame.h"
#include "platform/Fonts.h"
#include "platform/Host.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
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
    move(HostPlace(QPoint(left, top)));
    resize(outerWidth - 2 * SizeableBorder, outerHeight - Caption - 2 * SizeableBorder + menu);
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
    centrePending_ = !FrameKnown();
    MoveToCentre();
}

void TForm::MoveToCentre()
{
    if (const QScreen* s = screen())
        move(s->availableGeometry().center() - QPoint(frameGeometry().width() / 2, frameGeometry().height() / 2));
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
    const QEvent::Type type = event->type();
    if (centrePending_ && (type == QEvent::Move || type == QEvent::Resize) && FrameKnown()) {
        centrePending_ = false;
        MoveToCentre();
    }
    return QMainWindow::event(event);
}

void TForm::closeEvent(QCloseEvent* event)
{
    QMainWindow::closeEvent(event);
    // The main window's close ends the run at once. quit() would first ask every other window to
    // close and give up when one refuses, as a name entry waiting for its OK does.
    if (event->isAccepted() && Application && Application->MainForm == this)
        QCoreApplication::exit(0);
}

// TForm over QMainWindow: the central widget is the client area the layout's coordinates refer to.
#include "platform/Form.h"

#include "platform/Application.h"
#include "platform/Fonts.h"

#include <QCloseEvent>
#include <QScreen>

TForm::TForm()
{
    // Made in the body: a child announces itself to this window's event(), which reads the members.
    client_ = new TClientArea(this);
    setCentralWidget(client_);
    client_->setAutoFillBackground(true);
    setFont(MappedFont(QStringLiteral("MS Sans Serif"), 8));
    ApplyColor();
}

void TForm::SetColor(TColor color)
{
    color_ = color;
    ApplyColor();
}

void TForm::ApplyColor()
{
    QPalette p = client_->palette();
    p.setColor(QPalette::All, QPalette::Window, ToQColor(color_));
    client_->setPalette(p);
}

void TForm::PlaceOuter(int left, int top, int width, int height)
{
    outerPos_ = QPoint(left, top);
    outerSize_ = QSize(width, height);
    outerPending_ = true;
    move(outerPos_);
    resize(outerSize_);
}

void TForm::FixClientSize(int width, int height)
{
    setFixedSize(width, height + (menuWidget() ? menuWidget()->sizeHint().height() : 0));
}

void TForm::RemoveBorderIcons()
{
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
}

void TForm::CenterOnScreen()
{
    if (const QScreen* s = screen())
        move(s->availableGeometry().center() - QPoint(frameGeometry().width() / 2, frameGeometry().height() / 2));
}

void TForm::ShowAndFocus()
{
    show();
    raise();
    activateWindow();
}

bool TForm::event(QEvent* event)
{
    const QEvent::Type type = event->type();
    if (outerPending_ && (type == QEvent::Move || type == QEvent::Resize || type == QEvent::Show)) {
        const QRect frame = frameGeometry();
        const int dw = frame.width() - width();
        const int dh = frame.height() - height();
        if (dw > 0 || dh > 0) {
            outerPending_ = false;
            resize(outerSize_.width() - dw, outerSize_.height() - dh);
            move(outerPos_);
        }
    }
    if (type == QEvent::ApplicationPaletteChange && IsSystemColor(color_))
        ApplyColor();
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

// A top-level window: client area, colour, placement by outer size, and title-bar buttons.
#pragma once

#include "platform/controls/ClientArea.h"
#include "platform/controls/Color.h"

#include <QMainWindow>

#include <functional>

class QPushButton;

// When a window makes its controls. The start-up instances of the secondary windows are never
// shown: making their controls at their first show keeps each at the cost of an empty hidden
// window, with no control's fonts, icons or pictures loaded.
enum class TControls { Now, WhenShown };

class TForm : public QMainWindow {
public:
    TForm();

    // Controls are placed in the client area, in its coordinates.
    TClientArea* Client() const { return client_; }

    TColor Color() const { return client_->Color(); }
    void SetColor(TColor color) { client_->SetColor(color); }

    // Places the frame at left, top and sizes the window by the client area that the designed outer
    // size leaves inside a classic sizeable frame (with a classic menu bar when the window has a
    // menu; called once the menu bar is made). The window manager adds its own frame around it,
    // so a taller frame grows the window instead of clipping its controls. Where that place would
    // put part of the frame outside the screen's available area, the frame moves just inside it.
    void PlaceDesigned(int left, int top, int outerWidth, int outerHeight);
    // A window whose border cannot be dragged: client area of this size.
    void FixClientSize(int width, int height);
    // No system menu, no close, minimise or maximise button, as far as the window manager lets a
    // client ask: a utility window (KWin drops minimise only for those) with no button hints.
    void RemoveBorderIcons();
    // Centres the frame on the screen's available area, and keeps it inside that area.
    void CenterOnScreen();
    void ShowAndFocus();

    // Enter presses the focused button, as on the platform the game was designed for; with the
    // focus on anything else, it presses this button. Shown with the default button's frame.
    void SetDefaultButton(QPushButton* button);

    void setVisible(bool visible) override;

protected:
    // Runs make now, or keeps it for the window's first show.
    void MakeControls(TControls when, std::function<void()> make);

    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Where a window goes: its designed place, or the centre of the screen.
    enum class TPlacement { Designed, Centred };

    void Place(TPlacement placement);
    // Framed, the frame's place and size are the window manager's, and a designed place is kept
    // only as far as that frame fits.
    void MoveToPlace(bool framed);
    void PlaceOnceFramed();
    bool FrameKnown() const;

    TClientArea* client_ = nullptr;
    QPushButton* defaultButton_ = nullptr;
    TPlacement placement_ = TPlacement::Designed;
    QPoint designedPlace_;
    // Placed again once the window manager has framed the window: only then is the frame's size
    // known, and with it where the centre is and whether the frame fits on the screen.
    bool placePending_ = false;
    std::function<void()> makeControls_;
};

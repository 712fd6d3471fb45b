// The game's desktop scaled as a whole through Qt's per-screen scale factor: Qt then lays out and
// draws every window, its own dialogs included, in the program's pixels, and paints them at the
// screen's real resolution (factor times the browser's pixel ratio), never stretched.
#include "platform/host/web/PageScale.h"

#include "platform/controls/ScreenFit.h"

#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <emscripten.h>
#include <private/qeventpoint_p.h>
#include <private/qhighdpiscaling_p.h>
#include <qpa/qplatformscreen.h>
#include <qpa/qplatformwindow.h>
#include <qpa/qwindowsysteminterface.h>
#include <utility>
#include <vector>

namespace {

// The main window's margin to the page's edges, in CSS pixels.
constexpr double Margin = 8;
// The smallest desktop screen, in CSS pixels: a page at least this large keeps the designed size.
constexpr int DesktopWidth = 1024;
constexpr int DesktopHeight = 768;

QPointer<QWidget> mainWindow;
QSize mainSize;
// The main window's centre as designed, on the classic desktop.
QPoint designedCentre;
QPoint placeOffset;
double scale = 1;
bool refitting = false;

EM_JS(int, PagePointerIsCoarse, (), {
    return typeof matchMedia === "function" && matchMedia("(pointer: coarse)").matches ? 1 : 0;
});

// The page draws what it adds to Qt's windows (the screen reader's elements, the title bars'
// drags) at the same scale.
EM_JS(void, TellPageScale, (double factor), {
    if (Module.veksoPageScale)
        Module.veksoPageScale(factor);
});

// A top-level window of the game's desktop, not a menu or a tip.
bool OnDesktop(const QWidget* window)
{
    const Qt::WindowType type = window->windowType();
    return type != Qt::Popup && type != Qt::ToolTip;
}

// The largest factor at which the main window fits the page with the margin; on a page the size of
// a desktop's screen, or where a mouse points, never above the designed size. The other windows
// then fit too: they are smaller, but for Qt's colour dialog, which Qt lays out for the screen it
// opens on (narrower on a phone upright), and they are kept on the page as they open.
double FactorFor(QSizeF page)
{
    const double fit = std::min((page.width() - 2 * Margin) / mainSize.width(),
                                (page.height() - 2 * Margin) / mainSize.height());
    const bool desktopSized = page.width() >= DesktopWidth && page.height() >= DesktopHeight;
    const double factor = PageTouched() && !desktopSized ? fit : std::min(fit, 1.0);
    // In steps of 1/256, so that a page resized by a pixel need not rescale everything.
    return std::max(std::floor(factor * 256) / 256, 1.0 / 16);
}

// The window moved, where it must be, just far enough to lie wholly on the page.
void KeepOnPage(QWidget& window, QPoint shift = {})
{
    const QScreen* screen = window.screen();
    const QRect frame = window.frameGeometry().translated(shift);
    const QPoint place = window.isVisible() && screen ? KeptOnScreen(frame, screen->availableGeometry(), scale) : frame.topLeft();
    if (place != window.frameGeometry().topLeft())
        window.move(place);
}

// Qt's browser platform gives a scaled window its pointer's position in the page's pixels less the
// window's place in the program's: the position is made again from the global one, which is right.
void PlaceInWindow(QWindow& window, QSinglePointEvent& event)
{
    QEventPoint& point = event.point(0);
    QMutableEventPoint::detach(point);
    const QPointF local = window.mapFromGlobal(point.globalPosition());
    QMutableEventPoint::setPosition(point, local);
    QMutableEventPoint::setScenePosition(point, local);
}

// What Qt's browser platform gets wrong at another scale than 1, put right in one filter of every
// event. Installed only once the scale first leaves 1: a filter of every event costs the start-up
// time.
// - A scaled window gets its pointer's position in the page's pixels less the window's place in
//   the program's: the position is made again from the global one, which is right.
// - The part of a window it repaints is cleared in the page's pixels, rounded from the program's,
//   while the widgets paint it at the screen's resolution, rounded otherwise: a repaint of a part
//   leaves unpainted seams along its edges (a tile slid over the box leaves lines across it). Each
//   repaint is of the whole window, whose edges are the page's pixels.
class ScaledWindows : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched->isWindowType() && event->isSinglePointEvent()) {
            PlaceInWindow(*static_cast<QWindow*>(watched), *static_cast<QSinglePointEvent*>(event));
        } else if (scale != 1 && event->type() == QEvent::UpdateRequest && watched->isWidgetType()) {
            QWidget* window = static_cast<QWidget*>(watched);
            if (window->isWindow()) {
                window->update();
                // The update may ask for another repaint: this one paints it.
                QCoreApplication::removePostedEvents(window, QEvent::UpdateRequest);
            }
        }
        return false;
    }
};

// A window opening beside the main window, which takes the focus as it opens (the game's windows
// and Qt's dialogs alike), is kept on the page once the page has laid out the frame it draws around
// it: until then Qt knows its frame as none.
void KeepOnPageWhenFocused(QWindow* focused)
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (focused && window->windowHandle() == focused && window != mainWindow && OnDesktop(window))
            QTimer::singleShot(0, window, [window] { KeepOnPage(*window); });
    }
}

void Rescale(QScreen& screen, double factor)
{
    static ScaledWindows* scaledWindows = nullptr;
    if (!scaledWindows && factor != 1) {
        scaledWindows = new ScaledWindows(QApplication::instance());
        QApplication::instance()->installEventFilter(scaledWindows);
    }
    // The windows' places and sizes in the program's pixels, which the new factor keeps.
    std::vector<std::pair<QPointer<QWidget>, QRect>> windows;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (OnDesktop(window) && window->isVisible() && window->windowHandle())
            windows.emplace_back(window, window->geometry());
    }
    // An open menu would stand where the old scale put it.
    for (int open = 0; open < 8 && QApplication::activePopupWidget(); ++open)
        QApplication::activePopupWidget()->close();
    scale = factor;
    QHighDpiScaling::setScreenFactor(&screen, factor);
    for (const auto& [window, geometry] : windows) {
        if (window)
            window->windowHandle()->setGeometry(geometry);
    }
    for (QWindow* window : QGuiApplication::allWindows())
        QWindowSystemInterface::handleWindowDevicePixelRatioChanged<QWindowSystemInterface::SynchronousDelivery>(window);
    // A menu measures its items once: again, for the items a finger needs at this scale.
    for (QWidget* widget : QApplication::allWidgets()) {
        if (qobject_cast<QMenu*>(widget)) {
            QEvent changed(QEvent::StyleChange);
            QCoreApplication::sendEvent(widget, &changed);
        }
    }
    TellPageScale(factor);
}

void Refit()
{
    QScreen* screen = QGuiApplication::primaryScreen();
    if (refitting || !screen || !mainWindow)
        return;
    refitting = true;
    const double factor = FactorFor(screen->handle()->availableGeometry().size());
    if (factor != scale)
        Rescale(*screen, factor);
    // The main window in the middle of the page, every other window moved with it, and kept on it.
    const QPoint offset = screen->availableGeometry().center() - designedCentre;
    const QPoint shift = offset - placeOffset;
    placeOffset = offset;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (OnDesktop(window))
            KeepOnPage(*window, shift);
    }
    refitting = false;
}

} // namespace

void StartPageScale(QWidget& window)
{
    mainWindow = &window;
    mainSize = window.size();
    designedCentre = window.pos() + QPoint(window.width() / 2, window.height() / 2);
    Refit();
    if (QScreen* screen = QGuiApplication::primaryScreen())
        QObject::connect(screen, &QScreen::availableGeometryChanged, &window, [] { Refit(); });
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, &window, KeepOnPageWhenFocused);
}

QPoint PagePlaceOffset()
{
    return placeOffset;
}

double PageScale()
{
    return scale;
}

bool PageTouched()
{
    // Asked once: the menus ask as they are made, before the main window first shows.
    static const bool coarse = PagePointerIsCoarse() != 0;
    return coarse;
}

// The browser page as the game's desktop: the fonts and Qt's catalogue come with the program, the
// main window stands frameless in the middle of the page at the page's scale, and the page's close
// is the main window's close.
#include "platform/host/Host.h"

#include "platform/controls/Application.h"
#include "platform/host/web/PageScale.h"
#include "platform/host/web/ScreenReader.h"
#include "platform/host/web/WebKeys.h"

#include <QEvent>
#include <QFont>
#include <QFontDatabase>
#include <QIcon>
#include <QLocale>
#include <QResource>
#include <QWidget>
#include <cmath>
#include <cstring>
#include <emscripten.h>

namespace {

// The page is told when the main window has closed: the program's run is over there, as the
// process's is on a desktop, and the page offers to start the game again.
class RunEndWatch : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Hide && watched == Application->MainForm)
            EndRun();
        return false;
    }

private:
    static void EndRun();
};

// The program is called back when the page has a moment to spare; where the browser has no idle
// callbacks, a tenth of a second later.
EM_JS(void, WhenPageIdle, (), {
    const give = () => Module._vekso15_page_idle();
    if (typeof requestIdleCallback === "function")
        requestIdleCallback(give, { timeout: 1000 });
    else
        setTimeout(give, 100);
});

// Qt copies a window's icon into its title bar as a PNG when it makes the window, decoding and
// encoding pictures on the way. The main window has no title bar here: the copy for the other
// windows' title bars waits until the first frame is drawn and the page has a moment to spare.
class IconWhenIdle : public QObject {
public:
    explicit IconWhenIdle(QWidget& window) : QObject(&window), icon(window.windowIcon())
    {
        pending = this;
        window.setWindowIcon(QIcon());
        QApplication::instance()->installEventFilter(this);
    }

    ~IconWhenIdle() override
    {
        if (pending == this)
            pending = nullptr;
    }

    // The page has a moment to spare: the other windows get the icon, unless they have it.
    static void Give()
    {
        if (pending) {
            QApplication::setWindowIcon(pending->icon);
            delete pending;
        }
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // A window is painted while its expose event is handled.
        if (event->type() == QEvent::Expose) {
            QApplication::instance()->removeEventFilter(this);
            WhenPageIdle();
        }
        return false;
    }

private:
    static IconWhenIdle* pending;
    const QIcon icon;
};

IconWhenIdle* IconWhenIdle::pending = nullptr;

EM_JS(void, TellPageRunEnded, (), {
    if (Module.veksoRunEnded)
        Module.veksoRunEnded();
});

// The page calls the program back when it is being closed (pagehide): a tab closed is the main
// window closed, and the storage takes the close's writes at once.
EM_JS(void, WatchPageClose, (), {
    addEventListener("pagehide", () => {
        if (Module.veksoStorage)
            Module.veksoStorage.closing = true;
        Module._vekso15_page_closing();
    });
});

void RunEndWatch::EndRun()
{
    // Every other window goes with the program, as a process's windows do when it ends.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window != Application->MainForm)
            window->hide();
    }
    TellPageRunEnded();
}

} // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void vekso15_page_idle()
{
    IconWhenIdle::Give();
    StartScreenReader();
}

extern "C" EMSCRIPTEN_KEEPALIVE void vekso15_page_closing()
{
    if (Application && Application->MainForm && Application->MainForm->isVisible())
        Application->MainForm->close();
}

void StartHost()
{
    // The families the layout's fonts map to on Linux, with the program: a browser offers a page
    // no installed font, and Qt's own DejaVu Sans alone draws other widths.
    for (const char* file : {":/fonts/Vekso15Sans-Regular.ttf", ":/fonts/Vekso15Sans-Bold.ttf",
                             ":/fonts/DejaVuSans-Bold.ttf"})
        QFontDatabase::addApplicationFont(QString::fromLatin1(file));
    // Liberation Sans cut to the characters the game draws, under a name of its own.
    QFont::insertSubstitution(QStringLiteral("Liberation Sans"), QStringLiteral("Vekso15 Sans"));
    // Qt takes its locale from the browser's language, but the game and Qt's dialogs speak
    // Russian, and the fonts above hold no other digits than ASCII's: in a browser set to Arabic
    // the colour dialog's numbers would be drawn as empty boxes. Qt's fields count the Russian way.
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    WatchPageClose();
    KeepKeysInGame();
    WatchForScreenReader();
}

QString QtCatalogueFolder()
{
    return QStringLiteral(":/qt-catalogues");
}

QPoint HostPlace(QPoint designed)
{
    return designed + PagePlaceOffset();
}

int MenuItemLeastHeight()
{
    // A finger's 32 CSS pixels, whatever the page's scale.
    return PageTouched() ? int(std::ceil(32 / PageScale())) : 0;
}

QImage PictureDrawnAtBuild(const QString& svgResource, QSize devicePixels)
{
    // Drawn by the build's picture tool: premultiplied ARGB, a little-endian word a pixel, the
    // browser's own byte order.
    const QResource drawn(QStringLiteral(":/drawn/%1-%2x%3.argb")
                              .arg(svgResource.section(QLatin1Char('/'), -1))
                              .arg(devicePixels.width())
                              .arg(devicePixels.height()));
    if (!drawn.isValid())
        return {};
    const QByteArray pixels = drawn.uncompressedData();
    QImage image(devicePixels, QImage::Format_ARGB32_Premultiplied);
    if (pixels.size() != image.sizeInBytes())
        return {};
    std::memcpy(image.bits(), pixels.constData(), size_t(pixels.size()));
    return image;
}

void PrepareMainWindow(QWidget& window)
{
    // The page is the main window's frame: the browser's tab shows its caption.
    window.setWindowFlag(Qt::FramelessWindowHint);
    // The page draws the other windows' title bars, with the program's icon (Qt's own otherwise).
    new IconWhenIdle(window);
    StartPageScale(window);
    window.installEventFilter(new RunEndWatch(&window));
}

void EndProgram()
{
    // Nothing to leave: a page's main loop never returns from exec(), whose own loop object went
    // with main()'s stack when the browser took the loop over, and exit() would reach for it. The
    // page ends the run as the main window hides (RunEndWatch).
}

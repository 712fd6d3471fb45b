// Every window under frames of every height: its controls stay inside its client area, and under
// the classic frame its outer size is the designed one.
#include "support/GameWindow.h"
#include "support/TestMain.h"

#include "platform/controls/ClassicFrame.h"
#include "records/NameEntryWindow.h"
#include "records/RecordsWindow.h"
#include "windows/AboutBox.h"
#include "windows/HelpWindow.h"
#include "windows/ProjectWindow.h"

#include <QMenuBar>
#include <functional>
#include <memory>

namespace {

struct WindowKind {
    const char* name;
    std::function<std::unique_ptr<TForm>()> make;
    // The designed outer size under a classic sizeable frame; empty for a fixed window, which is
    // laid out by its client area.
    QSize designedOuter;
    // How far down the client area its lowest control reaches.
    int controlsBottom;
};

template <class Form>
std::unique_ptr<TForm> Make()
{
    return std::make_unique<Form>();
}

const WindowKind Kinds[] = {
    {"help", Make<TFormHelp>, QSize(313, 310), 273},
    {"about", Make<TAboutBox>, QSize(), 173},
    {"project", Make<TForm2>, QSize(339, 216), 173},
    {"name entry", Make<TFormVV>, QSize(372, 138), 97},
    {"records", Make<TFormRek>, QSize(395, 260), 223},
};

// Window managers' title bars measured on these machines, and the classic one.
const int FrameHeights[] = {0, 19, 29, 37, 41, 60};

// Every control shown in the window must lie inside its client area, which must lie inside the
// window below its menu bar.
void ExpectControlsInside(const TForm& window)
{
    const TClientArea* client = window.Client();
    const QRect area = client->rect();
    QVERIFY2(window.rect().contains(client->geometry()), "client area outside the window");
    const int menu = window.menuWidget() ? window.menuWidget()->geometry().bottom() : -1;
    QVERIFY2(client->geometry().top() > menu, "client area under the menu bar");
    for (const QWidget* control : client->findChildren<QWidget*>()) {
        if (!control->isVisibleTo(client))
            continue;
        const QRect bounds(control->mapTo(client, QPoint(0, 0)), control->size());
        QVERIFY2(area.contains(bounds), qPrintable(control->objectName() + " outside the client area"));
    }
}

} // namespace

class FrameFitTest : public QObject {
    Q_OBJECT

private slots:
    void windowsHoldTheirControlsUnderAnyFrame_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("frameHeight");
        for (int kind = 0; kind < int(std::size(Kinds)); ++kind)
            for (const int height : FrameHeights)
                QTest::addRow("%s, title bar %d", Kinds[kind].name, height) << kind << height;
    }

    // The window asks for its client area and the window manager adds its frame, whatever its
    // height: the client area, and so every control in it, is the same under every frame.
    void windowsHoldTheirControlsUnderAnyFrame()
    {
        QFETCH(int, kind);
        QFETCH(int, frameHeight);
        const WindowKind& k = Kinds[kind];
        const std::unique_ptr<TForm> window = k.make();
        window->show();
        ExpectControlsInside(*window);
        QVERIFY(window->Client()->height() >= k.controlsBottom);

        const bool sizeable = k.designedOuter.isValid();
        const int border = sizeable ? ClassicFrame::SizeableBorder : ClassicFrame::DialogBorder;
        const QSize outer = window->size() + QSize(2 * border, frameHeight + 2 * border);
        if (sizeable && frameHeight == ClassicFrame::Caption)
            QCOMPARE(outer, k.designedOuter);
        if (sizeable)
            QCOMPARE(outer.height() - k.designedOuter.height(), frameHeight - ClassicFrame::Caption);
    }

    // The main window: its real menu bar takes the classic one's place, so the box and its bevel
    // keep their 440 pixels below it, and under the classic frame the outer width is the designed
    // one.
    void mainWindowHoldsTheBoxBelowItsMenu()
    {
        GameWindow game;
        ExpectControlsInside(*game.Form());
        QCOMPARE(game->Client()->height(), 495 - ClassicFrame::Caption - 2 * ClassicFrame::SizeableBorder -
                                               ClassicFrame::MenuBar);
        QVERIFY(game->Client()->height() >= 440);
        QCOMPARE(game->width() + 2 * ClassicFrame::SizeableBorder, 395);
        QCOMPARE(game->frameGeometry().topLeft(), QPoint(235, 41));
    }
};

VEKSO_TEST_MAIN(FrameFitTest)
#include "FrameFitTest.moc"

// On a 1024 x 768 screen at the scale the test's environment sets (1x to 2x), every window keeps
// its designed place where its frame fits in the screen's available area; where it would not, it
// moves up or left just far enough, and to the area's top or left edge when it is larger.
#include "support/GameWindow.h"
#include "support/TestMain.h"

#include "records/NameEntryWindow.h"
#include "records/RecordsWindow.h"
#include "windows/AboutBox.h"
#include "windows/HelpWindow.h"
#include "windows/ProjectWindow.h"

#include <QScreen>
#include <functional>
#include <memory>

namespace {

// What is wrong with where a frame's span on one axis lies, or an empty text. A frame that fits
// keeps its designed place, or stands around a client area at the designed place where the
// platform frames a window so (offscreen at 2x, with a pixel's frame: margin).
QString AxisFault(const char* axis, int designed, int margin, int start, int length, int areaStart, int areaLength)
{
    const int areaEnd = areaStart + areaLength;
    bool kept = false;
    int expected = designed;
    if (length > areaLength)
        expected = areaStart;
    else if (designed + length > areaEnd)
        expected = areaEnd - length;
    else
        kept = start == designed - margin;
    if (kept || start == expected)
        return {};
    return QStringLiteral("%1 at %2 (length %3, designed %4, area %5 to %6), expected %7")
        .arg(axis).arg(start).arg(length).arg(designed).arg(areaStart).arg(areaEnd).arg(expected);
}

// The shown window's frame against its designed place in its screen's available area.
void ExpectPlaced(const QWidget& window, QPoint designed)
{
    const QRect frame = window.frameGeometry();
    const QRect area = window.screen()->availableGeometry();
    const QPoint margin = window.geometry().topLeft() - frame.topLeft();
    const QString fault =
        AxisFault("left", designed.x(), margin.x(), frame.left(), frame.width(), area.left(), area.width()) +
        AxisFault(" top", designed.y(), margin.y(), frame.top(), frame.height(), area.top(), area.height());
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

struct Secondary {
    const char* name;
    std::function<std::unique_ptr<TForm>()> make;
    QPoint designed;
};

template <class Form>
std::unique_ptr<TForm> Make()
{
    return std::make_unique<Form>();
}

const Secondary Secondaries[] = {
    {"help", Make<TFormHelp>, {281, 142}},
    {"project", Make<TForm2>, {260, 121}},
    {"name entry", Make<TFormVV>, {247, 201}},
    {"records", Make<TFormRek>, {237, 156}},
};

} // namespace

class SmallScreenTest : public QObject {
    Q_OBJECT

private slots:
    void screenIsTheSmallOne()
    {
        const QScreen* screen = QGuiApplication::primaryScreen();
        // Device pixels from the program's, rounded at 1.5x: 683 x 512 make 1025 x 768.
        const QSize device = screen->geometry().size() * screen->devicePixelRatio();
        QVERIFY2(qAbs(device.width() - 1024) <= 1 && qAbs(device.height() - 768) <= 1,
                 qPrintable(QStringLiteral("%1 x %2").arg(device.width()).arg(device.height())));
    }

    // With no frame around it (as here, with no window manager) the main window fits up to 1.5x
    // and stands at its designed place; at 2x it is taller than the screen and wider than the
    // room right of its designed place.
    void mainWindowOnScreen()
    {
        GameWindow game;
        ExpectPlaced(*game.Form(), {235, 41});
        if (game->devicePixelRatioF() < 2)
            QCOMPARE(game->frameGeometry().topLeft(), QPoint(235, 41));
        else
            QCOMPARE(game->frameGeometry().topLeft(), QPoint(512 - game->frameGeometry().width(), 0));
    }

    void secondaryWindowsOnScreen_data()
    {
        QTest::addColumn<int>("kind");
        for (int kind = 0; kind < int(std::size(Secondaries)); ++kind)
            QTest::addRow("%s", Secondaries[kind].name) << kind;
    }

    void secondaryWindowsOnScreen()
    {
        QFETCH(int, kind);
        const std::unique_ptr<TForm> window = Secondaries[kind].make();
        window->show();
        ExpectPlaced(*window, Secondaries[kind].designed);
    }

    // The about box is centred on the area and so always inside it.
    void aboutBoxCentredOnScreen()
    {
        TAboutBox box;
        box.show();
        const QRect frame = box.frameGeometry();
        const QRect area = box.screen()->availableGeometry();
        QVERIFY(area.contains(frame));
        QVERIFY(qAbs(frame.center().x() - area.center().x()) <= 1);
        QVERIFY(qAbs(frame.center().y() - area.center().y()) <= 1);
    }
};

VEKSO_TEST_MAIN(SmallScreenTest)
#include "SmallScreenTest.moc"

// In-process figures: a 10 x 10 deal, one pointer move of a drag and a release that commits a move.
#include "app/MainWindow.h"
#include "board/GameState.h"
#include "board/MoveMark.h"
#include "platform/controls/Application.h"
#include "platform/controls/Panel.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QPaintEvent>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

double MedianMicroseconds(std::vector<qint64>& nanoseconds)
{
    std::sort(nanoseconds.begin(), nanoseconds.end());
    return static_cast<double>(nanoseconds[nanoseconds.size() / 2]) / 1000.0;
}

// Counts paint events and the area they cover, per widget, during one measured step.
class PaintCounter : public QObject {
public:
    int events = 0;
    qint64 area = 0;

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            ++events;
            for (const QRect& r : static_cast<QPaintEvent*>(event)->region())
                area += qint64(r.width()) * r.height();
        }
        return false;
    }
};

void Flush()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

} // namespace

int main(int, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication application(argv[0]);
    QTemporaryDir scratch;
    QDir::setCurrent(scratch.path());
    TForm1 form;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        return 1;
    form.MetMenu(7);
    Flush();

    const int rounds = 300;
    std::vector<qint64> dealOnly, dealPainted;
    QElapsedTimer clock;
    for (int i = 0; i < rounds; ++i) {
        clock.start();
        form.NewGame();
        dealOnly.push_back(clock.nsecsElapsed());
        Flush();
        clock.start();
        form.NewGame();
        Flush();
        dealPainted.push_back(clock.nsecsElapsed());
    }

    form.NewGame();
    Flush();
    QWindow* window = form.windowHandle();
    const int cell = CellSizes[BoardSize];
    const QPoint start = form.Client()->mapTo(&form, QPoint(form.Panel1->Left() + 4 + (BoardSize - 2) * cell + cell / 2,
                                                             form.Panel1->Top() + 4 + (BoardSize - 1) * cell + cell / 2));
    // Slide the tile left of the blank into it and back, a full cell each way, an even number of
    // times: every release commits a move (the marks around both blank cells) and runs the
    // completion check.
    std::vector<qint64> commits;
    for (int i = 0; i < rounds; ++i) {
        const QPoint from = start + QPoint(i % 2 == 0 ? 0 : cell, 0);
        const QPoint to = from + QPoint(i % 2 == 0 ? cell : -cell, 0);
        QTest::mousePress(window, Qt::LeftButton, {}, from);
        QTest::mouseMove(window, from + QPoint(1, 0));
        QTest::mouseMove(window, to);
        clock.start();
        QTest::mouseRelease(window, Qt::LeftButton, {}, to);
        commits.push_back(clock.nsecsElapsed());
        Flush();
    }

    // Drag the same tile, back in place, to and fro inside its cell.
    QTest::mousePress(window, Qt::LeftButton, {}, start);
    QTest::mouseMove(window, start + QPoint(1, 0));
    Flush();
    PaintCounter counter;
    for (TPanel* tile : Tiles)
        tile->installEventFilter(&counter);
    form.Panel1->installEventFilter(&counter);
    std::vector<qint64> moves;
    for (int i = 0; i < rounds; ++i) {
        const QPoint to = start + QPoint(2 + (i % 2 == 0 ? 10 : 20), 0);
        clock.start();
        QTest::mouseMove(window, to);
        Flush();
        moves.push_back(clock.nsecsElapsed());
    }
    QTest::mouseRelease(window, Qt::LeftButton, {}, start);

    std::printf("NewGame 10x10, widget updates only       median %8.1f us\n", MedianMicroseconds(dealOnly));
    std::printf("NewGame 10x10, with the repaint it causes median %8.1f us\n", MedianMicroseconds(dealPainted));
    std::printf("drag move 10x10, with its repaint        median %8.1f us\n", MedianMicroseconds(moves));
    std::printf("  per move: %.2f paint events covering %.0f pixels (a tile is %d x %d = %d)\n",
                double(counter.events) / rounds, double(counter.area) / rounds, cell, cell, cell * cell);
    std::printf("committing release 10x10, no repaint      median %8.1f us\n", MedianMicroseconds(commits));
    return 0;
}

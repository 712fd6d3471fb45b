// Nothing on the event path allocates: the guards, and the game's own handlers of a drag.
//
// The application's last-resort guard around every event and the guard of a handler's slot cost no
// heap memory, and neither do the game's handlers of a pointer move and of a release, one that
// commits a move included. Those are counted from the moment the event reaches the main window's
// client area to the return of the game's handler: what Qt itself spends making and routing a
// pointer event, and on its repaint bookkeeping when a tile really moves, is Qt's and left out.
// A release that completes a game opens the name entry and reads a records file, and is no part
// of a move.
#include "board/CellGeometry.h"
#include "board/GameState.h"
#include "platform/controls/ClientArea.h"
#include "platform/controls/Guard.h"
#include "support/BoardCheck.h"
#include "support/BoardSetup.h"
#include "support/GameWindow.h"
#include "support/TestMain.h"

#include <QEvent>
#include <QTest>
#include <cstdlib>
#include <new>
#include <vector>

namespace {

bool counting = false;
int allocations = 0;

// Counts while a pointer move or release travels from the client area through the game's handler.
// The game connected its handlers when the window was made, so this watcher's slots run after
// them and stop the count once the handler has returned.
class HandlerAllocations : public QObject {
public:
    explicit HandlerAllocations(TClientArea* client)
    {
        client->installEventFilter(this);
        connect(client, &TClientArea::MouseMove, this, [] { counting = false; });
        connect(client, &TClientArea::MouseUp, this, [] { counting = false; });
    }

    // The allocations of the game's handlers of the pointer events that `input` makes.
    template <class Input>
    int During(Input input)
    {
        allocations = 0;
        input();
        counting = false;
        return allocations;
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::MouseMove || event->type() == QEvent::MouseButtonRelease)
            counting = true;
        return false;
    }
};

} // namespace

// Every allocation of the process comes through here, Qt's own included.
void* operator new(std::size_t size)
{
    if (counting)
        ++allocations;
    if (void* block = std::malloc(size ? size : 1))
        return block;
    throw std::bad_alloc();
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    if (counting)
        ++allocations;
    return std::malloc(size ? size : 1);
}

void operator delete(void* block) noexcept
{
    std::free(block);
}

void operator delete(void* block, std::size_t) noexcept
{
    std::free(block);
}

void operator delete(void* block, const std::nothrow_t&) noexcept
{
    std::free(block);
}

class EventAllocationsTest : public QObject {
    Q_OBJECT

    int received_ = 0;

    void Receive(int value) { received_ += value; }

signals:
    void Fired(int value);

private slots:
    void anEventThroughTheApplicationAllocatesNothing()
    {
        QObject receiver;
        QEvent event(QEvent::User);
        QCoreApplication::sendEvent(&receiver, &event);

        allocations = 0;
        counting = true;
        for (int i = 0; i < 100; ++i)
            QCoreApplication::sendEvent(&receiver, &event);
        counting = false;

        QCOMPARE(allocations, 0);
    }

    void aGuardedSlotAllocatesNothing()
    {
        connect(this, &EventAllocationsTest::Fired, this, Guarded(this, &EventAllocationsTest::Receive));
        emit Fired(1);

        allocations = 0;
        counting = true;
        for (int i = 0; i < 100; ++i)
            emit Fired(1);
        counting = false;

        QCOMPARE(allocations, 0);
        QCOMPARE(received_, 101);
    }

    // From a 4 x 4 board in reverse order, the blank in the corner, one slide in each direction
    // takes the blank round a square back to its corner. Each tile is dragged past a full cell, so it stands
    // where the release puts it, and one more pointer move keeps it there: the counted move and
    // release move no widget.
    void aDragAndTheReleaseThatCommitsItAllocateNothing()
    {
        GameWindow game;
        std::vector<int> numbers;
        for (int k = TileCount; k >= 1; --k)
            numbers.push_back(k);
        numbers.push_back(0);
        ArrangeBoard(numbers);
        HandlerAllocations handlers(game->Client());

        // A release that ends no drag still runs the completion check.
        const QPoint corner = CellCenter(game.Form(), 0);
        game.Press(corner);
        QCOMPARE(handlers.During([&] { game.Release(corner); }), 0);

        const int s = CellSizes[BoardSize];
        const struct {
            int cell;
            QPoint step;
        } slides[] = {{14, {s, 0}}, {10, {0, s}}, {11, {-s, 0}}, {15, {0, -s}}};
        for (const auto& slide : slides) {
            const QPoint past = game.Grab(slide.cell) + slide.step * 3 / 2;
            game.Move(past);
            QCOMPARE(handlers.During([&] { game.Move(past + slide.step / 10); }), 0);
            QCOMPARE(handlers.During([&] { game.Release(past); }), 0);
            QCOMPARE(Board[slide.cell], Tiles[0]);
            QCOMPARE(BoardBroken(true), QString());
        }
    }
};

VEKSO_TEST_MAIN(EventAllocationsTest)
#include "EventAllocationsTest.moc"

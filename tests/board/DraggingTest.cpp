// Dragging through the window's real pointer routing: thresholds, bands, grabs and releases.
#include "board/CellGeometry.h"
#include "board/GameState.h"
#include "board/MoveMark.h"
#include "platform/controls/Cursor.h"
#include "platform/controls/Panel.h"
#include "support/BoardSetup.h"
#include "support/GameWindow.h"
#include "support/TestMain.h"

#include <QTest>

namespace {

// A position one step before solved would complete the game; these positions do not.
// The blank sits in the bottom-right cell; its left neighbour may slide right, the one above down.
void ArrangeUnsolved()
{
    // The index in the list is the cell and 0 stands for the blank. On 4 x 4 this gives 15, 14 and
    // so on down to 1, then 0, so cell 14 holds tile 1.
    std::vector<int> numbers;
    for (int k = TileCount; k >= 1; --k)
        numbers.push_back(k);
    numbers.push_back(0);
    ArrangeBoard(numbers);
}

} // namespace

// Each test opens its own GameWindow, arranges the descending position and sends pointer events to
// the form. The results are read from the shared board state: Board for which tile is in which
// cell, DragCell for the drag in progress (-1 for none) and PickArmed for whether a new grab may
// start.
class DraggingTest : public QObject {
    Q_OBJECT

private slots:
    // Each pair of offsets lies one pixel apart around the threshold. A 3 x 3 cell is 120 pixels,
    // so 60 is exactly half and still snaps back; the move needs more than half.
    void halfCellDecides_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<bool>("down");
        QTest::addColumn<int>("offset");
        QTest::addColumn<bool>("commits");
        for (const bool down : {false, true}) {
            const char* dir = down ? "down" : "right";
            QTest::addRow("3x3 %s 60 snaps back", dir) << 3 << down << 60 << false;
            QTest::addRow("3x3 %s 61 commits", dir) << 3 << down << 61 << true;
            QTest::addRow("7x7 %s 25 snaps back", dir) << 7 << down << 25 << false;
            QTest::addRow("7x7 %s 26 commits", dir) << 7 << down << 26 << true;
            QTest::addRow("8x8 %s 22 snaps back", dir) << 8 << down << 22 << false;
            QTest::addRow("8x8 %s 23 commits", dir) << 8 << down << 23 << true;
        }
    }

    void halfCellDecides()
    {
        QFETCH(int, n);
        QFETCH(bool, down);
        QFETCH(int, offset);
        QFETCH(bool, commits);
        GameWindow game;
        game->MetMenu(n - 3);
        ArrangeUnsolved();
        const int blank = TileCount;
        // The cell above the blank is one row, or n cells, earlier. On 3 x 3 the blank is cell 8,
        // so the tile comes from cell 5 when moving down and from cell 7 when moving right.
        const int d = down ? blank - n : blank - 1;
        // The pointer is taken before the drag, because a committed move puts the blank into
        // Board[d].
        TPanel* tile = Board[d];
        const QPoint start = tile->pos();

        game.Drag(d, down ? 0 : offset, down ? offset : 0);

        const int s = CellSizes[n];
        // A commit exchanges the two entries of Board; a tile that snaps back leaves both as they
        // were.
        QCOMPARE(Board[d] == Tiles[0], commits);
        QCOMPARE(Board[blank] == tile, commits);
        const QPoint step = down ? QPoint(0, s) : QPoint(s, 0);
        QCOMPARE(tile->pos(), commits ? start + step : start);
        // The mark names the way the tile can move next. After a commit the blank lies behind it,
        // so a tile that went right is marked left and one that went down is marked up; otherwise
        // the first mark stays.
        QCOMPARE(tile->HelpContext, commits ? (down ? MoveUp : MoveLeft) : (down ? MoveDown : MoveRight));
        QCOMPARE(DragCell, -1);
        QVERIFY(PickArmed);
    }

    // The tile follows the pointer along its row, never beyond one cell either way; out of its
    // row's band it keeps its last place, and the release decides by that place.
    void tileFollowsThePointerAlongItsRow_data()
    {
        QTest::addColumn<QList<QPoint>>("path");
        QTest::addColumn<int>("tileOffset");
        QTest::addColumn<bool>("commits");
        // One 4 x 4 cell is 90 pixels, so this lands a full row higher.
        const int above = -90;  // the row above: outside the band of the tile's own row
        QTest::newRow("inside the cell") << QList<QPoint>{{37, 0}} << 37 << false;
        QTest::newRow("past the blank stops one cell on") << QList<QPoint>{{300, 0}} << 90 << true;
        QTest::newRow("back past the start stops at the start") << QList<QPoint>{{-50, 0}} << 0 << false;
        QTest::newRow("left the band far along") << QList<QPoint>{{70, 0}, {10, above}} << 70 << true;
        QTest::newRow("left the band early") << QList<QPoint>{{20, 0}, {80, above}} << 20 << false;
    }

    void tileFollowsThePointerAlongItsRow()
    {
        QFETCH(QList<QPoint>, path);
        QFETCH(int, tileOffset);
        QFETCH(bool, commits);
        GameWindow game;
        ArrangeUnsolved();
        const int d = TileCount - 1;
        TPanel* tile = Board[d];
        const int startLeft = tile->Left();
        const QPoint grab = game.Grab(d);
        // Steps are offsets from the grab point, not from the previous step.
        for (const QPoint& step : path)
            game.Move(grab + step);
        QCOMPARE(tile->Left(), startLeft + tileOffset);
        // The release may lie outside the band. In "left the band far along" the pointer ends at
        // 10, but the tile stayed at 70, which is more than 45, so the move commits.
        game.Release(grab + path.back());
        QCOMPARE(Board[TileCount] == tile, commits);
    }

    void grabbingWhatCannotMoveChangesNothing_data()
    {
        QTest::addColumn<int>("cell");
        QTest::addColumn<int>("cursor");
        // On the 4 x 4 board cell 15 is the blank and cell 0, in the opposite corner, has no blank
        // beside it.
        QTest::newRow("the blank") << 15 << int(crDefault);
        QTest::newRow("an unmarked tile") << 0 << int(crHandPoint);
    }

    void grabbingWhatCannotMoveChangesNothing()
    {
        QFETCH(int, cell);
        QFETCH(int, cursor);
        GameWindow game;
        ArrangeUnsolved();
        const std::vector<int> before = NumbersOnBoard();
        const QPoint restingPlace = Board[cell]->pos();
        const QPoint start = CellCenter(game.Form(), cell);
        game.Press(start);
        game.Move(start + QPoint(1, 0));
        // Even a cell that cannot move becomes the drag cell; what stays unchanged is the board.
        QCOMPARE(DragCell, cell);
        // Sixty pixels is past half of a 90-pixel cell, so a movable tile dragged this far towards
        // the blank would commit.
        game.Move(start + QPoint(-60, 0));
        game.Move(start + QPoint(0, -60));
        QCOMPARE(int(CursorOf(game.Form())), cursor);
        game.Release(start);
        QCOMPARE(NumbersOnBoard(), before);
        QCOMPARE(DragCell, -1);
        QVERIFY(PickArmed);
        QCOMPARE(Board[cell]->pos(), restingPlace);
    }

    void pressOutsideTheBoardDisarms()
    {
        GameWindow game;
        ArrangeUnsolved();
        const std::vector<int> before = NumbersOnBoard();
        const QPoint tile = CellCenter(game.Form(), TileCount - 1);
        // With the button down, the first move finds no cell here and clears PickArmed.
        game.Press(QPoint(100, 30));  // over the banner
        game.Move(QPoint(101, 30));
        QVERIFY(!PickArmed);
        QCOMPARE(DragCell, -1);
        // The button is still held, so passing over a movable tile must not pick it up. Its 80
        // pixels to the right would otherwise be enough to commit a move.
        game.Move(tile);
        game.Move(tile + QPoint(80, 0));
        QCOMPARE(CursorOf(game.Form()), crDefault);
        game.Release(tile + QPoint(80, 0));
        QCOMPARE(NumbersOnBoard(), before);
        // The release arms picking again, and the hand returns over the tile.
        QVERIFY(PickArmed);
        game.Move(tile);
        QCOMPARE(CursorOf(game.Form()), crHandPoint);
    }

    void rightReleaseEndsALeftDrag()
    {
        GameWindow game;
        ArrangeUnsolved();
        const int d = TileCount - 1;
        TPanel* tile = Board[d];
        const QPoint grab = game.Grab(d);
        game.Move(grab + QPoint(70, 0));
        // The left button stays down while the right one is pressed and released; the right
        // release alone settles the drag, and 70 of 90 pixels commits it.
        game.Press(grab + QPoint(70, 0), Qt::RightButton);
        game.Release(grab + QPoint(70, 0), Qt::RightButton);
        QCOMPARE(Board[TileCount], tile);
        QCOMPARE(DragCell, -1);
        QVERIFY(PickArmed);
        // The left button is still held: the next move grabs the cell then under the pointer.
        game.Move(grab + QPoint(71, 0));
        // The pointer is now over the last cell, where the tile has just landed, so the new grab
        // reports that cell and not the one the drag began in.
        QCOMPARE(DragCell, TileCount);
        game.Release(grab + QPoint(71, 0));
    }

    void newGameDuringADragDropsIt()
    {
        GameWindow game;
        ArrangeUnsolved();
        const int d = TileCount - 1;
        const QPoint grab = game.Grab(d);
        game.Move(grab + QPoint(70, 0));
        // F2 deals while the tile is 70 pixels out, far enough to commit had the button been
        // released.
        QTest::keyClick(game.Form(), Qt::Key_F2);
        QCOMPARE(DragCell, -1);
        QVERIFY(PickArmed);
        // Recorded after the deal: the late release must not move a tile of the new board.
        const std::vector<int> dealt = NumbersOnBoard();
        game.Release(grab + QPoint(70, 0));
        QCOMPARE(NumbersOnBoard(), dealt);
    }

    void handShowsOverNumberedTilesOnly_data()
    {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<int>("cursor");
        // The first board is 4 x 4 (cell 90) with the blank in cell 15: cell 14 holds a movable tile.
        const auto centre = [](int cell) {
            // Size and cell are given as numbers because the rows are built before the test opens
            // a window. The origin is relative to the box, so BoxLeft and BoxTop turn it into a
            // window position, and 45 is half a cell.
            const TilePos origin = CellOrigin(cell, 4, 90);
            return QPoint(BoxLeft + origin.left + 45, BoxTop + origin.top + 45);
        };
        QTest::newRow("a movable tile") << centre(14) << int(crHandPoint);
        QTest::newRow("an unmovable tile") << centre(0) << int(crHandPoint);
        QTest::newRow("the blank") << centre(15) << int(crDefault);
        QTest::newRow("the banner") << QPoint(100, 30) << int(crDefault);
        // Two pixels inside the box's left edge, before the first column of tiles begins.
        QTest::newRow("the box's bevel") << QPoint(BoxLeft + 2, 100) << int(crDefault);
    }

    void handShowsOverNumberedTilesOnly()
    {
        QFETCH(QPoint, point);
        QFETCH(int, cursor);
        GameWindow game;
        ArrangeUnsolved();
        // The points in the rows hold only for a 4 x 4 board.
        QCOMPARE(BoardSize, 4);
        // Starts away from the tiles, and at a different spot from the banner row's point, so the
        // second move is a real change of position in each row.
        game.Move(QPoint(200, 30));
        game.Move(point);
        QCOMPARE(int(CursorOf(game.Form())), cursor);
    }
};

VEKSO_TEST_MAIN(DraggingTest)
#include "DraggingTest.moc"

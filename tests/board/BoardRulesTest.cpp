// The board's rules on plain numbers: hit test, the deal, the slide, move marks, completion and
// the generator.
#include "board/CellGeometry.h"
#include "board/Deal.h"
#include "board/Inversions.h"
#include "board/MarkUpdates.h"
#include "board/MoveMark.h"
#include "board/MoveSteps.h"
#include "board/Random.h"
#include "board/Solved.h"
#include "support/BoardSizeRows.h"

#include <QTest>
#include <random>
#include <vector>

namespace {

// A board as cell -> (number, mark), with 0 for the blank; moves apply the mark-update table.
struct PlainBoard {
    // Cells are numbered row by row from 0, so cell i lies in row i / n and column i % n. On a 4 x
    // 4 board cell 14 is row 3, column 2. Both vectors below are indexed this way and must change
    // together.
    int n;
    std::vector<int> number;
    std::vector<int> mark;

    PlainBoard(int edge, int blank) : n(edge), number(edge * edge), mark(edge * edge, MoveNone)
    {
        // k advances only when a tile is placed, so the numbers run in order around the blank. A 3
        // x 3 board with the blank at 4 reads 1 2 3 4 0 5 6 7 8. The starting marks come straight
        // from the rule, not from the update table under test.
        for (int i = 0, k = 1; i < n * n; ++i) {
            number[i] = i == blank ? 0 : k++;
            mark[i] = MarkPointingAt(i, blank, n);
        }
    }

    // Relies on one 0 being present; Commit swaps entries and so keeps it that way. Without a 0
    // the result would be n * n, one past the last cell.
    int Blank() const { return static_cast<int>(std::find(number.begin(), number.end(), 0) - number.begin()); }

    // Slides the tile in cell d into the blank, as a committed release does.
    void Commit(int d)
    {
        const int move = mark[d];
        // A value that is none of right, left or up falls through to the cell below, MoveNone
        // included, so d has to be a marked cell. The check that follows catches a mark that leads
        // off the board or onto a tile.
        const int e = move == MoveRight ? d + 1 : move == MoveLeft ? d - 1 : move == MoveUp ? d - n : d + n;
        // A failed check records the failure and returns from this method; by default the calling
        // test carries on and has to notice for itself, which its invariant check does.
        QVERIFY2(e >= 0 && e < n * n && number[e] == 0, "the mark does not lead into the blank");
        std::swap(number[d], number[e]);
        std::swap(mark[d], mark[e]);  // the tile carries its mark; the blank's stays MoveNone
        mark[d] = MoveNone;
        // The moved tile still has its old mark, which now points away from the blank. On 3 x 3, a
        // tile going from 4 to 5 arrives with MoveRight while the blank is at 4, so the updates
        // have to turn it to MoveLeft as well as clear the old neighbours and mark the new ones.
        for (const MarkUpdate& u : MarkUpdates(move, d, n)) {
            QVERIFY2(u.cell >= 0 && u.cell < n * n, "update outside the board");
            mark[u.cell] = u.mark;
        }
    }

    // Exactly the blank's orthogonal neighbours carry a mark, each pointing at the blank.
    QString InvariantBroken() const
    {
        // Expected marks are worked out afresh from where the blank is now, independently of the
        // update table, so an error left by an earlier move shows up here.
        const int b = Blank();
        for (int i = 0; i < n * n; ++i) {
            const int expected = MarkPointingAt(i, b, n);
            if (mark[i] != expected)
                return QStringLiteral("cell %1 has mark %2, expected %3 (blank at %4)").arg(i).arg(mark[i]).arg(expected).arg(b);
        }
        // An empty string means the marks are right; callers compare against that or test
        // isEmpty().
        return {};
    }
};

} // namespace

class BoardRulesTest : public QObject {
    Q_OBJECT

private slots:
    // Runs after each test and each data row, so a seed fixed by one test does not reach
    // clockSeedsDifferWithinOneSecond, which needs seeds that vary.
    void cleanup() { SetSeedSource({}); }

    void cellAtBandEdges_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("cell");
        // 4 x 4: box at 8, 72, edge 368, cell 90; inside y = 100 is row 0, x = 50 is column 0.
        QTest::newRow("4x4 x=12 first pixel column") << 4 << 12 << 100 << -1;
        // The expected columns fit (x - 12) / 90 rounded down, 12 being the box's left 8 plus its
        // bevel of 4: x = 101 gives 89 / 90 = 0, and x = 102 gives 90 / 90 = 1.
        QTest::newRow("4x4 x=13 column 0") << 4 << 13 << 100 << 0;
        QTest::newRow("4x4 x=101 column 0") << 4 << 101 << 100 << 0;
        QTest::newRow("4x4 x=102 column 1") << 4 << 102 << 100 << 1;
        // The last accepted pixel is the box's origin plus n cells, 8 + 4 * 90 = 368, and not the
        // bevel's inner edge plus n cells. Vertically the same sum is 72 + 360 = 432.
        QTest::newRow("4x4 x=368 column 3") << 4 << 368 << 100 << 3;
        QTest::newRow("4x4 x=369 past the band") << 4 << 369 << 100 << -1;
        QTest::newRow("4x4 y=76 first pixel row") << 4 << 50 << 76 << -1;
        QTest::newRow("4x4 y=77 row 0") << 4 << 50 << 77 << 0;
        // The cell is row * n + column: row 3, column 0 gives 12.
        QTest::newRow("4x4 y=432 row 3") << 4 << 50 << 432 << 12;
        QTest::newRow("4x4 y=433 past the band") << 4 << 50 << 433 << -1;
        // The hit test is given no blank, so it names cell 15 like any other; telling a blank from
        // a tile is left to the caller.
        QTest::newRow("4x4 bottom-right blank cell") << 4 << 368 << 432 << 15;
        // 7 x 7: cell 51, box edge 365.
        QTest::newRow("7x7 x=12") << 7 << 12 << 100 << -1;
        QTest::newRow("7x7 x=13 column 0") << 7 << 13 << 100 << 0;
        QTest::newRow("7x7 x=62 column 0") << 7 << 62 << 100 << 0;
        QTest::newRow("7x7 x=63 column 1") << 7 << 63 << 100 << 1;
        QTest::newRow("7x7 x=365 column 6") << 7 << 365 << 100 << 6;
        QTest::newRow("7x7 x=366 past the band") << 7 << 366 << 100 << -1;
        // (429 - 76) / 51 is 6 rounded down, and row 6 * 7 gives cell 42. The band ends at 72 + 7
        // * 51 = 429.
        QTest::newRow("7x7 y=429 row 6") << 7 << 50 << 429 << 42;
        QTest::newRow("7x7 y=430 past the band") << 7 << 50 << 430 << -1;
    }

    void cellAtBandEdges()
    {
        QFETCH(int, n);
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(int, cell);
        // The table starts at the smallest board, so the size has to be shifted before it is used
        // as an index.
        const int size = CellSizeTable[n - MinBoardSize];
        const int edge = BoxEdge(n, size);
        QCOMPARE(CellAt(x, y, BoxRect{BoxLeft, BoxTop, edge, edge}, n, size), cell);
    }

    void boxEdgesFollowTheCellTable()
    {
        // An edge is n cells plus two bevels of 4: 4 * 90 + 8 = 368. The 7 x 7 board differs
        // because 360 does not divide by 7; 7 * 51 + 8 = 365.
        const int edges[] = {368, 368, 368, 368, 365, 368, 368, 368};
        for (int n = MinBoardSize; n <= MaxBoardSize; ++n)
            QCOMPARE(BoxEdge(n, CellSizeTable[n - MinBoardSize]), edges[n - MinBoardSize]);
        // Ties the separate starting constant to the 4 x 4 board, so changing one without the
        // other fails here.
        QCOMPARE(BoxEdge(4, 90), InitialBoxEdge);
    }

    // Every deal of every size: the drawn numbers are each tile once, the blank is last, the
    // arrangement is even, and it differs from the draw by the exchange left of the blank
    // exactly when the draw was odd.
    void dealsAreSolvablePermutations_data() { AddBoardSizeRows(); }

    void dealsAreSolvablePermutations()
    {
        QFETCH(int, n);
        const int k = n * n - 1;
        int exchanged = 0;
        // Fixed seeds 1 to 200 make the draws repeatable, which also keeps the count of odd draws
        // below from varying between runs.
        for (uint64_t seed = 1; seed <= 200; ++seed) {
            SetSeedSource([seed] { return seed; });
            // The source takes effect when the generator is seeded, so this call has to come
            // between setting the source and drawing.
            SeedFromClock();
            const std::vector<int32_t> drawn = DrawNumbers(k);
            std::vector<int32_t> sorted = drawn;
            // Sorted, the draw must read 1 to k without a gap, which rules out both missing and
            // repeated numbers.
            std::sort(sorted.begin(), sorted.end());
            for (int i = 0; i < k; ++i)
                QCOMPARE(sorted[i], i + 1);

            const std::vector<int32_t> cells = DealtCells(drawn, n);
            QCOMPARE(int(cells.size()), k + 1);
            QCOMPARE(cells[k], BlankNumber);
            // With the blank in the last cell, an arrangement can be solved exactly when its
            // inversion count is even, whatever the board's width. BlankNumber ranks above the
            // tiles, so in last place it adds no inversion.
            QCOMPARE(CountInversions(cells.data(), k + 1) % 2, 0);
            std::vector<int32_t> expected = drawn;
            if (CountInversions(drawn.data(), k) % 2 != 0) {
                // Exchanging two adjacent entries changes the inversion count by exactly one,
                // which turns odd into even. On 4 x 4, k is 15 and the pair is cells 13 and 14.
                std::swap(expected[k - 2], expected[k - 1]);
                ++exchanged;
            }
            expected.push_back(BlankNumber);
            QCOMPARE(cells, expected);
        }
        // About half the draws are odd: both branches ran.
        QVERIFY(exchanged > 50 && exchanged < 150);
    }

    void cornerNeighboursAreLeftOfAndAboveTheLastCell_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("above");
        // The last cell is n * n - 1, its left neighbour one less and the one above n less: for 3
        // x 3 that is 8, 7 and 5.
        QTest::newRow("3x3") << 3 << 7 << 5;
        QTest::newRow("4x4") << 4 << 14 << 11;
        QTest::newRow("10x10") << 10 << 98 << 89;
    }

    // The deal marks, and a completed game clears, the blank's two neighbours in the corner.
    void cornerNeighboursAreLeftOfAndAboveTheLastCell()
    {
        QFETCH(int, n);
        QFETCH(int, left);
        QFETCH(int, above);
        std::vector<std::pair<int, int>> marked;
        for (const MarkUpdate& u : MarksAround(n * n - 1, n))
            marked.emplace_back(u.cell, u.mark);
        // Sorting makes the comparison independent of the order in which the updates are listed.
        // The cell above has the lower index, so it comes first in the expected list. Comparing
        // whole lists also rules out extra updates.
        std::sort(marked.begin(), marked.end());
        const std::vector<std::pair<int, int>> expected{{above, MoveDown}, {left, MoveRight}};
        QCOMPARE(marked, expected);
        // The same two marks must come from the general rule, so the corner updates and the rule
        // cannot drift apart.
        QCOMPARE(MarkPointingAt(left, n * n - 1, n), MoveRight);
        QCOMPARE(MarkPointingAt(above, n * n - 1, n), MoveDown);
    }

    // The move-mark rule itself, cell by cell: only the blank's four orthogonal neighbours carry
    // a mark, each naming the blank's side; cells next in number across a row's end do not.
    void markPointsAtTheBlankFromItsNeighboursOnly_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("cell");
        QTest::addColumn<int>("blank");
        QTest::addColumn<int>("mark");
        // 4 x 4 with the blank at 5, row 1, column 1.
        QTest::newRow("4x4 left of the blank") << 4 << 4 << 5 << MoveRight;
        QTest::newRow("4x4 right of the blank") << 4 << 6 << 5 << MoveLeft;
        QTest::newRow("4x4 above the blank") << 4 << 1 << 5 << MoveDown;
        QTest::newRow("4x4 below the blank") << 4 << 9 << 5 << MoveUp;
        QTest::newRow("4x4 diagonal") << 4 << 0 << 5 << MoveNone;
        QTest::newRow("4x4 two to the right") << 4 << 7 << 5 << MoveNone;
        QTest::newRow("4x4 two below") << 4 << 13 << 5 << MoveNone;
        QTest::newRow("4x4 the blank itself") << 4 << 5 << 5 << MoveNone;
        // Cells 3 and 4 differ by one but lie in rows 0 and 1. A rule that looked at the index
        // difference alone would mark this tile and let it slide across the board's edge.
        QTest::newRow("4x4 end of the row above") << 4 << 3 << 4 << MoveNone;
        QTest::newRow("4x4 start of the row below") << 4 << 4 << 3 << MoveNone;
        QTest::newRow("3x3 corner's left") << 3 << 7 << 8 << MoveRight;
        QTest::newRow("3x3 corner's above") << 3 << 5 << 8 << MoveDown;
        QTest::newRow("3x3 across the row's end") << 3 << 6 << 5 << MoveNone;
        QTest::newRow("10x10 first cell's right") << 10 << 1 << 0 << MoveLeft;
        QTest::newRow("10x10 first cell's below") << 10 << 10 << 0 << MoveUp;
        QTest::newRow("10x10 across the last row's start") << 10 << 89 << 90 << MoveNone;
    }

    void markPointsAtTheBlankFromItsNeighboursOnly()
    {
        QFETCH(int, n);
        QFETCH(int, cell);
        QFETCH(int, blank);
        QFETCH(int, mark);
        QCOMPARE(MarkPointingAt(cell, blank, n), mark);
    }

    // The tile of the middle cell of a 3 x 3 board (cell 120) is grabbed at its centre and the
    // pointer goes `along` its mark's direction and `across` it; the follow and the release read
    // the same row of the step table, so each direction is checked through both.
    void slideFollowsAndSettles_data()
    {
        QTest::addColumn<int>("mark");
        QTest::addColumn<int>("along");
        QTest::addColumn<int>("across");
        QTest::addColumn<int>("offset");  // -1: outside the band, the tile is not moved
        QTest::addColumn<bool>("commits");
        const std::pair<int, const char*> marks[] = {
            {MoveRight, "right"}, {MoveUp, "up"}, {MoveLeft, "left"}, {MoveDown, "down"}};
        for (const auto& [mark, name] : marks) {
            QTest::addRow("%s: inside the cell", name) << mark << 37 << 0 << 37 << false;
            // Half of 120 is 60, and a tile exactly halfway goes back; it has to be past the half
            // to commit.
            QTest::addRow("%s: half a cell snaps back", name) << mark << 60 << 0 << 60 << false;
            QTest::addRow("%s: one past half commits", name) << mark << 61 << 0 << 61 << true;
            // Follow limits the tile to the stretch between its own cell and the blank's, so 300
            // becomes 120 and -50 becomes 0.
            QTest::addRow("%s: past the blank stops one cell on", name) << mark << 300 << 0 << 120 << true;
            QTest::addRow("%s: behind the start stops there", name) << mark << -50 << 0 << 0 << false;
            // The band lies one bevel (4) past the tile's extent: open at its start, closed at its end.
            QTest::addRow("%s: band's last pixel", name) << mark << 90 << 64 << 90 << true;
            // Grabbed at its centre, the tile reaches 60 either way; moved on by the bevel of 4,
            // the band accepts -55 to 64. Although 90 along would commit, a pointer outside the
            // band moves nothing, so the tile is still at its start when released.
            QTest::addRow("%s: past the band", name) << mark << 90 << 65 << -1 << false;
            QTest::addRow("%s: band's first pixel", name) << mark << 90 << -55 << 90 << true;
            QTest::addRow("%s: before the band", name) << mark << 90 << -56 << -1 << false;
        }
    }

    void slideFollowsAndSettles()
    {
        QFETCH(int, mark);
        QFETCH(int, along);
        QFETCH(int, across);
        QFETCH(int, offset);
        QFETCH(bool, commits);
        const int size = 120;
        const MoveStep* step = StepOf(mark);
        // StepOf gives a null pointer when a mark has no slide, so this has to precede the first
        // use of step.
        QVERIFY(step);
        const TilePos start = CellOrigin(4, 3, size);
        const ClientPoint box{BoxLeft, BoxTop};
        const ClientPoint grab{box.x + start.left + size / 2, box.y + start.top + size / 2};
        // Across is measured rightward for vertical slides and downward for horizontal ones.
        const ClientPoint pointer{grab.x + along * step->dx + across * (step->dx == 0),
                                  grab.y + along * step->dy + across * (step->dy == 0)};
        // The step's dx and dy give the direction a sign, so an offset of 37 to the left lowers
        // the x coordinate by 37. In the rows with -1 this value is not compared.
        const TilePos moved{start.left + offset * step->dx, start.top + offset * step->dy};

        const std::optional<TilePos> followed = Follow(*step, start, start, pointer, grab, box, size);
        QCOMPARE(followed.has_value(), offset >= 0);
        // Without a new place the tile stays where it was, and the release is then judged from the
        // start.
        const TilePos at = followed.value_or(start);
        if (followed) {
            QCOMPARE(at.left, moved.left);
            QCOMPARE(at.top, moved.top);
        }

        const Settled settled = Settle(*step, at, start, size);
        QCOMPARE(settled.committed, commits);
        // A commit lands exactly one cell on, wherever the tile was let go: released at 61 it ends
        // at 120. Otherwise it returns to the start.
        QCOMPARE(settled.at.left, start.left + (commits ? size * step->dx : 0));
        QCOMPARE(settled.at.top, start.top + (commits ? size * step->dy : 0));
        // Links the step table to the mark rule: the cell the step enters must be the blank the
        // mark points at. For MoveRight from cell 4 that is cell 5.
        const int entered = EnteredCell(*step, 4, 3);
        QCOMPARE(MarkPointingAt(4, entered, 3), mark);
    }

    void onlyMarkedTilesHaveASlide()
    {
        QVERIFY(!StepOf(MoveNone));
        // Each entry must carry the mark it was looked up by, which catches table rows in the
        // wrong order.
        for (int mark : {MoveRight, MoveUp, MoveLeft, MoveDown})
            QCOMPARE(StepOf(mark)->mark, mark);
    }

    void aReleaseCompletesASolvedRunningGame_data()
    {
        QTest::addColumn<std::vector<int32_t>>("cells");
        QTest::addColumn<bool>("running");
        QTest::addColumn<bool>("completes");
        const std::vector<int32_t> solved{1, 2, 3, 4, 5, 6, 7, 8, BlankNumber};
        QTest::newRow("solved, clock running") << solved << true << true;
        // A solved board whose clock has stopped does not complete again, so the running flag
        // matters as much as the order.
        QTest::newRow("solved, completed before") << solved << false << false;
        QTest::newRow("blank one cell early")
            << std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, BlankNumber, 8} << true << false;
        QTest::newRow("two tiles exchanged")
            << std::vector<int32_t>{1, 2, 3, 4, 5, 6, 8, 7, BlankNumber} << true << false;
    }

    void aReleaseCompletesASolvedRunningGame()
    {
        QFETCH(std::vector<int32_t>, cells);
        QFETCH(bool, running);
        QFETCH(bool, completes);
        QCOMPARE(CompletesGame(cells, running), completes);
        // Restates solved in another way: ascending with the blank last. With the blank one cell
        // early the last entry is 8, and with two tiles exchanged the order is broken.
        QCOMPARE(IsSolved(cells), cells.back() == BlankNumber && std::is_sorted(cells.begin(), cells.end()));
    }

    // Long random walks of committed moves from every blank position keep the marks right.
    void marksStayNextToTheBlank_data() { AddBoardSizeRows(); }

    void marksStayNextToTheBlank()
    {
        QFETCH(int, n);
        // Seeding with the board size makes the walks the same on every run, so a failure can be
        // reproduced.
        std::mt19937 rng(n);
        for (int start = 0; start < n * n; ++start) {
            PlainBoard board(n, start);
            QCOMPARE(board.InvariantBroken(), QString());
            for (int step = 0; step < 400; ++step) {
                std::vector<int> movable;
                for (int i = 0; i < n * n; ++i)
                    if (board.mark[i] != MoveNone)
                        movable.push_back(i);
                // A blank in a corner has two neighbours, at an edge three and elsewhere four.
                QVERIFY(movable.size() >= 2 && movable.size() <= 4);
                board.Commit(movable[rng() % movable.size()]);
                // Checking after each step stops the walk at the first wrong mark, before later
                // moves can cover it up.
                const QString broken = board.InvariantBroken();
                QVERIFY2(broken.isEmpty(), qPrintable(broken));
            }
        }
    }

    void updatesNeverNameACellTwice()
    {
        for (int n = MinBoardSize; n <= MaxBoardSize; ++n)
            for (int move : {MoveRight, MoveUp, MoveLeft, MoveDown})
                for (int d = 0; d < n * n; ++d) {
                    // Leaves out slides that would leave the board or wrap into another row. On 3
                    // x 3, cell 2 cannot go right because (2 + 1) % 3 is 0.
                    const bool possible = (move == MoveRight && (d + 1) % n != 0) || (move == MoveLeft && d % n != 0)
                        || (move == MoveUp && d >= n) || (move == MoveDown && d + n < n * n);
                    if (!possible)
                        continue;
                    std::vector<int> cells;
                    for (const MarkUpdate& u : MarkUpdates(move, d, n))
                        cells.push_back(u.cell);
                    // Sorting brings equal cells together for adjacent_find. If a cell were named
                    // twice, the later update would win and the result would depend on the list's
                    // order.
                    std::sort(cells.begin(), cells.end());
                    QVERIFY(std::adjacent_find(cells.begin(), cells.end()) == cells.end());
                }
    }

    void inversionsCountPairsInWrongOrder_data()
    {
        QTest::addColumn<std::vector<int>>("numbers");
        QTest::addColumn<int>("inversions");
        QTest::newRow("solved 3x3") << std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, BlankNumber} << 0;
        QTest::newRow("one exchange") << std::vector<int>{1, 2, 3, 4, 5, 6, 8, 7, BlankNumber} << 1;
        // The blank ranks above the tiles, so standing before 8 it makes one inversion.
        QTest::newRow("blank not last") << std::vector<int>{1, 2, 3, 4, 5, 6, 7, BlankNumber, 8} << 1;
        // All pairs of the 8 tiles are out of order, 8 * 7 / 2 = 28, and the blank at the end adds
        // none.
        QTest::newRow("reversed") << std::vector<int>{8, 7, 6, 5, 4, 3, 2, 1, BlankNumber} << 28;
    }

    void inversionsCountPairsInWrongOrder()
    {
        QFETCH(std::vector<int>, numbers);
        QFETCH(int, inversions);
        QCOMPARE(CountInversions(numbers.data(), static_cast<int>(numbers.size())), inversions);
    }

    void randomBelowZeroDoesNotAdvance()
    {
        SetSeedSource([] { return 42u; });
        SeedFromClock();
        const int first = RandomBelow(1000);
        // Restarts the same sequence. Had the draw below zero used up a number, the next one would
        // be the second of the sequence instead of first.
        SeedFromClock();
        QCOMPARE(RandomBelow(0), 0);
        QCOMPARE(RandomBelow(1000), first);
    }

    void clockSeedsDifferWithinOneSecond()
    {
        std::vector<int> draws;
        for (int i = 0; i < 20; ++i) {
            SeedFromClock();
            // The wide range keeps chance repeats among 20 draws very unlikely, so a repeat points
            // to equal seeds.
            draws.push_back(RandomBelow(1 << 30));
        }
        std::sort(draws.begin(), draws.end());
        QVERIFY(std::adjacent_find(draws.begin(), draws.end()) == draws.end());
    }

    void drawsCoverEveryValue()
    {
        SeedFromClock();
        // The tile counts of the 3 x 3, 4 x 4 and 10 x 10 boards. With 100 draws per value on
        // average, missing one by chance is practically impossible.
        for (int k : {8, 15, 99}) {
            std::vector<bool> seen(k);
            for (int i = 0; i < 100 * k; ++i) {
                const int v = RandomBelow(k);
                // Has to come before the value is used as an index into seen.
                QVERIFY(v >= 0 && v < k);
                seen[v] = true;
            }
            QVERIFY(std::all_of(seen.begin(), seen.end(), [](bool b) { return b; }));
        }
    }
};

// Runs without an application object, so tests that create widgets do not belong in this class.
QTEST_APPLESS_MAIN(BoardRulesTest)
#include "BoardRulesTest.moc"

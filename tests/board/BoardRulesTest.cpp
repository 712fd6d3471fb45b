// The board's rules on plain numbers: hit test, move marks, inversions and the generator.
#include "board/CellGeometry.h"
#include "board/Inversions.h"
#include "board/MarkUpdates.h"
#include "board/MoveMark.h"
#include "board/Random.h"
#include "support/MarkPointingAt.h"

#include <QTest>
#include <random>
#include <vector>

namespace {

// A board as cell -> (number, mark), with 0 for the blank; moves apply the mark-update table.
struct PlainBoard {
    int n;
    std::vector<int> number;
    std::vector<int> mark;

    PlainBoard(int edge, int blank) : n(edge), number(edge * edge), mark(edge * edge, MoveNone)
    {
        for (int i = 0, k = 1; i < n * n; ++i) {
            number[i] = i == blank ? 0 : k++;
            mark[i] = MarkPointingAt(i, blank, n);
        }
    }

    int Blank() const { return static_cast<int>(std::find(number.begin(), number.end(), 0) - number.begin()); }

    // Slides the tile in cell d into the blank, as a committed release does.
    void Commit(int d)
    {
        const int move = mark[d];
        const int e = move == MoveRight ? d + 1 : move == MoveLeft ? d - 1 : move == MoveUp ? d - n : d + n;
        std::swap(number[d], number[e]);
        std::swap(mark[d], mark[e]);  // the tile carries its mark; the blank's stays MoveNone
        mark[d] = MoveNone;
        for (const MarkUpdate& u : MarkUpdates(move, d, n)) {
            QVERIFY2(u.cell >= 0 && u.cell < n * n, "update outside the board");
            mark[u.cell] = u.mark;
        }
    }

    // Exactly the blank's orthogonal neighbours carry a mark, each pointing at the blank.
    QString InvariantBroken() const
    {
        const int b = Blank();
        for (int i = 0; i < n * n; ++i) {
            const int expected = MarkPointingAt(i, b, n);
            if (mark[i] != expected)
                return QStringLiteral("cell %1 has mark %2, expected %3 (blank at %4)").arg(i).arg(mark[i]).arg(expected).arg(b);
        }
        return {};
    }
};

} // namespace

class BoardRulesTest : public QObject {
    Q_OBJECT

private slots:
    void cellAtBandEdges_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("cell");
        // 4 x 4: box at 8, 72, edge 368, cell 90; inside y = 100 is row 0, x = 50 is column 0.
        QTest::newRow("4x4 x=12 first pixel column") << 4 << 12 << 100 << -1;
        QTest::newRow("4x4 x=13 column 0") << 4 << 13 << 100 << 0;
        QTest::newRow("4x4 x=101 column 0") << 4 << 101 << 100 << 0;
        QTest::newRow("4x4 x=102 column 1") << 4 << 102 << 100 << 1;
        QTest::newRow("4x4 x=368 column 3") << 4 << 368 << 100 << 3;
        QTest::newRow("4x4 x=369 past the band") << 4 << 369 << 100 << -1;
        QTest::newRow("4x4 y=76 first pixel row") << 4 << 50 << 76 << -1;
        QTest::newRow("4x4 y=77 row 0") << 4 << 50 << 77 << 0;
        QTest::newRow("4x4 y=432 row 3") << 4 << 50 << 432 << 12;
        QTest::newRow("4x4 y=433 past the band") << 4 << 50 << 433 << -1;
        QTest::newRow("4x4 bottom-right blank cell") << 4 << 368 << 432 << 15;
        // 7 x 7: cell 51, box edge 365.
        QTest::newRow("7x7 x=12") << 7 << 12 << 100 << -1;
        QTest::newRow("7x7 x=13 column 0") << 7 << 13 << 100 << 0;
        QTest::newRow("7x7 x=62 column 0") << 7 << 62 << 100 << 0;
        QTest::newRow("7x7 x=63 column 1") << 7 << 63 << 100 << 1;
        QTest::newRow("7x7 x=365 column 6") << 7 << 365 << 100 << 6;
        QTest::newRow("7x7 x=366 past the band") << 7 << 366 << 100 << -1;
        QTest::newRow("7x7 y=429 row 6") << 7 << 50 << 429 << 42;
        QTest::newRow("7x7 y=430 past the band") << 7 << 50 << 430 << -1;
    }

    void cellAtBandEdges()
    {
        QFETCH(int, n);
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(int, cell);
        const int size = CellSizeTable[n - MinBoardSize];
        const int edge = size * n + 8;
        QCOMPARE(CellAt(x, y, BoxRect{8, 72, edge, edge}, n, size), cell);
    }

    void boxEdgesFollowTheCellTable()
    {
        const int edges[] = {368, 368, 368, 368, 365, 368, 368, 368};
        for (int n = MinBoardSize; n <= MaxBoardSize; ++n)
            QCOMPARE(CellSizeTable[n - MinBoardSize] * n + 8, edges[n - MinBoardSize]);
    }

    // Long random walks of committed moves from every blank position keep the marks right.
    void marksStayNextToTheBlank_data()
    {
        QTest::addColumn<int>("n");
        for (int n = MinBoardSize; n <= MaxBoardSize; ++n)
            QTest::addRow("%dx%d", n, n) << n;
    }

    void marksStayNextToTheBlank()
    {
        QFETCH(int, n);
        std::mt19937 rng(n);
        for (int start = 0; start < n * n; ++start) {
            PlainBoard board(n, start);
            QCOMPARE(board.InvariantBroken(), QString());
            for (int step = 0; step < 400; ++step) {
                std::vector<int> movable;
                for (int i = 0; i < n * n; ++i)
                    if (board.mark[i] != MoveNone)
                        movable.push_back(i);
                QVERIFY(movable.size() >= 2 && movable.size() <= 4);
                board.Commit(movable[rng() % movable.size()]);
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
                    const bool possible = (move == MoveRight && (d + 1) % n != 0) || (move == MoveLeft && d % n != 0)
                        || (move == MoveUp && d >= n) || (move == MoveDown && d + n < n * n);
                    if (!possible)
                        continue;
                    std::vector<int> cells;
                    for (const MarkUpdate& u : MarkUpdates(move, d, n))
                        cells.push_back(u.cell);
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
        QTest::newRow("blank not last") << std::vector<int>{1, 2, 3, 4, 5, 6, 7, BlankNumber, 8} << 1;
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
        SeedFromClock();
        QCOMPARE(RandomBelow(0), 0);
        QCOMPARE(RandomBelow(1000), first);
        SetSeedSource({});
    }

    void clockSeedsDifferWithinOneSecond()
    {
        std::vector<int> draws;
        for (int i = 0; i < 20; ++i) {
            SeedFromClock();
            draws.push_back(RandomBelow(1 << 30));
        }
        std::sort(draws.begin(), draws.end());
        QVERIFY(std::adjacent_find(draws.begin(), draws.end()) == draws.end());
    }

    void drawsCoverEveryValue()
    {
        SeedFromClock();
        for (int k : {8, 15, 99}) {
            std::vector<bool> seen(k);
            for (int i = 0; i < 100 * k; ++i) {
                const int v = RandomBelow(k);
                QVERIFY(v >= 0 && v < k);
                seen[v] = true;
            }
            QVERIFY(std::all_of(seen.begin(), seen.end(), [](bool b) { return b; }));
        }
    }
};

QTEST_APPLESS_MAIN(BoardRulesTest)
#include "BoardRulesTest.moc"

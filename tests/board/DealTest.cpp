// Every deal on every board size: solvable, blank bottom right, two marks, tiles in their cells.
#include "board/GameState.h"
#include "board/Inversions.h"
#include "board/MoveMark.h"
#include "board/Random.h"
#include "platform/Panel.h"
#include "platform/Timer.h"
#include "support/BoardSetup.h"
#include "support/GameWindow.h"
#include "support/TestMain.h"

#include <QTest>
#include <set>

namespace {

// The arrangement the shuffle draws for a seed, before the solvability exchange.
std::vector<int> DrawnArrangement(uint64_t seed, int tileCount)
{
    SetSeedSource([seed] { return seed; });
    SeedFromClock();
    std::vector<int> numbers;
    std::vector<bool> placed(tileCount + 1);
    for (int p = 0; p < tileCount; ++p) {
        int v;
        do
            v = RandomBelow(tileCount) + 1;
        while (placed[v]);
        placed[v] = true;
        numbers.push_back(v);
    }
    return numbers;
}

} // namespace

class DealTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { SetSeedSource({}); }

    void everyDealIsSolvableAndInPlace_data()
    {
        QTest::addColumn<int>("n");
        for (int n = MinBoardSize; n <= MaxBoardSize; ++n)
            QTest::addRow("%dx%d", n, n) << n;
    }

    void everyDealIsSolvableAndInPlace()
    {
        QFETCH(int, n);
        GameWindow game;
        game->MetMenu(n - 3);
        const int k = n * n - 1;
        const int cell = CellSizes[n];
        for (int deal = 0; deal < 40; ++deal) {
            game->N2Click();
            QCOMPARE(TileCount, k);
            QCOMPARE(game->Invers() % 2, 0);
            QCOMPARE(Board[k], Tiles[0]);
            QCOMPARE(game->Panel1->Width(), cell * n + 8);
            QCOMPARE(game->Panel1->Height(), cell * n + 8);
            std::set<TPanel*> seen;
            for (int i = 0; i <= k; ++i) {
                TPanel* tile = Board[i];
                QVERIFY(seen.insert(tile).second);
                const int expectedMark = i == k - 1 ? MoveRight : i == k - n ? MoveDown : MoveNone;
                QCOMPARE(tile->HelpContext, expectedMark);
                if (i == k)
                    continue;
                QCOMPARE(tile->pos(), QPoint((i % n) * cell + 4, (i / n) * cell + 4));
                QCOMPARE(tile->size(), QSize(cell, cell));
                QCOMPARE(tile->Caption(), QString::number(tile->Tag));
                QVERIFY(tile->Visible());
            }
            for (int t = 0; t < PoolSize; ++t)
                QCOMPARE(Tiles[t]->Visible(), t >= 1 && t <= k);
            QCOMPARE(DragCell, -1);
            QVERIFY(PickArmed);
            QCOMPARE(ElapsedSeconds, 0);
            QVERIFY(game->Timer1->Enabled());
        }
    }

    // On 3 x 3 an odd draw exchanges cells 6 and 7, at left 4 and 124, top 244.
    void oddDrawExchangesTheTwoCellsLeftOfTheBlank()
    {
        GameWindow game;
        game->MetMenu(0);
        uint64_t seed = 1;
        std::vector<int> drawn;
        for (;; ++seed) {
            drawn = DrawnArrangement(seed, 8);
            if (CountInversions(drawn.data(), 8) % 2 != 0)
                break;
        }
        SetSeedSource([seed] { return seed; });
        game->NewGame();
        std::swap(drawn[6], drawn[7]);
        drawn.push_back(0);
        QCOMPARE(NumbersOnBoard(), drawn);
        QCOMPARE(Board[6]->pos(), QPoint(4, 244));
        QCOMPARE(Board[7]->pos(), QPoint(124, 244));
    }

    void aFixedSeedReproducesTheDeal()
    {
        GameWindow game;
        SetSeedSource([] { return 12345u; });
        game->NewGame();
        const std::vector<int> first = NumbersOnBoard();
        game->NewGame();
        QCOMPARE(NumbersOnBoard(), first);
    }

    // Deals in quick succession, within the same second, still differ.
    void quickDealsDiffer()
    {
        GameWindow game;
        game->MetMenu(7);
        std::set<std::vector<int>> deals;
        for (int i = 0; i < 10; ++i) {
            game->N2Click();
            deals.insert(NumbersOnBoard());
        }
        QCOMPARE(deals.size(), size_t(10));
    }

    void aSmallerBoardHidesTheRestOfThePool()
    {
        GameWindow game;
        game->MetMenu(7);
        game->MetMenu(0);
        for (int t = 9; t < PoolSize; ++t)
            QVERIFY(!Tiles[t]->Visible());
    }

    void aDealKeepsTheRunningTimersPeriod()
    {
        GameWindow game;
        QTest::qWait(300);
        const int remaining = game->Timer1->remainingTime();
        game->N2Click();
        QVERIFY(game->Timer1->remainingTime() <= remaining);
    }

    void firstBoardWithoutSettingsIs4x4()
    {
        GameWindow game;
        QCOMPARE(BoardSize, 4);
        QVERIFY(game->N4x41->isChecked());
        QCOMPARE(game->Color(), clGreen);
        QCOMPARE(game->Panel1->Color(), clTeal);
        QCOMPARE(Tiles[1]->Color(), clBtnFace);
        QCOMPARE(Tiles[1]->FontColor(), clRed);
    }
};

VEKSO_TEST_MAIN(DealTest)
#include "DealTest.moc"

// Every deal on every board size: solvable, blank bottom right, two marks, tiles in their cells.
#include "board/Deal.h"
#include "board/GameState.h"
#include "board/Inversions.h"
#include "board/Random.h"
#include "platform/controls/Panel.h"
#include "platform/controls/Timer.h"
#include "support/BoardCheck.h"
#include "support/BoardSetup.h"
#include "support/BoardSizeRows.h"
#include "support/GameWindow.h"
#include "support/TestMain.h"

#include <QFontDatabase>
#include <QTest>
#include <set>
#include <vector>

namespace {

// The numbers the shuffle draws for a seed, before the solvability exchange.
std::vector<int32_t> DrawnFor(uint64_t seed, int tileCount)
{
    SetSeedSource([seed] { return seed; });
    SeedFromClock();
    return DrawNumbers(tileCount);
}

} // namespace

class DealTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { SetSeedSource({}); }

    void everyDealIsSolvableAndInPlace_data() { AddBoardSizeRows(); }

    void everyDealIsSolvableAndInPlace()
    {
        QFETCH(int, n);
        GameWindow game;
        game->MetMenu(n - 3);
        const int k = n * n - 1;
        const int edge = BoxEdge(n, CellSizes[n]);
        for (int deal = 0; deal < 40; ++deal) {
            game->N2Click();
            QCOMPARE(game->Invers() % 2, 0);
            QCOMPARE(Board[k], Tiles[0]);
            QCOMPARE(game->Panel1->size(), QSize(edge, edge));
            const QString broken = BoardBroken(true);
            QVERIFY2(broken.isEmpty(), qPrintable(broken));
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
        std::vector<int32_t> drawn;
        for (;; ++seed) {
            drawn = DrawnFor(seed, 8);
            if (CountInversions(drawn.data(), 8) % 2 != 0)
                break;
        }
        SetSeedSource([seed] { return seed; });
        game->NewGame();
        std::swap(drawn[6], drawn[7]);
        drawn.push_back(0);
        QCOMPARE(NumbersOnBoard(), std::vector<int>(drawn.begin(), drawn.end()));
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

    // A period far longer than the test cannot end while it runs, however loaded the machine: a
    // restart would show as more time remaining than before the deal.
    void aDealKeepsTheRunningTimersPeriod()
    {
        GameWindow game;
        const int period = 600000;
        game->Timer1->setInterval(period);
        QTRY_VERIFY(game->Timer1->remainingTime() < period - 20);
        const int remaining = game->Timer1->remainingTime();
        game->N2Click();
        QVERIFY(game->Timer1->isActive());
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
        // The whole pool in the layout's Arial, bold (where the system has no Arial, its metric
        // twin); the deal sized the shown tiles' numbers at a third of the 90-pixel cell: 30 points,
        // 40 pixels at 96 dots per inch.
        const QString arial = QFontDatabase::families().contains(QStringLiteral("Arial"))
            ? QStringLiteral("Arial")
            : QStringLiteral("Liberation Sans");
        for (const int t : {1, 15, 16, 99}) {
            QCOMPARE(Tiles[t]->font().family(), arial);
            QVERIFY(Tiles[t]->font().bold());
        }
        QCOMPARE(Tiles[15]->font().pixelSize(), 40);
    }
};

VEKSO_TEST_MAIN(DealTest)
#include "DealTest.moc"

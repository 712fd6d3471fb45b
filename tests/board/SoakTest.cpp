// Thousands of random drags, deals, size changes and completions in one process, with the
// board's invariants checked after every event.
#include "board/GameState.h"
#include "board/MoveMark.h"
#include "board/Random.h"
#include "platform/controls/Panel.h"
#include "platform/controls/Timer.h"
#include "support/BoardCheck.h"
#include "support/BoardSetup.h"
#include "support/GameWindow.h"
#include "support/TestMain.h"

#include <QApplication>
#include <QTest>
#include <random>

// Plays one seeded random sequence of events on a real game window, so a failing run can be
// repeated exactly. Each pass of the loop draws a number that selects a drag, a new deal, a size
// change or a completed game, and the checks at the loop's end then run whatever was drawn. The
// next event starts from the board the last one left, so damage can build up over the run.
class SoakTest : public QObject {
    Q_OBJECT

private slots:
    // The seed source captures a local of the test by reference, so it must be replaced once the
    // test returns, also after a failed check.
    void cleanup() { SetSeedSource({}); }

    void randomPlayKeepsTheBoardSound()
    {
        GameWindow game;
        uint64_t deals = 0;
        SetSeedSource([&deals] { return ++deals; });
        std::mt19937 rng(20261215);
        // Gives 0 to below - 1; below must be positive, hence the check for an empty list before a
        // movable cell is picked.
        const auto pick = [&rng](int below) { return static_cast<int>(rng() % static_cast<unsigned>(below)); };
        int completions = 0;

        for (int event = 0; event < 4000; ++event) {
            const int action = pick(100);
            if (action < 70) {
                // A drag of a random cell, most often a movable one, by a random offset.
                const int s = CellSizes[BoardSize];
                int cellToDrag = pick(TileCount + 1);
                if (pick(4) != 0) {
                    std::vector<int> movable;
                    for (int i = 0; i <= TileCount; ++i)
                        if (Board[i]->HelpContext != MoveNone)
                            movable.push_back(i);
                    if (!movable.empty())
                        cellToDrag = movable[pick(static_cast<int>(movable.size()))];
                }
                // Runs from -s/2 to 2s - 1: with s = 50, from -25 to 99, so drags go backwards,
                // stop short or overshoot a full cell.
                const int along = pick(2 * s + s / 2) - s / 2;
                const int across = pick(5) == 0 ? pick(2 * s) - s : 0;
                const bool horizontal = pick(2) == 0;
                const QPoint start = CellCenter(game.Form(), cellToDrag);
                game.Press(start);
                game.Move(start + QPoint(1, 0));
                game.Move(start + (horizontal ? QPoint(along, across) : QPoint(across, along)));
                // One drag in ten is interrupted by a right click, which must not leave the drag
                // hanging.
                if (pick(10) == 0) {
                    game.Press(start, Qt::RightButton);
                    game.Release(start, Qt::RightButton);
                }
                game.Release(start + (horizontal ? QPoint(along, across) : QPoint(across, along)));
            } else if (action < 82) {
                game->N2Click();
                QCOMPARE(game->Invers() % 2, 0);
            } else if (action < 92) {
                game->MetMenu(pick(8));
                QCOMPARE(game->Invers() % 2, 0);
            } else {
                // Solve a running game with one last drag: the game stops and the board freezes.
                if (!game->Timer1->Enabled())
                    game->N2Click();
                ArrangeBoard(OneMoveFromSolved());
                game.Drag(TileCount, -CellSizes[BoardSize], 0);
                QCOMPARE(game->Invers(), 0);
                QVERIFY(!game->Timer1->Enabled());
                ++completions;
                // Completing a game can open the name entry; hidden here, it does not stay open
                // into the next event.
                for (QWidget* window : QApplication::topLevelWidgets())
                    if (window != game.Form())
                        window->hide();
            }
            QCOMPARE(DragCell, -1);
            QVERIFY(PickArmed);
            const QString broken = BoardBroken(game->Timer1->Enabled());
            QVERIFY2(broken.isEmpty(), qPrintable(QString("event %1: %2").arg(event).arg(broken)));
        }
        // Actions 82 to 99 split at 92, leaving 8 in 100 for completions: about 320 of 4000
        // events.
        QVERIFY(completions > 100);
    }
};

VEKSO_TEST_MAIN(SoakTest)
#include "SoakTest.moc"

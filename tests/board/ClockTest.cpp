// The game clock counts one second per tick of its one-second timer.
#include "board/GameState.h"
#include "platform/controls/Timer.h"
#include "support/GameWindow.h"
#include "support/TestMain.h"

#include <QSignalSpy>
#include <QTest>

class ClockTest : public QObject {
    Q_OBJECT

private slots:
    // The period is shortened so that ticks come quickly; each one must count exactly once.
    void everyTickCountsOneSecond()
    {
        GameWindow game;
        QCOMPARE(game->Timer1->interval(), 1000);
        QVERIFY(game->Timer1->Enabled());
        QSignalSpy ticks(game->Timer1, &QTimer::timeout);
        game->Timer1->setInterval(5);
        ElapsedSeconds = 0;
        QTRY_VERIFY(ticks.count() >= 3);
        QCOMPARE(ElapsedSeconds, int32_t(ticks.count()));
    }
};

VEKSO_TEST_MAIN(ClockTest)
#include "ClockTest.moc"

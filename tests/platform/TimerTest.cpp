// The game clock's timer: a one-second period that enabling again must not restart.
#include "platform/controls/Timer.h"

#include <QElapsedTimer>
#include <QTest>

class TimerTest : public QObject {
    Q_OBJECT

private slots:
    void ticksEverySecond()
    {
        TTimer timer(nullptr);
        QCOMPARE(timer.interval(), 1000);
        QCOMPARE(timer.timerType(), Qt::PreciseTimer);
        QVERIFY(!timer.Enabled());
    }

    // The period is made far longer than the test can run, so no tick can fall inside it, and
    // the remaining time is only read, never timed: a restart shows as more time remaining.
    void enablingARunningTimerKeepsItsPeriod()
    {
        TTimer timer(nullptr);
        const int period = 600000;
        timer.setInterval(period);
        timer.SetEnabled(true);
        QTRY_VERIFY(timer.remainingTime() < period - 20);
        const int remaining = timer.remainingTime();
        timer.SetEnabled(true);
        QVERIFY(timer.Enabled());
        QVERIFY2(timer.remainingTime() <= remaining, qPrintable(QString::number(timer.remainingTime())));
    }

    void disablingStopsAndEnablingStartsAFullPeriod()
    {
        TTimer timer(nullptr);
        const int period = 600000;
        timer.setInterval(period);
        timer.SetEnabled(true);
        QTRY_VERIFY(timer.remainingTime() < period - 20);
        timer.SetEnabled(false);
        QVERIFY(!timer.Enabled());
        QElapsedTimer sinceStart;
        sinceStart.start();
        timer.SetEnabled(true);
        const int remaining = timer.remainingTime();
        // A full period less what has passed since the start, however long that was.
        QVERIFY(timer.Enabled());
        QVERIFY2(remaining >= period - sinceStart.elapsed() - 2, qPrintable(QString::number(remaining)));
    }
};

QTEST_MAIN(TimerTest)
#include "TimerTest.moc"

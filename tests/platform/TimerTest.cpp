// The game clock's timer: enabling it again must not restart a running period.
#include "platform/Timer.h"

#include <QElapsedTimer>
#include <QTest>

class TimerTest : public QObject {
    Q_OBJECT

private slots:
    void enablingARunningTimerKeepsItsPeriod()
    {
        TTimer timer(nullptr);
        QCOMPARE(timer.interval(), 1000);
        timer.SetEnabled(true);
        QElapsedTimer clock;
        clock.start();
        QTest::qWait(300);
        const qint64 elapsed = clock.elapsed();
        timer.SetEnabled(true);
        // A restart would put the remaining time back near the full period.
        QVERIFY2(timer.remainingTime() <= 1000 - elapsed + 20, qPrintable(QString::number(timer.remainingTime())));
    }

    void disablingStopsAndEnablingStartsAFullPeriod()
    {
        TTimer timer(nullptr);
        timer.SetEnabled(true);
        timer.SetEnabled(false);
        QVERIFY(!timer.Enabled());
        timer.SetEnabled(true);
        QVERIFY(timer.Enabled());
        QVERIFY(timer.remainingTime() > 900);
    }
};

QTEST_MAIN(TimerTest)
#include "TimerTest.moc"

// KeptOnScreen: a frame that fits keeps its place; one that reaches past the area's right or bottom
// edge moves back just inside; one larger than the area starts at its top-left; an area that
// starts below a panel or right of a taskbar counts from there.
#include "platform/controls/ScreenFit.h"

#include <QTest>

class ScreenFitTest : public QObject {
    Q_OBJECT

private slots:
    void frameKeptInsideTheArea_data()
    {
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<QRect>("area");
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<QPoint>("kept");
        const QRect screen(0, 0, 1024, 768);
        // The main window's designed frame, 395 x 495 at 235, 41.
        QTest::addRow("fits") << QRect(235, 41, 395, 495) << screen << qreal(1) << QPoint(235, 41);
        QTest::addRow("fits exactly at the far corner") << QRect(629, 273, 395, 495) << screen << qreal(1) << QPoint(629, 273);
        // Windows at 150 % on 1024 x 768: 683 x 512 in the program's pixels.
        QTest::addRow("past the bottom") << QRect(235, 41, 395, 495) << QRect(0, 0, 683, 512) << qreal(1) << QPoint(235, 17);
        QTest::addRow("past the right") << QRect(400, 41, 395, 300) << QRect(0, 0, 683, 512) << qreal(1) << QPoint(288, 41);
        QTest::addRow("past both") << QRect(600, 400, 200, 200) << QRect(0, 0, 683, 512) << qreal(1) << QPoint(483, 312);
        // 2x on 1024 x 768: 512 x 384.
        QTest::addRow("taller than the area") << QRect(235, 41, 395, 495) << QRect(0, 0, 512, 384) << qreal(1) << QPoint(117, 0);
        QTest::addRow("larger than the area") << QRect(235, 41, 600, 495) << QRect(0, 0, 512, 384) << qreal(1) << QPoint(0, 0);
        // A taskbar at the bottom (40 px) and a panel at the top (32 px) or on the left (48 px).
        QTest::addRow("above a taskbar") << QRect(235, 300, 395, 495) << QRect(0, 0, 1024, 728) << qreal(1) << QPoint(235, 233);
        QTest::addRow("under a top panel") << QRect(235, 10, 395, 495) << QRect(0, 32, 1024, 736) << qreal(1) << QPoint(235, 32);
        QTest::addRow("behind a left panel") << QRect(20, 41, 395, 495) << QRect(48, 0, 976, 768) << qreal(1) << QPoint(48, 41);
        QTest::addRow("taller than an area below a panel") << QRect(235, 41, 395, 800) << QRect(0, 32, 1024, 736)
                                                           << qreal(1) << QPoint(235, 32);
        // At 1.5 a device pixel more may be rounded onto a frame that ends at the area's edge:
        // 23 + 489 end at 512 here, but at 35 + 734 = 769 in device pixels (768 high).
        QTest::addRow("past the bottom at 1.5") << QRect(235, 41, 387, 489) << QRect(0, 0, 683, 512) << qreal(1.5)
                                                << QPoint(235, 22);
        // 683 at 1.5 make 1024.5: the area ends at device pixel 1024.
        QTest::addRow("past the right at 1.5") << QRect(400, 41, 305, 283) << QRect(0, 0, 683, 512) << qreal(1.5)
                                               << QPoint(377, 41);
        QTest::addRow("fits at 1.5") << QRect(235, 23, 387, 488) << QRect(0, 0, 683, 512) << qreal(1.5) << QPoint(235, 23);
        QTest::addRow("past the bottom at 2") << QRect(100, 41, 387, 380) << QRect(0, 0, 512, 384) << qreal(2)
                                              << QPoint(100, 4);
        // A second screen to the right of the first.
        QTest::addRow("second screen") << QRect(2000, 41, 395, 495) << QRect(1024, 0, 1280, 1024) << qreal(1) << QPoint(1909, 41);
    }

    void frameKeptInsideTheArea()
    {
        QFETCH(QRect, frame);
        QFETCH(QRect, area);
        QFETCH(qreal, ratio);
        QFETCH(QPoint, kept);
        QCOMPARE(KeptOnScreen(frame, area, ratio), kept);
    }
};

QTEST_APPLESS_MAIN(ScreenFitTest)
#include "ScreenFitTest.moc"

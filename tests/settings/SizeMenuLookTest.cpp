// The open settings menu: only the size item that is checked shows a mark; the others are plain.
#include "BoardOfSize.h"
#include "support/TempDirectory.h"
#include "support/TestMain.h"

#include <QDir>
#include <QMenu>
#include <QStyle>

namespace {

// True when every pixel of the area has one colour.
bool IsPlain(const QImage& image, const QRect& area)
{
    const QRgb first = image.pixel(area.topLeft());
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (image.pixel(x, y) != first)
                return false;
        }
    }
    return true;
}

} // namespace

class SizeMenuLookTest : public QObject {
    Q_OBJECT

private slots:
    void onlyTheCheckedSizeShowsAMark_data()
    {
        QTest::addColumn<int>("size");
        QTest::newRow("3 x 3") << 3;
        QTest::newRow("4 x 4") << 4;
        QTest::newRow("10 x 10") << 10;
    }

    void onlyTheCheckedSizeShowsAMark()
    {
        QFETCH(int, size);
        TempDirectory scratch;
        TForm1 form;
        form.show();
        (form.*SizeItems[size - 3])->trigger();
        QMenu* menu = form.N5;
        menu->popup(form.mapToGlobal(QPoint(0, 0)));
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        const QImage image = menu->grab().toImage();
        QDir().mkpath(QStringLiteral(VEKSO_ARTEFACTS));
        image.save(QStringLiteral(VEKSO_ARTEFACTS "/size-menu-%1.png").arg(size));

        // The mark stands in a square at the item's left edge, before its caption, inside the
        // menu's own frame (Fusion draws a one-pixel frame but reports none).
        const int frame = qMax(1, menu->style()->pixelMetric(QStyle::PM_MenuPanelWidth, nullptr, menu));
        const QRect inside = menu->rect().marginsRemoved(QMargins(frame, frame, frame, frame));
        for (int i = 0; i < 8; ++i) {
            const QRect row = menu->actionGeometry(form.*SizeItems[i]);
            const QRect mark = QRect(row.left(), row.top(), row.height(), row.height()).intersected(inside);
            QCOMPARE(!IsPlain(image, mark), i == size - 3);
        }
        menu->hide();
    }
};

VEKSO_TEST_MAIN(SizeMenuLookTest)
#include "SizeMenuLookTest.moc"

// At any scale of the screen (set by the test's environment) the tiles' bevels are even and the
// pictures are drawn from their drawings at the screen's own resolution.
#include "board/GameState.h"
#include "platform/controls/Image.h"
#include "platform/controls/Panel.h"
#include "support/GameWindow.h"
#include "support/TestMain.h"
#include "windows/HelpWindow.h"

#include <QPainter>
#include <QSvgRenderer>
#include <QTest>
#include <algorithm>

namespace {

// The window drawn in device pixels, every widget where the screen has it. (The offscreen platform
// cuts a grab of its own backing store to the logical size, so the window draws itself again.)
QImage Shot(QWidget* window)
{
    return window->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The device pixels a widget covers in its window.
QRect DeviceRect(const QWidget* widget)
{
    const qreal scale = widget->devicePixelRatioF();
    const QRectF logical(widget->mapTo(widget->window(), QPoint(0, 0)), widget->size());
    return QRect(QPoint(qRound(logical.left() * scale), qRound(logical.top() * scale)),
                 QPoint(qRound(logical.right() * scale) - 1, qRound(logical.bottom() * scale) - 1));
}

// Pixels of one colour from start, stepping by step: the width of a bevel seen across one edge.
int Run(const QImage& image, QPoint start, QPoint step, QRgb color)
{
    int n = 0;
    for (QPoint p = start; image.valid(p) && image.pixel(p) == color; p += step)
        ++n;
    return n;
}

// Tiles whose four bevels, measured at the middle of each edge, are not all `expected` wide.
QStringList UnevenTiles(QWidget* window, int expected)
{
    const QImage image = Shot(window);
    const QRgb light = ToQColor(clBtnHighlight).rgb();
    const QRgb shadow = ToQColor(clBtnShadow).rgb();
    QStringList uneven;
    for (int k = 1; k <= TileCount; ++k) {
        const QRect r = DeviceRect(Tiles[k]);
        const QPoint mid = r.center();
        const int widths[] = {Run(image, {mid.x(), r.top()}, {0, 1}, light), Run(image, {r.left(), mid.y()}, {1, 0}, light),
                              Run(image, {mid.x(), r.bottom()}, {0, -1}, shadow), Run(image, {r.right(), mid.y()}, {-1, 0}, shadow)};
        for (const int width : widths)
            if (width != expected) {
                uneven << QStringLiteral("%1: %2 %3 %4 %5").arg(k).arg(widths[0]).arg(widths[1]).arg(widths[2]).arg(widths[3]);
                break;
            }
    }
    return uneven;
}

// The drawing at `size`, on `background`, rendered directly at the screen's scale.
QImage Reference(const QString& svg, QSize size, qreal scale, QRgb background)
{
    QImage image((QSizeF(size) * scale).toSize(), QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(background);
    QPainter painter(&image);
    QSvgRenderer(svg).render(&painter, QRectF(QPointF(0, 0), size));
    return image;
}

// Pixels of the reference that differ visibly from the same place in the shot.
int Differences(const QImage& shot, QPoint origin, const QImage& reference)
{
    int differing = 0;
    for (int y = 0; y < reference.height(); ++y)
        for (int x = 0; x < reference.width(); ++x) {
            const QRgb a = shot.pixel(origin + QPoint(x, y));
            const QRgb b = reference.pixel(x, y);
            differing += std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))}) > 24;
        }
    return differing;
}

} // namespace

class HiDpiTest : public QObject {
    Q_OBJECT

private slots:
    // Every tile's bevels alike, as wide as the scale makes two pixels, on every size and after a
    // move has shifted a tile's picture on the screen.
    void tileBevelsAreEven_data()
    {
        QTest::addColumn<int>("size");
        for (const int size : {3, 4, 7, 10})
            QTest::addRow("%dx%d", size, size) << size;
    }

    void tileBevelsAreEven()
    {
        QFETCH(int, size);
        GameWindow game;
        game->MetMenu(size - MinBoardSize);
        const int expected = qRound(2 * game->devicePixelRatioF());
        QStringList uneven;
        QTRY_VERIFY2((uneven = UnevenTiles(game.Form(), expected)).isEmpty(), qPrintable(uneven.join(", ")));
        game.Drag(TileCount - 1, CellSizes[BoardSize] - 2, 0);
        QTRY_VERIFY2((uneven = UnevenTiles(game.Form(), expected)).isEmpty(), qPrintable(uneven.join(", ")));
    }

    // The help window's icon drawn from pixels made for a smaller size shows as a blur here.
    void helpIconIsDrawnAtTheScreensResolution()
    {
        TFormHelp help;
        help.show();
        QVERIFY(QTest::qWaitForWindowExposed(&help));
        const QPoint origin = DeviceRect(help.Image1).topLeft();
        // The pixel just left of the icon is the window's background.
        const QImage reference = Reference(QStringLiteral(":/icon.svg"), QSize(32, 32), help.devicePixelRatioF(),
                                           Shot(&help).pixel(origin - QPoint(1, 0)));
        QCOMPARE(Differences(Shot(&help), origin, reference), 0);
    }
};

VEKSO_TEST_MAIN(HiDpiTest)
#include "HiDpiTest.moc"

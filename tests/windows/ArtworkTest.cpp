// The pictures: each is a valid drawing of its designed proportions; the desktop icons match it.
#include "support/TestMain.h"

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

namespace {

// The drawing stretched over a transparent image of this size, as the game paints it.
QImage Render(const QString& resource, QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QSvgRenderer svg(resource);
    QPainter painter(&image);
    svg.render(&painter, QRectF(QPointF(0, 0), size));
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

} // namespace

class ArtworkTest : public QObject {
    Q_OBJECT

private slots:
    void drawingsLoadWithTheirProportions_data()
    {
        QTest::addColumn<QString>("resource");
        QTest::addColumn<QRect>("viewBox");
        QTest::newRow("banner") << ":/banner.svg" << QRect(0, 0, 2671, 623);
        QTest::newRow("icon") << ":/icon.svg" << QRect(0, 0, 32, 32);
        QTest::newRow("about") << ":/about.svg" << QRect(0, 0, 65, 57);
        QTest::newRow("project") << ":/zorbalex.svg" << QRect(0, 0, 2400, 611);
    }

    void drawingsLoadWithTheirProportions()
    {
        QFETCH(QString, resource);
        QFETCH(QRect, viewBox);
        QSvgRenderer svg(resource);
        QVERIFY(svg.isValid());
        QCOMPARE(svg.viewBox(), viewBox);
    }

    // The banner leaves its background transparent, so the window colour shows around it.
    void bannerIsTransparentAroundTheLetters()
    {
        const QImage image = Render(QStringLiteral(":/banner.svg"), QSize(373, 67));
        int opaque = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                opaque += qAlpha(image.pixel(x, y)) == 255;
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(image.pixel(372, 66)), 0);
        QVERIFY(opaque > image.width() * image.height() / 4);
    }

    // The PNG icons for the desktop are exported from icon.svg; they must not drift from it.
    void desktopIconsMatchTheDrawing_data()
    {
        QTest::addColumn<int>("size");
        for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
            QTest::newRow(qPrintable(QString::number(size))) << size;
    }

    void desktopIconsMatchTheDrawing()
    {
        QFETCH(int, size);
        const QString file = QStringLiteral(VEKSO_SOURCE_DIR "/resources/icons/hicolor/%1x%1/apps/vekso15.png").arg(size);
        const QImage png = QImage(file).convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(png.size(), QSize(size, size));
        const QImage drawn = Render(QStringLiteral(":/icon.svg"), QSize(size, size));

        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                const QRgb a = png.pixel(x, y);
                const QRgb b = drawn.pixel(x, y);
                const int diff = std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                           std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
                if (diff > 8)
                    QFAIL(qPrintable(QStringLiteral("%1 differs at %2,%3").arg(file).arg(x).arg(y)));
            }
    }
};

VEKSO_TEST_MAIN(ArtworkTest)
#include "ArtworkTest.moc"

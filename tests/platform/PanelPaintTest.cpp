// A panel's caption stands where Qt's drawText puts it, and a face kept in the pixmap cache draws
// exactly what painting it afresh draws.
#include "support/TestMain.h"

#include "platform/controls/Fonts.h"
#include "platform/controls/Panel.h"

#include <QImage>
#include <QPainter>

namespace {

// The caption as Qt's drawText puts it, over a panel drawn without one.
QImage Expected(TPanel& panel, const QString& caption)
{
    panel.SetCaption(QString());
    QImage image = panel.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setLayoutDirection(panel.layoutDirection());
    painter.setFont(panel.font());
    painter.setPen(ToQColor(panel.FontColor()));
    painter.drawText(QRect(QPoint(0, 0), panel.size()).adjusted(2, 2, -2, -2), Qt::AlignCenter | Qt::TextSingleLine,
                     caption);
    painter.end();
    panel.SetCaption(caption);
    return image;
}

QImage Drawn(TPanel& panel)
{
    return panel.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

class PanelPaintTest : public QObject {
    Q_OBJECT

private slots:
    // Texts and boxes where the centring falls on half pixels, both directions of text, text wider
    // than its box (clipped), text drawText itself rewrites first and text that draws no pixel; on
    // a panel that paints its face each time and on one that keeps it.
    void captionAsDrawTextDrawsIt_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QSize>("box");
        QTest::addColumn<int>("pixels");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::addColumn<bool>("shared");
        for (const bool shared : {false, true}) {
            const char* face = shared ? "kept face" : "painted face";
            QTest::addRow("one digit, %s", face) << QStringLiteral("7") << QSize(36, 36) << 16 << true
                                                 << Qt::LeftToRight << shared;
            QTest::addRow("two digits, odd box, %s", face) << QStringLiteral("99") << QSize(47, 45) << 20 << true
                                                           << Qt::LeftToRight << shared;
            QTest::addRow("right to left, %s", face) << QStringLiteral("15") << QSize(51, 51) << 23 << true
                                                     << Qt::RightToLeft << shared;
            QTest::addRow("wider than the box, %s", face) << QStringLiteral("Вексо - 15") << QSize(30, 17) << 11
                                                          << false << Qt::LeftToRight << shared;
            QTest::addRow("line break and tab, %s", face) << QStringLiteral("1\n2\t3") << QSize(90, 90) << 40 << true
                                                          << Qt::LeftToRight << shared;
            QTest::addRow("ampersand, %s", face) << QStringLiteral("a&b") << QSize(60, 25) << 11 << false
                                                 << Qt::LeftToRight << shared;
            QTest::addRow("a caption that draws nothing, %s", face) << QStringLiteral(" ") << QSize(40, 31) << 12
                                                                    << true << Qt::LeftToRight << shared;
        }
    }

    void captionAsDrawTextDrawsIt()
    {
        QFETCH(QString, text);
        QFETCH(QSize, box);
        QFETCH(int, pixels);
        QFETCH(bool, bold);
        QFETCH(Qt::LayoutDirection, direction);
        QFETCH(bool, shared);
        QWidget window;
        window.resize(box + QSize(20, 20));
        TPanel panel(&window);
        QFont font = MappedFont(QStringLiteral("Arial"), 8, bold);
        font.setPixelSize(pixels);
        panel.setFont(font);
        panel.setLayoutDirection(direction);
        panel.SetBevelWidth(2);
        panel.SetFontColor(clRed);
        panel.SetFaceShared(shared);
        // Inside the 2-pixel bevel, the caption's box.
        panel.SetBounds(3, 2, box.width() + 4, box.height() + 4);
        panel.SetCaption(text);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        // The first draw makes the face a panel may keep; the later ones draw it again or blit it.
        const QImage expected = Expected(panel, text);
        for (const char* draw : {"first", "second", "third"})
            QVERIFY2(Drawn(panel) == expected, draw);
    }

    // Only the numbers' colour changes on a tile drawn often enough to keep its caption: the new
    // colour shows at once, and so does the old one when it comes back.
    void tileNumbersTakeANewColourAlone()
    {
        QWidget box;
        box.resize(100, 100);
        TPanel tile(&box);
        tile.SetBevelWidth(2);
        tile.setFont(MappedFont(QStringLiteral("Arial"), 8, true));
        tile.SetBounds(4, 4, 50, 50);
        tile.SetFontSize(16);
        tile.SetCaption(QStringLiteral("15"));
        tile.SetFaceShared(true);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));

        for (const TColor number : {clRed, clRed, clRed, clMaroon, clMaroon, clRed}) {
            tile.SetFontColor(number);
            const QImage expected = Expected(tile, QStringLiteral("15"));
            QVERIFY2(Drawn(tile) == expected, qPrintable(ToQColor(number).name()));
        }
    }

    // Tiles that share faces, painted in turn in two colours: two boards' sizes, and on one size
    // another font and another number. Each draws its own face, whatever the others left in the cache.
    void tilesDrawTheirOwnFace()
    {
        QWidget box;
        box.resize(300, 300);
        TPanel small(&box);
        TPanel otherFont(&box);
        TPanel otherNumber(&box);
        TPanel large(&box);
        const struct {
            TPanel* tile;
            QString number;
            const char* name;
        } tiles[] = {{&small, QStringLiteral("42"), "small"},
                     {&otherFont, QStringLiteral("42"), "small, another font"},
                     {&otherNumber, QStringLiteral("24"), "small, another number"},
                     {&large, QStringLiteral("42"), "large"}};
        for (const auto& [tile, number, name] : tiles) {
            tile->SetBevelWidth(2);
            tile->setFont(MappedFont(QStringLiteral("Arial"), 8, true));
            tile->SetFontColor(clRed);
            tile->SetFaceShared(true);
            tile->SetCaption(number);
        }
        small.SetBounds(4, 4, 36, 36);
        small.SetFontSize(12);
        otherFont.SetBounds(4, 44, 36, 36);
        otherFont.SetFontSize(14);
        otherNumber.SetBounds(4, 84, 36, 36);
        otherNumber.SetFontSize(12);
        large.SetBounds(40, 4, 90, 90);
        large.SetFontSize(30);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));

        for (const TColor color : {clBtnFace, TColor(0x0080C0FF)}) {
            for (int round = 0; round < 2; ++round) {
                for (const auto& [tile, number, name] : tiles) {
                    tile->SetColor(color);
                    tile->SetFontColor(color == clBtnFace ? clRed : clBlack);
                    QVERIFY2(Drawn(*tile) == Expected(*tile, number), name);
                }
            }
        }
    }
};

VEKSO_TEST_MAIN(PanelPaintTest)
#include "PanelPaintTest.moc"

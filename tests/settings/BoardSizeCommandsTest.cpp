// The eight board-size items: one check mark, a fresh deal every time, colours carried over.
#include "ColorDialogAnswer.h"
#include "BoardOfSize.h"
#include "app/MainWindow.h"
#include "board/GameState.h"
#include "platform/controls/Panel.h"
#include "platform/controls/Timer.h"
#include "support/BoardSetup.h"
#include "support/DrawnColor.h"
#include "support/TempDirectory.h"
#include "support/TestMain.h"


namespace {

// Triggers the size items of a main window and checks the deal that follows through the shared
// BoardSize, TileCount, Tiles and ElapsedSeconds. Each test creates its form after a scratch
// directory. SolvedNumbers takes its length from the current TileCount, so the wanted size must
// already be set when it is called.
std::vector<int> SolvedNumbers()
{
    // The elements start at 0 and the last one stays so, as the blank: 15 tiles give 1 to 15, then
    // 0.
    std::vector<int> numbers(TileCount + 1);
    for (int k = 1; k <= TileCount; ++k)
        numbers[k - 1] = k;
    return numbers;
}

} // namespace

class BoardSizeCommandsTest : public QObject {
    Q_OBJECT

private slots:
    void sizeItemDealsABoardOfItsSize_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        for (int size = 3; size <= 10; ++size)
            QTest::addRow("4 x 4 to %d x %d", size, size) << 4 << size;
        QTest::newRow("10 x 10 to 3 x 3") << 10 << 3;
    }

    void sizeItemDealsABoardOfItsSize()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        TempDirectory scratch;
        TForm1 form;
        (form.*SizeItems[from - 3])->trigger();
        // The clock is put at 55 and stopped, so that a reset and a restart can both be seen.
        ElapsedSeconds = 55;
        form.Timer1->SetEnabled(false);

        (form.*SizeItems[to - 3])->trigger();
        VerifyBoardOfSize(form, to);
        QCOMPARE(ElapsedSeconds, 0);
        QVERIFY(form.Timer1->Enabled());
    }

    void checkedSizeItemStillDealsAFreshBoard()
    {
        TempDirectory scratch;
        TForm1 form;
        // Starting from the solved order makes a missing deal visible, as the numbers would still
        // match.
        ArrangeBoard(SolvedNumbers());
        ElapsedSeconds = 55;
        form.Timer1->SetEnabled(false);

        form.N4x41->trigger();
        QCOMPARE(CheckedSizes(form), QList<int>{4});
        QVERIFY(NumbersOnBoard() != SolvedNumbers());
        QCOMPARE(ElapsedSeconds, 0);
        QVERIFY(form.Timer1->Enabled());
    }

    void coloursPickedOnASmallBoardShowOnALargerOne()
    {
        TempDirectory scratch;
        TForm1 form;
        form.N3x31->trigger();
        // The answer is set up before the command that opens the dialog.
        const auto tiles = AnswerNextColorDialog(QColor(0, 0, 255));
        form.N13->trigger();
        QVERIFY(tiles->opened);
        const auto numbers = AnswerNextColorDialog(QColor(255, 255, 0));
        form.N14->trigger();
        QVERIFY(numbers->opened);

        form.N10x101->trigger();
        for (int k = 1; k <= 99; ++k) {
            QVERIFY(Tiles[k]->Visible());
            // TColor keeps blue in the high byte and red in the low one: QColor(0, 0, 255) becomes
            // 0x00FF0000, and yellow 0x0000FFFF.
            QCOMPARE(Tiles[k]->Color(), TColor(0x00FF0000));
            QCOMPARE(DrawnColor(Tiles[k]), QColor(0, 0, 255));
            QCOMPARE(Tiles[k]->FontColor(), TColor(0x0000FFFF));
        }
    }
};

VEKSO_TEST_MAIN(BoardSizeCommandsTest)
#include "BoardSizeCommandsTest.moc"

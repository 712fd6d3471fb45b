// The colour commands: one shared dialog and its memory, and targets reached on all 100 tiles.
#include "ColorDialogAnswer.h"
#include "SettingsFiles.h"
#include "app/MainWindow.h"
#include "board/GameState.h"
#include "platform/controls/Panel.h"
#include "platform/controls/Timer.h"
#include "support/BoardSetup.h"
#include "support/DrawnColor.h"
#include "support/TempDirectory.h"
#include "support/TestMain.h"

#include <QAction>
#include <QColorDialog>
#include <QPushButton>
#include <QSettings>

namespace {

QAction* TForm1::* const ColorItems[] = {&TForm1::N11, &TForm1::N12, &TForm1::N13, &TForm1::N14};
const char* const ColorItemNames[] = {"background", "box", "tiles", "numbers"};

// A file whose four colours are none of the defaults, and none black.
const QByteArray OwnColorsFile = QByteArray::fromHex("05000000 40302000 00112200 33004400 00550066");

// Presses the dialog's own button that adds the current colour to the custom colours, found by its
// text in the language the dialog speaks.
void AddCustomColor(QColorDialog& dialog, const QColor& color)
{
    dialog.setCurrentColor(color);
    for (QPushButton* button : dialog.findChildren<QPushButton*>())
        if (button->text() == QColorDialog::tr("&Add to Custom Colors"))
            button->click();
}

} // namespace

class ColorCommandsTest : public QObject {
    Q_OBJECT

private slots:
    // Before any dialog, as another Qt program would leave it: a custom colour in Qt's own store.
    // Where the store points nowhere (Unix) it cannot be read back, and the dialog opens on white.
    void initTestCase()
    {
        QSettings(QSettings::UserScope, QStringLiteral("QtProject"))
            .setValue(QStringLiteral("Qt/customColors/0"), QColor(7, 8, 9).rgb());
        const QVariant stored =
            QSettings(QSettings::UserScope, QStringLiteral("QtProject")).value(QStringLiteral("Qt/customColors/0"));
        storedCustomColor_ = stored.isValid() ? QColor::fromRgb(stored.toUInt()) : QColor(Qt::white);
    }

    void commandRecoloursItsTargetOnly_data()
    {
        QTest::addColumn<int>("item");
        QTest::addColumn<QColor>("choice");  // invalid: cancel
        QTest::addColumn<TColor>("background");
        QTest::addColumn<TColor>("box");
        QTest::addColumn<TColor>("tile");
        QTest::addColumn<TColor>("number");
        const QColor choice(0x12, 0x34, 0x56);
        const TColor picked = 0x00563412;
        QTest::newRow("background") << 0 << choice << picked << clTeal << clBtnFace << clRed;
        QTest::newRow("box") << 1 << choice << clGreen << picked << clBtnFace << clRed;
        QTest::newRow("tiles") << 2 << choice << clGreen << clTeal << picked << clRed;
        QTest::newRow("numbers") << 3 << choice << clGreen << clTeal << clBtnFace << picked;
        for (int item = 0; item < 4; ++item)
            QTest::addRow("%s, cancelled", ColorItemNames[item])
                << item << QColor() << clGreen << clTeal << clBtnFace << clRed;
    }

    void commandRecoloursItsTargetOnly()
    {
        QFETCH(int, item);
        QFETCH(QColor, choice);
        QFETCH(TColor, background);
        QFETCH(TColor, box);
        QFETCH(TColor, tile);
        QFETCH(TColor, number);
        TempDirectory scratch;
        TForm1 form;
        ElapsedSeconds = 42;
        const std::vector<int> board = NumbersOnBoard();

        const auto dialog = AnswerNextColorDialog(choice);
        (form.*ColorItems[item])->trigger();
        QVERIFY(dialog->opened);

        QCOMPARE(form.Color(), background);
        QCOMPARE(DrawnColor(form.Client()), ToQColor(background));
        QCOMPARE(form.Panel1->Color(), box);
        QCOMPARE(DrawnColor(form.Panel1), ToQColor(box));
        for (TPanel* t : Tiles) {
            QCOMPARE(t->Color(), tile);
            QCOMPARE(DrawnColor(t), ToQColor(tile));
            QCOMPARE(t->FontColor(), number);
        }
        // The game goes on untouched.
        QCOMPARE(ElapsedSeconds, 42);
        QCOMPARE(NumbersOnBoard(), board);
        QVERIFY(form.Timer1->Enabled());
    }

    void defaultColoursRestoreAllFourWithoutTheDialog()
    {
        TempDirectory scratch;
        WriteSettingsBytes(OwnColorsFile);
        TForm1 form;
        ElapsedSeconds = 17;
        const std::vector<int> board = NumbersOnBoard();

        const auto dialog = AnswerNextColorDialog(QColor());
        form.N15->trigger();
        QCoreApplication::processEvents();
        QVERIFY(!dialog->opened);

        QCOMPARE(form.Color(), clGreen);
        QCOMPARE(form.Panel1->Color(), clTeal);
        for (TPanel* t : Tiles) {
            QCOMPARE(t->Color(), clBtnFace);
            QCOMPARE(t->FontColor(), clRed);
        }
        QCOMPARE(ElapsedSeconds, 17);
        QCOMPARE(NumbersOnBoard(), board);
    }

    void dialogOpensOnTheLastAcceptedColourOnly()
    {
        TempDirectory scratch;
        WriteSettingsBytes(OwnColorsFile);
        TForm1 form;
        const QColor first(0x9A, 0x30, 0x10), second(0x20, 0x60, 0xC0);

        const auto atStart = AnswerNextColorDialog(first);
        form.N12->trigger();
        QCOMPARE(atStart->openedOn, QColor(Qt::black));  // whatever the file said
        const auto afterAccept = AnswerNextColorDialog(QColor(), [](QColorDialog& dialog) {
            dialog.setCurrentColor(Qt::green);  // looked at, then cancelled
        });
        form.N13->trigger();
        QCOMPARE(afterAccept->openedOn, first);
        const auto afterCancel = AnswerNextColorDialog(second);
        form.N14->trigger();
        QCOMPARE(afterCancel->openedOn, first);
        form.N15->trigger();
        const auto afterDefaults = AnswerNextColorDialog(QColor());
        form.N11->trigger();
        QCOMPARE(afterDefaults->openedOn, second);
    }

    void customColoursLastForTheRunOnceAccepted()
    {
        TempDirectory scratch;
        TForm1 form;
        const QColor kept(1, 2, 3), dropped(4, 5, 6);
        QColor atFirstOpen, atSecondOpen, afterCancel;

        const auto first = AnswerNextColorDialog(Qt::red, [&](QColorDialog& dialog) {
            atFirstOpen = QColorDialog::customColor(0);
            AddCustomColor(dialog, kept);
        });
        form.N11->trigger();
        QVERIFY(first->opened);
        const auto second = AnswerNextColorDialog(QColor(), [&](QColorDialog& dialog) {
            atSecondOpen = QColorDialog::customColor(0);
            AddCustomColor(dialog, dropped);
        });
        form.N12->trigger();
        QVERIFY(second->opened);
        const auto third = AnswerNextColorDialog(QColor(), [&](QColorDialog&) { afterCancel = QColorDialog::customColor(0); });
        form.N13->trigger();
        QVERIFY(third->opened);

        // The game starts from what Qt holds and never blanks another program's colours.
        QCOMPARE(atFirstOpen, storedCustomColor_);
        QCOMPARE(atSecondOpen, kept);
        QCOMPARE(afterCancel, kept);
#ifndef Q_OS_WIN
        // Not stored where a later run would read them back (Windows keeps Qt's set in the
        // registry, shared by the user's Qt programs).
        const QSettings qtSettings(QSettings::UserScope, QStringLiteral("QtProject"));
        QVERIFY(!qtSettings.contains(QStringLiteral("Qt/customColors/0")));
#endif
    }

private:
    QColor storedCustomColor_;
};

VEKSO_TEST_MAIN(ColorCommandsTest)
#include "ColorCommandsTest.moc"

// The settings file through the main window: read at creation, written at every close.
#include "ColorDialogAnswer.h"
#include "SettingsFiles.h"
#include "BoardOfSize.h"
#include "app/MainWindow.h"
#include "board/GameState.h"
#include "platform/controls/Application.h"
#include "platform/controls/Panel.h"
#include "support/SpecialFiles.h"
#include "support/TempDirectory.h"
#include "support/TestMain.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Five little-endian 32-bit values: board size, background, box, tiles, numbers. 0F000080 reads
// back as 0x8000000F, the button face system colour, and FF000000 as 0x000000FF, which is red
// because red sits in the lowest byte.
const QByteArray DefaultBytes = QByteArray::fromHex("04000000 00800000 00808000 0F000080 FF000000");
// Four colours of their own, none of them a default.
const QByteArray OwnColors = QByteArray::fromHex("40302000 00112200 33004400 00550066");
// Size 10 differs from the default 4, so a record that was not read shows in the board as well as
// in the colours.
const QByteArray TenByTen = QByteArray::fromHex("0A000000") + OwnColors;

} // namespace

// Each test puts the file in place before it creates the form, because creation is when the file
// is read.
class SettingsFileTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        messages_.clear();
        Application->OnException = [this](const QString& message) { messages_ << message; };
    }

    // Runs after every data row. The handler goes first because a failing QVERIFY2 returns at
    // once, and it would otherwise stay installed for later code. Any reported exception fails the
    // test, even when the saved bytes match.
    void cleanup()
    {
        Application->OnException = nullptr;
        QVERIFY2(messages_.isEmpty(), qPrintable(messages_.join('\n')));
    }

    void startsPlayableAndSavesWhatItLoaded_data()
    {
        // Null and empty differ here: QByteArray() writes no file, while QByteArray("") is not
        // null and creates a file of zero bytes.
        QTest::addColumn<QByteArray>("stored");  // null: no file
        QTest::addColumn<bool>("directory");     // a directory named like the file
        QTest::addColumn<int>("boardSize");
        QTest::addColumn<QByteArray>("saved");   // null: nothing can be written

        QTest::newRow("no file") << QByteArray() << false << 4 << DefaultBytes;
        QTest::newRow("directory") << QByteArray() << true << 4 << QByteArray();
        QTest::newRow("empty file") << QByteArray("") << false << 4 << DefaultBytes;
        // One byte short of a record: even the complete size field, 10, is ignored and the board
        // is 4.
        QTest::newRow("19 bytes") << TenByTen.left(19) << false << 4 << DefaultBytes;
        QTest::newRow("20 bytes") << TenByTen << false << 10 << TenByTen;
        QTest::newRow("longer: first 20 count, 20 written") << TenByTen + "trailing" << false << 10 << TenByTen;
        // 2 and 11 lie just outside the accepted 3 to 10, and FFFFFFFF is -1 as a signed 32-bit
        // value. Only the size falls back to 4.
        for (const char* size : {"02000000", "0B000000", "FFFFFFFF"})
            QTest::addRow("board size %s: 4, colours kept", size)
                << QByteArray::fromHex(size) + OwnColors << false << 4 << QByteArray::fromHex("04000000") + OwnColors;
        // The high byte 80 marks system colours. They must come back as the same values, not as
        // the RGB they are drawn with.
        const QByteArray systemColors = QByteArray::fromHex("03000000 05000080 01000080 0F000080 08000080");
        QTest::newRow("system colours saved unchanged") << systemColors << false << 3 << systemColors;
    }

    void startsPlayableAndSavesWhatItLoaded()
    {
        QFETCH(QByteArray, stored);
        QFETCH(bool, directory);
        QFETCH(int, boardSize);
        QFETCH(QByteArray, saved);
        TempDirectory scratch;
        if (directory)
            QVERIFY(QDir().mkdir(SettingsFile));
        else if (!stored.isNull())
            WriteSettingsBytes(stored);

        TForm1 form;
        VerifyBoardOfSize(form, boardSize);
        // Tile 1, which the file is saved from, speaks for all 100.
        for (const TPanel* tile : Tiles) {
            QCOMPARE(tile->Color(), Tiles[1]->Color());
            QCOMPARE(tile->FontColor(), Tiles[1]->FontColor());
        }

        // The form must close before the bytes are compared, as closing is what writes them.
        form.close();
        if (directory)
            QVERIFY(QFileInfo(SettingsFile).isDir());
        else
            QCOMPARE(ReadSettingsBytes(), saved);
    }

    // What stands at the name is followed through links; only a regular file is read or replaced,
    // and a pipe is never waited on: the game starts at once with the defaults and leaves it.
    void aNameThatLeadsElsewhere_data()
    {
        QTest::addColumn<Occupant>("occupant");
        QTest::addColumn<int>("boardSize");
        QTest::newRow("pipe: defaults, left a pipe") << Occupant::Pipe << 4;
        QTest::newRow("link to a device: defaults, left a link") << Occupant::Device << 4;
        // The name is left free for the link.
        QTest::newRow("link to a file elsewhere: read and replaced through it") << Occupant::None << 10;
    }

    void aNameThatLeadsElsewhere()
    {
        QFETCH(Occupant, occupant);
        QFETCH(int, boardSize);
        TempDirectory scratch;
        const QString target = scratch.FilePath(QStringLiteral("synced.cfg"));
        const SpecialFile special(occupant, SettingsFile);
        if (special.Unavailable())
            QSKIP(special.Unavailable());
        const bool linked = occupant == Occupant::None;
        if (linked) {
#ifdef Q_OS_WIN
            QSKIP("a link made by Qt on Windows is a shortcut file, which opening by name does not follow");
#endif
            QFile file(target);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(TenByTen) == TenByTen.size());
            // Closing flushes QFile's buffer, so the form finds all 20 bytes.
            file.close();
            QVERIFY(QFile::link(target, SettingsFile));
        }

        TForm1 form;
        VerifyBoardOfSize(form, boardSize);
        // Changes the size from 10 to 3, so the record saved through the link differs from the one
        // loaded.
        form.N3x31->trigger();
        form.close();

        QVERIFY(special.Intact());
        if (linked) {
            // Still a link: the save replaced the target's content, not the link itself.
            QVERIFY(QFileInfo(SettingsFile).isSymLink());
            QCOMPARE(ReadSettingsBytes(), QByteArray::fromHex("03000000") + OwnColors);
        }
    }

    void exitCommandSavesTenByTenWithPureBlueTiles()
    {
        TempDirectory scratch;
        TForm1 form;
        form.N10x101->trigger();
        // Armed before the trigger, which does not return until the modal dialog is answered.
        const auto dialog = AnswerNextColorDialog(QColor(0, 0, 255));
        form.N13->trigger();
        QVERIFY(dialog->opened);

        form.N4->trigger();
        const QByteArray bytes = ReadSettingsBytes();
        QCOMPARE(bytes.size(), 20);
        QCOMPARE(bytes.mid(0, 4), QByteArray::fromHex("0A000000"));
        // Offset 12 follows the size, background and box, 4 bytes each. Blue is the third byte of
        // a colour, so RGB (0, 0, 255) is stored as 00 00 FF 00.
        QCOMPARE(bytes.mid(12, 4), QByteArray::fromHex("0000FF00"));
    }

    void defaultColoursAfterAPickSaveTheButtonFaceAgain()
    {
        TempDirectory scratch;
        TForm1 form;
        const auto dialog = AnswerNextColorDialog(QColor(0, 0, 255));
        form.N13->trigger();
        QVERIFY(dialog->opened);
        form.N15->trigger();

        form.close();
        // The tiles must be saved as 0F000080 again, not as the blue picked before or a plain RGB
        // grey.
        QCOMPARE(ReadSettingsBytes(), DefaultBytes);
    }

    void commandsReachTheFileOnlyAtEveryClose()
    {
        TempDirectory scratch;
        WriteSettingsBytes(TenByTen);
        TForm1 form;
        form.N3x31->trigger();
        form.N15->trigger();
        // Both commands have already run, yet the file still holds the old record.
        QCOMPARE(ReadSettingsBytes(), TenByTen);

        form.close();
        QCOMPARE(ReadSettingsBytes(), QByteArray::fromHex("03000000") + DefaultBytes.mid(4));
        // The closed form still takes commands, and its second close must write again.
        form.N6x61->trigger();
        form.close();
        QCOMPARE(ReadSettingsBytes().left(4), QByteArray::fromHex("06000000"));
    }

private:
    QStringList messages_;
};

VEKSO_TEST_MAIN(SettingsFileTest)
#include "SettingsFileTest.moc"

// The file stream raises the messages the player sees, reads through links and meets other locks.
#include "platform/files/Exception.h"
#include "platform/files/FileLock.h"
#include "platform/files/FileStream.h"
#include "support/SpecialFiles.h"
#include "support/TempDirectory.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

namespace {

// The file is closed on return, so its bytes are written out before a test opens it again. A
// failed check in here returns only from this helper: the test is marked failed, but its body
// carries on.
void MakeFile(const QString& name, const QByteArray& bytes)
{
    QFile file(name);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

} // namespace

// Checks the file stream and the file locks against real files in a temporary directory that each
// test makes before using relative names. The functions ending in _data supply rows for the test
// of the same name, which runs once per row. Modes and lock kinds travel through those rows as
// ints and are cast back where they are used.
class FileStreamTest : public QObject {
    Q_OBJECT

private slots:
    void openFailuresNameTheFile_data()
    {
        QTest::addColumn<Occupant>("occupant");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("message");
        QTest::newRow("read a missing file") << Occupant::None << int(TFileStream::Mode::OpenRead) << "Cannot open file data.bin";
        QTest::newRow("read-write a missing file") << Occupant::None << int(TFileStream::Mode::OpenReadWrite) << "Cannot open file data.bin";
        QTest::newRow("read a directory") << Occupant::Directory << int(TFileStream::Mode::OpenRead) << "Cannot open file data.bin";
        // Nothing but a regular file is a stream, and no open waits for a pipe's other end.
        QTest::newRow("read a pipe") << Occupant::Pipe << int(TFileStream::Mode::OpenRead) << "Cannot open file data.bin";
        QTest::newRow("read-write a pipe") << Occupant::Pipe << int(TFileStream::Mode::OpenReadWrite)
                                           << "Cannot open file data.bin";
        // Links are followed, but what counts is the target: a link to a device is refused, while
        // one to a regular file opens.
        QTest::newRow("read a link to a device") << Occupant::Device << int(TFileStream::Mode::OpenRead)
                                                 << "Cannot open file data.bin";
        QTest::newRow("read-write a link to a device") << Occupant::Device << int(TFileStream::Mode::OpenReadWrite)
                                                       << "Cannot open file data.bin";
    }

    void openFailuresNameTheFile()
    {
        QFETCH(Occupant, occupant);
        QFETCH(int, mode);
        QFETCH(QString, message);
        TempDirectory dir;
        // Stands at the name until the test ends, so it can still be examined after the failed
        // open. For None the name stays missing.
        const SpecialFile special(occupant, "data.bin");
        // Holds the reason when this kind of occupant cannot be made here, and null otherwise; the
        // row is then skipped, not failed.
        if (special.Unavailable())
            QSKIP(special.Unavailable());
        try {
            TFileStream stream("data.bin", TFileStream::Mode(mode));
            QFAIL("no exception");
        } catch (const Exception& error) {
            QCOMPARE(error.Message(), message);
            // The same text must also reach code that knows only the standard what(), as UTF-8.
            QCOMPARE(QString::fromUtf8(error.what()), message);
        }
        // A refused open, read-write included, must leave whatever stood at the name as it was.
        QVERIFY(special.Intact());
    }

    // A link to a regular file elsewhere is read through, in both modes.
    void aLinkToAFileIsThatFile()
    {
#ifdef Q_OS_WIN
        QSKIP("a link made by Qt on Windows is a shortcut file, which opening by name does not follow");
#endif
        TempDirectory dir;
        QVERIFY(QDir().mkdir("elsewhere"));
        MakeFile("elsewhere/data.bin", "abcdef");
        QVERIFY(QFile::link(dir.FilePath("elsewhere/data.bin"), "data.bin"));
        TFileStream stream("data.bin", TFileStream::Mode::OpenReadWrite);
        QCOMPARE(stream.Size(), 6);
        QCOMPARE(stream.Read(4), QByteArray("abcd"));
        // A second open has its own position: it starts at "a" although the first stream has read
        // four bytes. Asking for 100 bytes yields just the 6 there are.
        QCOMPARE(TFileStream("data.bin", TFileStream::Mode::OpenRead).Read(100), QByteArray("abcdef"));
    }

    // Locks belong to one open of the file, not to the process: a second open here meets them
    // as another copy of the game would, and closing the holder frees the file.
    void locksMeetOtherOpensOfTheFile_data()
    {
        QTest::addColumn<int>("held");
        QTest::addColumn<int>("wanted");
        QTest::addColumn<bool>("granted");
        const int shared = int(LockKind::Shared);
        const int exclusive = int(LockKind::Exclusive);
        // Shared with shared is the one pair that is granted; an exclusive lock on either side
        // refuses the other.
        QTest::newRow("readers share") << shared << shared << true;
        QTest::newRow("a writer waits for a reader") << shared << exclusive << false;
        QTest::newRow("a reader waits for a writer") << exclusive << shared << false;
        QTest::newRow("writers exclude each other") << exclusive << exclusive << false;
    }

    void locksMeetOtherOpensOfTheFile()
    {
        QFETCH(int, held);
        QFETCH(int, wanted);
        QFETCH(bool, granted);
        TempDirectory dir;
        MakeFile("data.bin", "abcdef");
        QFile other("data.bin");
        QVERIFY(other.open(QIODevice::ReadWrite));
        {
            // The inner block sets the holder's lifetime: its end closes the stream, and that
            // alone must release the lock, as nothing unlocks it explicitly.
            TFileStream holder("data.bin", TFileStream::Mode::OpenReadWrite);
            holder.Lock(LockKind(held));
            // A refusal has to come back at once. The holder is closed later by this same thread,
            // so a call that waited for the lock would never return.
            QCOMPARE(TryLockFile(other, LockKind(wanted)), granted);
            // Dropped so that the last check asks for a fresh lock instead of one this file
            // already holds.
            if (granted)
                UnlockFile(other);
        }
        // With the holder gone, the kind refused a moment ago must now be granted.
        QVERIFY(TryLockFile(other, LockKind(wanted)));
    }

    void fileExistsOnlyForFiles()
    {
        TempDirectory dir;
        QVERIFY(!FileExists("none"));
        QDir().mkdir("dir");
        QVERIFY(!FileExists("dir"));
        // An empty file still counts as existing.
        MakeFile("file", "");
        QVERIFY(FileExists("file"));
    }
};

// Runs without an application object, so the stream and the locks must work without one.
QTEST_APPLESS_MAIN(FileStreamTest)
#include "FileStreamTest.moc"

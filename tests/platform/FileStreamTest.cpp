// The file stream raises the messages the player sees, and never takes a short write as success.
#include "platform/Exception.h"
#include "platform/FileLock.h"
#include "platform/FileStream.h"
#include "support/SpecialFiles.h"
#include "support/TempDirectory.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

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
        QTest::newRow("create over a directory") << Occupant::Directory << int(TFileStream::Mode::Create) << "Cannot create file data.bin";
        // Nothing but a regular file is a stream, and no open waits for a pipe's other end.
        QTest::newRow("read a pipe") << Occupant::Pipe << int(TFileStream::Mode::OpenRead) << "Cannot open file data.bin";
        QTest::newRow("read-write a pipe") << Occupant::Pipe << int(TFileStream::Mode::OpenReadWrite)
                                           << "Cannot open file data.bin";
        QTest::newRow("create over a pipe") << Occupant::Pipe << int(TFileStream::Mode::Create) << "Cannot create file data.bin";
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
        const SpecialFile special(occupant, "data.bin");
        if (special.Unavailable())
            QSKIP(special.Unavailable());
        try {
            TFileStream stream("data.bin", TFileStream::Mode(mode));
            QFAIL("no exception");
        } catch (const Exception& error) {
            QCOMPARE(error.Message(), message);
            QCOMPARE(QString::fromUtf8(error.what()), message);
        }
        QVERIFY(special.Intact());
    }

    // A link to a regular file elsewhere is read and written through, and stays a link.
    void aLinkToAFileIsThatFile()
    {
#ifdef Q_OS_WIN
        QSKIP("a link made by Qt on Windows is a shortcut file, which opening by name does not follow");
#endif
        TempDirectory dir;
        QVERIFY(QDir().mkdir("elsewhere"));
        TFileStream("elsewhere/data.bin", TFileStream::Mode::Create).Write("abcdef");
        QVERIFY(QFile::link(dir.FilePath("elsewhere/data.bin"), "data.bin"));
        {
            TFileStream stream("data.bin", TFileStream::Mode::OpenReadWrite);
            QCOMPARE(stream.Size(), 6);
            stream.Write("XY");
        }
        QCOMPARE(TFileStream("data.bin", TFileStream::Mode::OpenRead).Read(100), QByteArray("XYcdef"));
        QVERIFY(QFileInfo("data.bin").isSymLink());
    }

    void readWriteKeepsBytesAfterTheWrite()
    {
        TempDirectory dir;
        {
            TFileStream create("data.bin", TFileStream::Mode::Create);
            create.Write("abcdef");
        }
        TFileStream stream("data.bin", TFileStream::Mode::OpenReadWrite);
        QCOMPARE(stream.Size(), 6);
        stream.Seek(0);
        stream.Write("XY");
        stream.Seek(0);
        QCOMPARE(stream.Read(100), QByteArray("XYcdef"));
    }

    // Another copy of the game may have created the file and stored a result a moment ago.
    void createKeepsAFileThatExists()
    {
        TempDirectory dir;
        TFileStream("data.bin", TFileStream::Mode::Create).Write("abcdef");
        TFileStream again("data.bin", TFileStream::Mode::Create);
        QCOMPARE(again.Read(100), QByteArray("abcdef"));
    }

    void aFullDiskIsAWriteError_data()
    {
        QTest::addColumn<int>("bytesAllowed");
        QTest::newRow("nothing fits") << 0;
        QTest::newRow("part of the write fits") << 10;
    }

    void aFullDiskIsAWriteError()
    {
        QFETCH(int, bytesAllowed);
        TempDirectory dir;
        const SpecialFile full(Occupant::FullDisk, "data.bin", bytesAllowed);
        if (full.Unavailable())
            QSKIP(full.Unavailable());
        TFileStream stream("data.bin", TFileStream::Mode::Create);
        QVERIFY_THROWS_EXCEPTION(EWriteError, stream.Write(QByteArray(28, 'x')));
        QVERIFY(full.Intact());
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
        TFileStream("data.bin", TFileStream::Mode::Create);
        QFile other("data.bin");
        QVERIFY(other.open(QIODevice::ReadWrite));
        {
            TFileStream holder("data.bin", TFileStream::Mode::OpenReadWrite);
            holder.Lock(LockKind(held));
            QCOMPARE(TryLockFile(other, LockKind(wanted)), granted);
            if (granted)
                UnlockFile(other);
        }
        QVERIFY(TryLockFile(other, LockKind(wanted)));
    }

    void fileExistsOnlyForFiles()
    {
        TempDirectory dir;
        QVERIFY(!FileExists("none"));
        QDir().mkdir("dir");
        QVERIFY(!FileExists("dir"));
        QFile file("file");
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QVERIFY(FileExists("file"));
    }
};

QTEST_APPLESS_MAIN(FileStreamTest)
#include "FileStreamTest.moc"

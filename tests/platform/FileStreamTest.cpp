// The file stream raises the messages the player sees, and never takes a short write as success.
#include "platform/Exception.h"
#include "platform/FileStream.h"
#include "support/TempDirectory.h"

#include <QDir>
#include <QFile>
#include <QTest>

class FileStreamTest : public QObject {
    Q_OBJECT

private slots:
    void openFailuresNameTheFile_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("message");
        QTest::newRow("read a missing file") << "" << int(TFileStream::Mode::OpenRead) << "Cannot open file data.bin";
        QTest::newRow("read-write a missing file") << "" << int(TFileStream::Mode::OpenReadWrite) << "Cannot open file data.bin";
        QTest::newRow("read a directory") << "dir" << int(TFileStream::Mode::OpenRead) << "Cannot open file data.bin";
        QTest::newRow("create over a directory") << "dir" << int(TFileStream::Mode::Create) << "Cannot create file data.bin";
    }

    void openFailuresNameTheFile()
    {
        QFETCH(QString, setup);
        QFETCH(int, mode);
        QFETCH(QString, message);
        TempDirectory dir;
        if (setup == "dir")
            QDir().mkdir("data.bin");
        try {
            TFileStream stream("data.bin", TFileStream::Mode(mode));
            QFAIL("no exception");
        } catch (const Exception& error) {
            QCOMPARE(error.Message(), message);
            QCOMPARE(QString::fromUtf8(error.what()), message);
        }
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

    void aFullDiskIsAWriteError()
    {
        if (!QFile::exists("/dev/full"))
            QSKIP("no /dev/full here");
        TempDirectory dir;
        QVERIFY(QFile::link("/dev/full", "data.bin"));
        TFileStream stream("data.bin", TFileStream::Mode::OpenReadWrite);
        QVERIFY_THROWS_EXCEPTION(EWriteError, stream.Write(QByteArray(28, 'x')));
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

// Storing a result when the records file is damaged or cannot take it: nothing stored is lost,
// and a failure reaches the player as a message.
#include "app/MainWindow.h"
#include "board/GameState.h"
#include "platform/BitBtn.h"
#include "records/NameEntryWindow.h"
#include "records/RecordsFile.h"
#include "records/RecordsTexts.h"
#include "RecordsFixtures.h"
#include "RecordsScene.h"
#include "support/SpecialFiles.h"
#include "support/TestMain.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTest>
#include <optional>

namespace {

const QString File4 = QStringLiteral("rekord4.res");

// Makes a file read-only for this process until destroyed. Root ignores permission bits (under
// Wine too, where Windows' read-only attribute is one), so where the file still opens for writing
// it is made immutable instead, and mutable again at the end so it can be removed.
class ReadOnlyFile {
public:
    explicit ReadOnlyFile(const QString& name) : name_(name)
    {
        QFile::setPermissions(name_, QFileDevice::ReadOwner);
        immutable_ = Writable() && Chattr("+i");
    }
    ~ReadOnlyFile()
    {
        if (immutable_)
            Chattr("-i");
    }
    bool Works() const { return !Writable(); }

private:
    bool Chattr(const char* flag) const { return QProcess::execute("chattr", {flag, name_}) == 0; }
    bool Writable() const
    {
        QFile file(name_);
        return file.open(QIODevice::ReadWrite);
    }

    QString name_;
    bool immutable_ = false;
};

} // namespace

class FileFaultsTest : public QObject {
    Q_OBJECT

private slots:
    void storingIntoABadFile_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("error");
        QTest::newRow("read-only file") << "read-only" << "Cannot open file rekord4.res";
        QTest::newRow("directory in its place") << "directory" << "Cannot create file rekord4.res";
        QTest::newRow("a full disk") << "full disk" << "Stream write error: rekord4.res";
        // Never opened: a pipe would hold the game until a writer came, and a device would
        // swallow the result while it looked stored.
        QTest::newRow("pipe in its place") << "pipe" << "Cannot open file rekord4.res";
        QTest::newRow("link to a device") << "device" << "Cannot open file rekord4.res";
        QTest::newRow("truncated in the middle of an entry") << "truncated" << "";
    }

    void storingIntoABadFile()
    {
        QFETCH(QString, setup);
        QFETCH(QString, error);
        RecordsScene scene;
        const QByteArray threeEntries = EntryBytes(Numbered({10, 20, 30}));
        std::optional<ReadOnlyFile> readOnly;
        std::optional<FileSizeLimit> full;
        if (setup == "read-only") {
            WriteFile(File4, threeEntries);
            readOnly.emplace(File4);
            if (!readOnly->Works())
                QSKIP("cannot make a file read-only for this process here");
        } else if (setup == "directory") {
            QVERIFY(QDir().mkdir(File4));
        } else if (setup == "full disk") {
            // Room for the three stored entries and a little more, not for the new table.
            WriteFile(File4, threeEntries);
            if (!full.emplace(threeEntries.size() + 10).Works())
                QSKIP("no file size limit here");
        } else if (setup == "pipe") {
            if (!MakeNamedPipe(File4))
                QSKIP("no named pipes here");
        } else if (setup == "device") {
            if (!LinkToDevice(File4))
                QSKIP("no device to link to here");
        } else {
            WriteFile(File4, threeEntries + EntryBytes(Numbered({40})).left(14));
        }

        TFormVV* entry = OpenNameEntry(scene.Form(), 4, 25);
        QVERIFY(entry);
        QTest::mouseClick(entry->BitBtn1, Qt::LeftButton);

        if (error.isEmpty()) {
            // The three whole entries stay and the new one joins them; the torn tail was no entry.
            QVERIFY(scene.Errors().isEmpty());
            QCOMPARE(ReadFile(File4), EntryBytes({{"p1", 10}, {"p2", 20}, {"", 25}, {"p3", 30}}));
            QVERIFY(!entry->isVisible());
            return;
        }
        QCOMPARE(scene.Errors(), QStringList{error});
        // The name entry stays for another try: the result is not lost either.
        QVERIFY(entry->isVisible());
        if (setup == "read-only" || setup == "full disk")
            QCOMPARE(ReadFile(File4), threeEntries);
        if (setup == "full disk") {
            // Once the disk has room, the same OK stores the result, once.
            full.reset();
            QTest::mouseClick(entry->BitBtn1, Qt::LeftButton);
            QCOMPARE(scene.Errors(), QStringList{error});
            QCOMPARE(ReadFile(File4), EntryBytes({{"p1", 10}, {"p2", 20}, {"", 25}, {"p3", 30}}));
            QVERIFY(!entry->isVisible());
        }
        if (setup == "directory")
            QVERIFY(QFileInfo(File4).isDir());
        if (setup == "pipe")
            QVERIFY(IsNamedPipe(File4));
    }

    // Two results waiting in two name entries are both stored, each into the file as the other left it.
    void twoNameEntriesMergeOneAfterTheOther()
    {
        RecordsScene scene;
        const Rows ten = Numbered({10, 20, 30, 40, 50, 60, 70, 80, 90, 100});
        WriteFile(File4, EntryBytes(ten));
        TFormVV* slower = OpenNameEntry(scene.Form(), 4, 55);
        TFormVV* faster = OpenNameEntry(scene.Form(), 4, 15);
        QVERIFY(slower && faster && slower != faster);

        QTest::mouseClick(faster->BitBtn1, Qt::LeftButton);
        QTest::mouseClick(slower->BitBtn1, Qt::LeftButton);

        QVERIFY(scene.Errors().isEmpty());
        const Rows expected = {{"p1", 10}, {"", 15}, {"p2", 20}, {"p3", 30}, {"p4", 40},
                               {"p5", 50}, {"", 55}, {"p6", 60}, {"p7", 70}, {"p8", 80}};
        QCOMPARE(ReadFile(File4), EntryBytes(expected));
        QVERIFY(!slower->isVisible() && !faster->isVisible());
    }
};

VEKSO_TEST_MAIN(FileFaultsTest)
#include "FileFaultsTest.moc"

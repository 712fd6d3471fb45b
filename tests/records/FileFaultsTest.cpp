// Storing a result when the records file is damaged or cannot take it: nothing stored is lost,
// and a failure reaches the player as a message.
#include "app/MainWindow.h"
#include "board/GameState.h"
#include "platform/controls/BitBtn.h"
#include "records/NameEntryWindow.h"
#include "records/RecordsFile.h"
#include "records/RecordsTexts.h"
#include "RecordsFixtures.h"
#include "RecordsScene.h"
#include "support/SpecialFiles.h"
#include "support/TestMain.h"

#include <QFile>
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
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<Occupant>("occupant");
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<QString>("error");
        const QByteArray threeEntries = EntryBytes(Numbered({10, 20, 30}));
        QTest::newRow("read-only file") << threeEntries << Occupant::None << true << "Cannot open file rekord4.res";
        QTest::newRow("directory in its place")
            << QByteArray() << Occupant::Directory << false << "Cannot create file rekord4.res";
        QTest::newRow("a full disk") << threeEntries << Occupant::FullDisk << false << "Stream write error: rekord4.res";
        // Never opened: a pipe would hold the game until a writer came, and a device would
        // swallow the result while it looked stored.
        QTest::newRow("pipe in its place") << QByteArray() << Occupant::Pipe << false << "Cannot open file rekord4.res";
        QTest::newRow("link to a device") << QByteArray() << Occupant::Device << false << "Cannot open file rekord4.res";
        QTest::newRow("truncated in the middle of an entry")
            << threeEntries + EntryBytes(Numbered({40})).left(14) << Occupant::None << false << "";
    }

    void storingIntoABadFile()
    {
        QFETCH(QByteArray, content);
        QFETCH(Occupant, occupant);
        QFETCH(bool, readOnly);
        QFETCH(QString, error);
        RecordsScene scene;
        if (!content.isEmpty())
            WriteFile(File4, content);
        // A full disk leaves room for the stored entries and a little more, not for the new table.
        std::optional<SpecialFile> special(std::in_place, occupant, File4,
                                           occupant == Occupant::FullDisk ? content.size() + 10 : 0);
        if (special->Unavailable())
            QSKIP(special->Unavailable());
        std::optional<ReadOnlyFile> readOnlyFile;
        if (readOnly && !readOnlyFile.emplace(File4).Works())
            QSKIP("cannot make a file read-only for this process here");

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
        QVERIFY(special->Intact());
        if (readOnly || occupant == Occupant::FullDisk)
            QCOMPARE(ReadFile(File4), content);
        if (occupant == Occupant::FullDisk) {
            // Once the disk has room, the same OK stores the result, once.
            special.reset();
            QTest::mouseClick(entry->BitBtn1, Qt::LeftButton);
            QCOMPARE(scene.Errors(), QStringList{error});
            QCOMPARE(ReadFile(File4), EntryBytes({{"p1", 10}, {"p2", 20}, {"", 25}, {"p3", 30}}));
            QVERIFY(!entry->isVisible());
        }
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

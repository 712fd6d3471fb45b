// Records files on disk: which time qualifies, how a result is merged, and failures reported.
#include "RecordsFixtures.h"
#include "platform/files/Exception.h"
#include "platform/files/FileStream.h"
#include "records/RecordsFile.h"
#include "support/SpecialFiles.h"
#include "support/TempDirectory.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <algorithm>
#include <memory>

namespace {

// Checks the records file functions on real files, without windows: ResultQualifies tells whether
// a time would enter the table, MergeResult puts it in, and ReadEntries reads the table back. Each
// data row runs in a new TempDirectory made by init, where relative names such as this one
// resolve. Expected contents are built as Rows and turned into bytes by EntryBytes, so they can be
// compared with the file byte for byte. For the failure cases, Spoil first puts an obstacle in the
// file's place.
const QString File4 = QStringLiteral("rekord4.res");

} // namespace

class RecordsFileTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TempDirectory> dir_;

private slots:
    // Qt Test calls init before each data row and cleanup after it, so a file left by one row
    // cannot decide the next.
    void init() { dir_ = std::make_unique<TempDirectory>(); }
    void cleanup() { dir_.reset(); }

    void qualification_data()
    {
        // A missing file and an empty one both have empty content, so this column tells them
        // apart.
        QTest::addColumn<bool>("exists");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("seconds");
        QTest::addColumn<bool>("qualifies");
        const QList<int> ten{10, 20, 30, 40, 50, 60, 70, 80, 90, 100};
        QTest::newRow("no file, 0 seconds") << false << QByteArray() << 0 << true;
        QTest::newRow("empty file") << true << QByteArray() << 5000 << true;
        // An entry takes 28 bytes, so the two extra bytes make no second entry and nine places
        // stay free.
        QTest::newRow("30 bytes: one whole entry") << true << EntryBytes(Numbered({1})) + "xy" << 5000 << true;
        QTest::newRow("nine entries") << true << EntryBytes(Numbered(ten.mid(0, 9))) << 5000 << true;
        // The comparison is strict: 100 is not below the tenth time of 100, while 99 in the next
        // row is.
        QTest::newRow("ten, equal to the last") << true << EntryBytes(Numbered(ten)) << 100 << false;
        QTest::newRow("ten, one below the last") << true << EntryBytes(Numbered(ten)) << 99 << true;
        QTest::newRow("ten and a partial entry") << true << EntryBytes(Numbered(ten)) + "partial" << 100 << false;
        // A foreign file of more than ten is judged by its tenth entry, the last the merge keeps,
        // whatever follows it.
        QTest::newRow("twelve, not below the 10th though below the 12th")
            << true << EntryBytes(Numbered(ten + QList<int>{5, 500})) + "xy" << 200 << false;
        // The tenth time is 100 and the twelfth 5. Judging by the last entry in the file would
        // turn 99 away.
        QTest::newRow("twelve, below the 10th though not below the 12th")
            << true << EntryBytes(Numbered(ten + QList<int>{500, 5})) << 99 << true;
        QTest::newRow("ten of 0 s, then two of 10 hours: 20 s does not enter")
            << true << EntryBytes(Numbered(QList<int>(10, 0) + QList<int>{36000, 36000})) << 20 << false;
    }

    void qualification()
    {
        QFETCH(bool, exists);
        QFETCH(QByteArray, content);
        QFETCH(int, seconds);
        QFETCH(bool, qualifies);
        if (exists)
            WriteFile(File4, content);
        QCOMPARE(ResultQualifies(4, seconds), qualifies);
        // Asking must leave the file's bytes as they were.
        QCOMPARE(ReadFile(File4), content);
    }

    // A time the check lets in is one the merge keeps, and one it turns away the merge would
    // drop, for files of any length and order.
    void qualificationAgreesWithTheMerge_data()
    {
        QTest::addColumn<QList<int>>("stored");
        QTest::addColumn<int>("seconds");
        const QList<int> ten{10, 20, 30, 40, 50, 60, 70, 80, 90, 100};
        for (const int seconds : {5, 99, 100, 101, 1000}) {
            QTest::addRow("ten, %d s", seconds) << ten << seconds;
            QTest::addRow("twelve, the last two far apart, %d s", seconds) << ten + QList<int>{1, 5000} << seconds;
            // The tenth entry is 0, so none of the five times enters, although the first entry is
            // 300 and the eleventh 7.
            QTest::addRow("eleven, unordered, %d s", seconds)
                << QList<int>{300, 0, 0, 0, 0, 0, 0, 0, 0, 0, 7} << seconds;
            QTest::addRow("nine, %d s", seconds) << ten.mid(0, 9) << seconds;
        }
        // Times compare as signed numbers: against a tenth time of -5, -1 stays out and -6 in the
        // next row enters.
        QTest::newRow("negative times, -1 s") << QList<int>(12, -5) << -1;
        QTest::newRow("negative times, -6 s") << QList<int>(12, -5) << -6;
    }

    void qualificationAgreesWithTheMerge()
    {
        QFETCH(QList<int>, stored);
        QFETCH(int, seconds);
        WriteFile(File4, EntryBytes(Numbered(stored)));

        // Must be asked before the merge, which changes the file. With ten entries and 99 s, the
        // merged table ends in 99, and the same time would no longer qualify.
        const bool qualifies = ResultQualifies(4, seconds);
        const std::vector<ResultEntry> table = MergeResult(4, QStringLiteral("new"), seconds);

        // Name and time are compared together. The stored names are p1, p2 and so on, so an old
        // entry with an equal time is not taken for the new one.
        const ResultEntry added{MakeResultName(QStringLiteral("new")), seconds};
        QCOMPARE(std::find(table.begin(), table.end(), added) != table.end(), qualifies);
    }

    void tenByTenUsesRekord0()
    {
        WriteFile(QStringLiteral("rekord0.res"), EntryBytes(Numbered({1, 2, 3, 4, 5, 6, 7, 8, 9, 10})));
        QVERIFY(!ResultQualifies(10, 10));
        // Size 3 has a file of its own, which does not exist here, so the full rekord0.res has no
        // say.
        QVERIFY(ResultQualifies(3, 10));
        MergeResult(10, QStringLiteral("x"), 0);
        QCOMPARE(ReadFile(QStringLiteral("rekord0.res")).left(EntrySize), EntryBytes({{QStringLiteral("x"), 0}}));
    }

    // The file after a merge: the entries written over its start, whatever followed them kept.
    void merge_data()
    {
        QTest::addColumn<bool>("exists");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("seconds");
        QTest::addColumn<Rows>("table");
        const Rows ten = Numbered({10, 20, 30, 40, 50, 60, 70, 80, 90, 100});
        const QString who = QStringLiteral("new");
        const auto with = [](Rows rows, int at, const QString& name, int seconds) {
            rows.insert(at, {name, seconds});
            return rows.mid(0, 10);
        };
        QTest::newRow("first result creates the file") << false << QByteArray() << who << 42 << Rows{{who, 42}};
        QTest::newRow("0-byte file is used as it is") << true << QByteArray() << who << 42 << Rows{{who, 42}};
        QTest::newRow("30-byte file: partial entry overwritten")
            << true << EntryBytes(Numbered({50})) + "xy" << who << 42 << with(Numbered({50}), 0, who, 42);
        QTest::newRow("ties go after equal times")
            << true << EntryBytes(Numbered({10, 20, 30})) << who << 20 << with(Numbered({10, 20, 30}), 2, who, 20);
        QTest::newRow("worst time goes last") << true << EntryBytes(Numbered({10})) << who << 11
                                              << with(Numbered({10}), 1, who, 11);
        QTest::newRow("full table, better time pushes the 10th out")
            << true << EntryBytes(ten) << who << 55 << with(ten, 5, who, 55);
        QTest::newRow("full table, equal to the 10th: unchanged") << true << EntryBytes(ten) << who << 100 << ten;
        const Rows twelve = ten + Numbered({5, 1});
        QTest::newRow("more than ten: first ten merged, the rest kept")
            << true << EntryBytes(twelve) + "tail" << who << 15 << with(ten, 1, who, 15);
        QTest::newRow("name of 20 characters") << false << QByteArray() << QString(20, QChar(0x0416)) << 9
                                               << Rows{{QString(20, QChar(0x0416)), 9}};
        QTest::newRow("empty name") << false << QByteArray() << QString() << 9 << Rows{{QString(), 9}};
        // 26 s is the byte 1A (end of file to a text-mode read), 2573 s the bytes 0D 0A (a line end).
        QTest::newRow("bytes a text-mode read would change")
            << true << EntryBytes(Numbered({26, 2573})) << who << 3000 << with(Numbered({26, 2573}), 2, who, 3000);
        QTest::newRow("Ёжик") << true << EntryBytes(Numbered({3})) << QStringLiteral("Ёжик") << 3
                              << with(Numbered({3}), 1, QStringLiteral("Ёжик"), 3);
    }

    void merge()
    {
        QFETCH(bool, exists);
        QFETCH(QByteArray, content);
        QFETCH(QString, name);
        QFETCH(int, seconds);
        QFETCH(Rows, table);
        if (exists)
            WriteFile(File4, content);

        const std::vector<ResultEntry> returned = MergeResult(4, name, seconds);

        QVERIFY(returned == ToEntries(table));
        const QByteArray written = EntryBytes(table);
        // Expected are the new entries plus the old bytes beyond them. Twelve entries and "tail"
        // make 340 bytes; ten entries cover 280, so the last 60 stay. When the table outgrows the
        // old content, mid() gives nothing.
        QCOMPARE(ReadFile(File4), written + content.mid(written.size()));
        Rows shown;
        for (const ResultEntry& entry : ReadEntries(File4, 10))
            shown.append({ResultNameText(entry.Name), entry.Seconds});
        QCOMPARE(shown, table);
    }

    void failuresAreRaised_data()
    {
        QTest::addColumn<Occupant>("occupant");
        QTest::addColumn<QString>("mergeError");
        QTest::addColumn<QString>("qualifyError");
        QTest::newRow("unreadable file") << Occupant::Unopenable << QStringLiteral("Cannot open file rekord4.res")
                                         << QStringLiteral("Cannot open file rekord4.res");
        // A directory is no records file: any time qualifies, and storing it cannot create the file.
        QTest::newRow("directory in its place") << Occupant::Directory << QStringLiteral("Cannot create file rekord4.res")
                                                << QString();
        QTest::newRow("a full disk") << Occupant::FullDisk << QStringLiteral("Stream write error: rekord4.res") << QString();
        // Neither is read nor written: a pipe would wait for its other end, a device would swallow
        // the result while it looked stored.
        QTest::newRow("pipe in its place") << Occupant::Pipe << QStringLiteral("Cannot open file rekord4.res")
                                           << QStringLiteral("Cannot open file rekord4.res");
        QTest::newRow("link to a device") << Occupant::Device << QStringLiteral("Cannot open file rekord4.res")
                                          << QStringLiteral("Cannot open file rekord4.res");
    }

    void failuresAreRaised()
    {
        QFETCH(Occupant, occupant);
        QFETCH(QString, mergeError);
        QFETCH(QString, qualifyError);
        const SpecialFile special(occupant, File4);
        if (special.Unavailable())
            QSKIP(special.Unavailable());

        const auto errorOf = [](const auto& action) {
            try {
                action();
            } catch (const Exception& error) {
                return error.Message();
            }
            return QString();
        };
        QCOMPARE(errorOf([] { MergeResult(4, QStringLiteral("x"), 1); }), mergeError);
        QCOMPARE(errorOf([] { ResultQualifies(4, 1); }), qualifyError);
        QVERIFY(special.Intact());
    }

    // Players link their records into a synced folder: the file behind the link is judged, read
    // and replaced there, and the link stays; a link to a file not made yet gets it there.
    void aLinkedFileIsUsedThroughTheLink_data()
    {
        QTest::addColumn<bool>("targetExists");
        QTest::newRow("a link to a file") << true;
        QTest::newRow("a link to a file not made yet") << false;
    }

    void aLinkedFileIsUsedThroughTheLink()
    {
#ifdef Q_OS_WIN
        QSKIP("a link made by Qt on Windows is a shortcut file, which opening by name does not follow");
#endif
        QFETCH(bool, targetExists);
        QVERIFY(QDir().mkdir(QStringLiteral("synced")));
        const QString target = dir_->FilePath(QStringLiteral("synced/rekord4.res"));
        const Rows ten = Numbered({10, 20, 30, 40, 50, 60, 70, 80, 90, 100});
        if (targetExists)
            WriteFile(target, EntryBytes(ten));
        QVERIFY(QFile::link(target, File4));

        QCOMPARE(ResultQualifies(4, 100), !targetExists);
        QVERIFY(ResultQualifies(4, 15));
        MergeResult(4, QStringLiteral("new"), 15);

        Rows expected = targetExists ? ten.mid(0, 9) : Rows();
        expected.insert(targetExists ? 1 : 0, {QStringLiteral("new"), 15});
        QCOMPARE(ReadFile(target), EntryBytes(expected));
        QCOMPARE(ReadEntries(File4, 10).size(), size_t(expected.size()));
        QCOMPARE(QFileInfo(File4).symLinkTarget(), target);
        // The new file was made beside the target, and nothing is left of it but the target.
        QCOMPARE(QDir().entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
                 (QStringList{File4, QStringLiteral("synced")}));
        QCOMPARE(QDir(QStringLiteral("synced")).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
                 QStringList{File4});
    }

    // A new file that a crash left beside the records file is never read as records, and the
    // next merge of that size takes it away.
    void aStrayNewFileNeverCounts_data()
    {
        QTest::addColumn<bool>("stored");
        QTest::newRow("beside a records file") << true;
        QTest::newRow("where no records file is yet") << false;
    }

    void aStrayNewFileNeverCounts()
    {
        QFETCH(bool, stored);
        const Rows ten = Numbered({10, 20, 30, 40, 50, 60, 70, 80, 90, 100});
        const QString stray = File4 + QStringLiteral(".tmp");
        WriteFile(stray, EntryBytes(Numbered(QList<int>(10, 1))));
        if (stored)
            WriteFile(File4, EntryBytes(ten));

        QVERIFY(ResultQualifies(4, 50));
        QCOMPARE(FileExists(File4), stored);
        if (stored)
            QVERIFY(ReadEntries(File4, 10) == ToEntries(ten));
        MergeResult(4, QStringLiteral("new"), 50);

        Rows expected = stored ? ten.mid(0, 9) : Rows();
        expected.insert(stored ? 5 : 0, {QStringLiteral("new"), 50});
        QCOMPARE(ReadFile(File4), EntryBytes(expected));
        QVERIFY(!QFileInfo::exists(stray));
    }

    // A reader that has the file open when a merge replaces it reads the old table whole. Windows
    // renames nothing over an open file: there the merge waits a moment for the reader, and fails
    // as a full disk would while the file stays open.
    void aReaderOfTheOldFileReadsItWhole()
    {
        const Rows three = Numbered({10, 20, 30});
        WriteFile(File4, EntryBytes(three));
        TFileStream reader(File4, TFileStream::Mode::OpenRead);
        reader.Lock(LockKind::Shared);
#ifdef Q_OS_WIN
        QVERIFY_THROWS_EXCEPTION(EWriteError, MergeResult(4, QStringLiteral("new"), 5));
        QCOMPARE(ReadFile(File4), EntryBytes(three));
        QVERIFY(!QFileInfo::exists(File4 + QStringLiteral(".tmp")));
#else
        MergeResult(4, QStringLiteral("new"), 5);
        QCOMPARE(ReadFile(File4), EntryBytes(Rows{{QStringLiteral("new"), 5}} + three));
#endif
        QCOMPARE(reader.Read(1000), EntryBytes(three));
    }
};

QTEST_APPLESS_MAIN(RecordsFileTest)
#include "RecordsFileTest.moc"

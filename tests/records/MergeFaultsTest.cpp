// A merge cut short anywhere: by a disk that fills at any byte, by the process dying at any file
// operation, by another copy of the game replacing the file meanwhile. The merges run in child
// processes under a preloaded library that makes the fault (tests/support/FileFaultShim.cpp).
#include "RecordsFixtures.h"
#include "records/RecordsFile.h"
#include "records/RecordsTexts.h"
#include "support/TempDirectory.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTest>
#include <cstdio>
#include <cstring>
#include <dlfcn.h>

namespace {

const QString File3 = QStringLiteral("rekord3.res");
const QString Temporary = File3 + QStringLiteral(".tmp");

// Nine stored results and a new one of 11 seconds, which goes first and fills the table.
Rows Nine()
{
    return {{"Аня", 1000}, {"Борис", 2000}, {"Вера", 3000}, {"Глеб", 4000}, {"Дарья", 5000},
            {"Егор", 6000}, {"Жанна", 7000}, {"Зоя", 8000}, {"Илья", 9000}};
}
const std::pair<QString, int> Added{QStringLiteral("Юрий"), 11};

Rows With(Rows rows, const std::pair<QString, int>& added)
{
    int at = 0;
    while (at < rows.size() && rows[at].second <= added.second)
        ++at;
    rows.insert(at, added);
    return rows.mid(0, 10);
}

// The child: merges one result into rekord3.res of its working directory with the library armed,
// then says "=stored" or the error's message, and how many file operations the merge made.
int RunMerge(char** argv)
{
    using Call = void (*)();
    using Count = long (*)();
    if (const auto arm = reinterpret_cast<Call>(dlsym(RTLD_DEFAULT, "FileFaultsArm")))
        arm();
    QString outcome = QStringLiteral("stored");
    try {
        MergeResult(3, QString::fromUtf8(argv[2]), std::atoi(argv[3]));
    } catch (const std::exception& error) {
        outcome = QString::fromUtf8(error.what());
    }
    const auto count = reinterpret_cast<Count>(dlsym(RTLD_DEFAULT, "FileFaultsOperations"));
    std::printf("=%s\n=%ld\n", outcome.toUtf8().constData(), count ? count() : -1L);
    return 0;
}

struct Merge {
    bool killed = false;
    QString outcome;
    long operations = 0;
    QString trace;
};

// Starts a child merge with the library preloaded and the fault settings given.
std::unique_ptr<QProcess> StartMerge(const std::pair<QString, int>& result, const QStringList& faults)
{
    auto process = std::make_unique<QProcess>();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(VEKSO_FAULT_SHIM));
    for (const QString& fault : faults)
        environment.insert(fault.section('=', 0, 0), fault.section('=', 1));
    process->setProcessEnvironment(environment);
    process->start(QCoreApplication::applicationFilePath(),
                   {QStringLiteral("merge"), result.first, QString::number(result.second)});
    return process;
}

Merge Finish(QProcess& process)
{
    Merge merge;
    if (!process.waitForFinished(30000))
        return merge;
    merge.killed = process.exitStatus() == QProcess::CrashExit;
    merge.trace = QString::fromUtf8(process.readAllStandardError());
    const QStringList lines = QString::fromUtf8(process.readAllStandardOutput()).split('\n');
    QStringList said;
    for (const QString& line : lines)
        if (line.startsWith('='))
            said.append(line.mid(1));
    if (said.size() == 2) {
        merge.outcome = said[0];
        merge.operations = said[1].toLong();
    }
    return merge;
}

Merge RunChild(const std::pair<QString, int>& result, const QStringList& faults = {})
{
    return Finish(*StartMerge(result, faults));
}

QStringList Entries()
{
    return QDir::current().entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
}

// What the file holds, named for the test's messages and the figures it prints.
QString Held(const QByteArray& file, const Rows& before)
{
    if (!QFile::exists(File3))
        return QStringLiteral("no file");
    if (file == EntryBytes(before))
        return before.isEmpty() ? QStringLiteral("an empty file") : QStringLiteral("the old table");
    if (file == EntryBytes(With(before, Added)))
        return QStringLiteral("the new table");
    QStringList entries;
    for (const ResultEntry& entry : DecodeEntries(file.left(file.size() / EntrySize * EntrySize)))
        entries.append(QStringLiteral("%1 %2").arg(ResultNameText(entry.Name)).arg(entry.Seconds));
    return QStringLiteral("a mix of %1 bytes: %2").arg(file.size()).arg(entries.join(QStringLiteral(", ")));
}

// The operations an undisturbed merge makes, into a file of those entries (or into none).
long OperationsOfAMerge(const Rows& before)
{
    TempDirectory dir;
    if (!before.isEmpty())
        WriteFile(File3, EntryBytes(before));
    return RunChild(Added).operations;
}

} // namespace

class MergeFaultsTest : public QObject {
    Q_OBJECT

private slots:
    // The disk takes the first K bytes of the new table and then reports itself full.
    void aFullDiskKeepsTheOldTable_data()
    {
        QTest::addColumn<Rows>("before");
        QTest::addColumn<int>("bytes");
        for (const bool stored : {true, false}) {
            const Rows before = stored ? Nine() : Rows();
            const int size = int(EntryBytes(With(before, Added)).size());
            for (int bytes = 0; bytes <= size; ++bytes)
                QTest::addRow("%s, K = %d", stored ? "nine stored" : "no file", bytes) << before << bytes;
        }
    }

    void aFullDiskKeepsTheOldTable()
    {
        QFETCH(Rows, before);
        QFETCH(int, bytes);
        TempDirectory dir;
        if (!before.isEmpty())
            WriteFile(File3, EntryBytes(before));
        const QByteArray after = EntryBytes(With(before, Added));

        const Merge first = RunChild(Added, {QStringLiteral("VEKSO_FAULT_DISK_BYTES=%1").arg(bytes)});
        const QByteArray file = ReadFile(File3);
        if (bytes == 0 || bytes == 1 || bytes == 28 || bytes == 100)
            qInfo("K = %d: \"%s\"; %s", bytes, qPrintable(first.outcome), qPrintable(Held(file, before)));
        if (bytes >= after.size()) {
            QCOMPARE(first.outcome, QStringLiteral("stored"));
            QCOMPARE(file, after);
            return;
        }
        QCOMPARE(first.outcome, QStringLiteral("Stream write error: rekord3.res"));
        QCOMPARE(Held(file, before), Held(EntryBytes(before), before));
        QCOMPARE(Entries(), before.isEmpty() ? QStringList() : QStringList{File3});
        // The name entry stayed open: OK again, with room on the disk, stores the result once.
        QCOMPARE(RunChild(Added).outcome, QStringLiteral("stored"));
        QCOMPARE(ReadFile(File3), after);
        QCOMPARE(Entries(), QStringList{File3});
    }

    // The process dies at the n-th file operation of the merge, for every n.
    void aKillLeavesTheOldTableOrTheNew_data()
    {
        QTest::addColumn<Rows>("before");
        QTest::addColumn<int>("killAt");
        for (const bool stored : {true, false}) {
            const Rows before = stored ? Nine() : Rows();
            const long operations = OperationsOfAMerge(before);
            QVERIFY2(operations > 5, "the library counted no file operations");
            for (int n = 1; n <= operations; ++n)
                QTest::addRow("%s, killed at operation %d", stored ? "nine stored" : "no file", n) << before << n;
        }
    }

    void aKillLeavesTheOldTableOrTheNew()
    {
        QFETCH(Rows, before);
        QFETCH(int, killAt);
        TempDirectory dir;
        if (!before.isEmpty())
            WriteFile(File3, EntryBytes(before));

        const Merge killed = RunChild(Added, {QStringLiteral("VEKSO_FAULT_KILL_AT=%1").arg(killAt),
                                              QStringLiteral("VEKSO_FAULT_TRACE=1")});
        QVERIFY(killed.killed);
        const QByteArray file = ReadFile(File3);
        const QString held = Held(file, before);
        const QString operation = killed.trace.trimmed().section('\n', -1).section(' ', 1);
        qInfo("killed at %d (%s): %s%s", killAt, qPrintable(operation), qPrintable(held),
              Entries().contains(Temporary) ? " and a stray temporary file" : "");
        QVERIFY2(!held.startsWith(QStringLiteral("a mix")) && held != QStringLiteral("an empty file"), qPrintable(held));
        // Whatever a crash left beside it, the readers take the file of the exact name alone.
        const Rows now = held == QStringLiteral("the new table") ? With(before, Added) : before;
        QVERIFY(!Entries().contains(File3) || ReadEntries(File3, 10) == ToEntries(now));
        QCOMPARE(ResultQualifies(3, 9500), now.size() < 10);
        for (const QString& name : Entries())
            QVERIFY2(name == File3 || name == Temporary, qPrintable(name));

        // The next merge of that size takes the stray away.
        const std::pair<QString, int> next{QStringLiteral("Яна"), 12};
        QCOMPARE(RunChild(next).outcome, QStringLiteral("stored"));
        QCOMPARE(ReadFile(File3), EntryBytes(With(now, next)));
        QCOMPARE(Entries(), QStringList{File3});
    }

    // The new table reaches the disk before it takes the old one's name, and the name's change
    // before the merge reports it stored: written, the file synced, renamed, the folder synced.
    void aMergeSyncsBeforeAndAfterTheRename_data()
    {
        QTest::addColumn<Rows>("before");
        QTest::newRow("nine stored") << Nine();
        QTest::newRow("no file") << Rows();
    }

    void aMergeSyncsBeforeAndAfterTheRename()
    {
        QFETCH(Rows, before);
        TempDirectory dir;
        if (!before.isEmpty())
            WriteFile(File3, EntryBytes(before));
        const QString folder = QDir::current().canonicalPath();
        const QString temporary = folder + QLatin1Char('/') + Temporary;

        const Merge merge = RunChild(Added, {QStringLiteral("VEKSO_FAULT_TRACE=1")});
        QCOMPARE(merge.outcome, QStringLiteral("stored"));

        // The trace's steps on the new file and its folder, a run of writes counted once.
        QStringList steps;
        for (const QString& line : merge.trace.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            const QStringList words = line.split(QLatin1Char(' '));
            QString step;
            if (words.value(1) == QLatin1String("write") && words.last() == temporary)
                step = QStringLiteral("write");
            else if (words.value(1) == QLatin1String("fsync") && words.value(2) == temporary)
                step = QStringLiteral("sync the file");
            else if (words.value(1) == QLatin1String("fsync") && words.value(2) == folder)
                step = QStringLiteral("sync the folder");
            else if (words.value(1) == QLatin1String("rename") && words.value(2).endsWith(Temporary)
                     && words.value(3).endsWith(QLatin1Char('/') + File3))
                step = QStringLiteral("rename");
            if (!step.isEmpty() && (steps.isEmpty() || steps.last() != step))
                steps.append(step);
        }
        QCOMPARE(steps, (QStringList{QStringLiteral("write"), QStringLiteral("sync the file"),
                                     QStringLiteral("rename"), QStringLiteral("sync the folder")}));
        QCOMPARE(ReadFile(File3), EntryBytes(With(before, Added)));
    }

    // A second copy of the game stores its result while the first is replacing the file: it
    // waits, then merges into the table the first one left, so neither result is lost.
    void aSecondCopyWaitsWhileTheFirstReplaces()
    {
        TempDirectory dir;
        WriteFile(File3, EntryBytes(Nine()));
        const std::pair<QString, int> second{QStringLiteral("Яна"), 12};

        const auto first = StartMerge(Added, {QStringLiteral("VEKSO_FAULT_PAUSE_RENAME=1")});
        QVERIFY(first->waitForReadyRead(30000));
        QCOMPARE(first->read(1), QByteArray("p"));
        const auto waiting = StartMerge(second, {QStringLiteral("VEKSO_FAULT_SAY_WAIT=1")});
        QVERIFY(waiting->waitForReadyRead(30000));
        QCOMPARE(waiting->read(1), QByteArray("w"));
        // Meanwhile a reader gets the old table whole, the new file beside it never read.
        QVERIFY(ReadEntries(File3, 10) == ToEntries(Nine()));
        QVERIFY(Entries().contains(Temporary));

        first->write("g");
        QCOMPARE(Finish(*first).outcome, QStringLiteral("stored"));
        QCOMPARE(Finish(*waiting).outcome, QStringLiteral("stored"));
        QCOMPARE(ReadFile(File3), EntryBytes(With(With(Nine(), Added), second)));
        QCOMPARE(Entries(), QStringList{File3});
    }
};

int main(int argc, char** argv)
{
    if (argc == 4 && std::strcmp(argv[1], "merge") == 0)
        return RunMerge(argv);
    QCoreApplication application(argc, argv);
    MergeFaultsTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "MergeFaultsTest.moc"

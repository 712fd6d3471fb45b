// Copies of the game finishing at the same moment, sharing one data directory: each merge runs in
// a process of its own, and no result that belongs in the table may be lost.
#include "RecordsFixtures.h"
#include "platform/FileStream.h"
#include "records/RecordsFile.h"
#include "records/RecordsTexts.h"
#include "support/TempDirectory.h"

#include <QTest>
#include <algorithm>
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int Rounds = 100;
constexpr int Mergers = 2;
// Ten results a round in all: every one of them belongs in the table, so any lost update shows.
constexpr int ResultsEach = 5;
const QString File4 = QStringLiteral("rekord4.res");

// Result k of merger m: distinct times, the mergers' results interleaved in the table.
std::pair<QString, int> Result(int merger, int k)
{
    return {QStringLiteral("m%1-%2").arg(merger).arg(k), 10 + k * Mergers + merger};
}

Rows AllResultsInOrder()
{
    Rows rows;
    for (int m = 0; m < Mergers; ++m)
        for (int k = 0; k < ResultsEach; ++k)
            rows.append(Result(m, k));
    std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    return rows;
}

// Runs body in a child process once a byte arrives on the start pipe; the child's exit status is
// body's result.
pid_t Spawn(int startPipe, const std::function<bool()>& body)
{
    const pid_t pid = fork();
    if (pid == 0) {
        char go = 0;
        const bool started = read(startPipe, &go, 1) == 1;
        _exit(started && body() ? 0 : 1);
    }
    return pid;
}

bool ExitedCleanly(pid_t pid)
{
    int status = 0;
    return waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// What a reader may see while merges run: no file yet, or a whole table in order, of known
// entries only.
bool ReadsWholeTables(const Rows& known)
{
    for (;;) {
        if (!FileExists(File4))
            continue;
        const std::vector<ResultEntry> entries = ReadEntries(File4, 10);
        for (size_t i = 0; i < entries.size(); ++i) {
            if (i > 0 && entries[i].Seconds < entries[i - 1].Seconds)
                return false;
            if (!known.contains(std::pair(ResultNameText(entries[i].Name), int(entries[i].Seconds))))
                return false;
        }
        ResultQualifies(4, 1);
    }
}

} // namespace

class MergeRaceTest : public QObject {
    Q_OBJECT

private slots:
    void simultaneousMergesKeepEveryResult_data()
    {
        QTest::addColumn<Rows>("before");
        QTest::addColumn<QByteArray>("tail");
        QTest::newRow("no file: the copies race to create it") << Rows() << QByteArray();
        // Ten slower results to push out, and bytes after the tenth entry that must stay.
        const Rows slower = Numbered({1000, 1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 1009});
        QTest::newRow("a foreign file of twelve entries and a torn tail")
            << slower << EntryBytes(Numbered({1, 2})) + "xy";
    }

    void simultaneousMergesKeepEveryResult()
    {
        QFETCH(Rows, before);
        QFETCH(QByteArray, tail);
        const Rows expected = AllResultsInOrder();
        TempDirectory dir;
        int merged = 0;
        for (int round = 0; round < Rounds; ++round) {
            QFile::remove(File4);
            if (!before.isEmpty())
                WriteFile(File4, EntryBytes(before) + tail);
            int start[2];
            QVERIFY(pipe(start) == 0);
            std::vector<pid_t> mergers;
            for (int m = 0; m < Mergers; ++m)
                mergers.push_back(Spawn(start[0], [m] {
                    try {
                        for (int k = ResultsEach - 1; k >= 0; --k) {
                            const auto [name, seconds] = Result(m, k);
                            MergeResult(4, name, seconds);
                        }
                        return true;
                    } catch (...) {
                        return false;
                    }
                }));
            const pid_t reader = Spawn(start[0], [known = expected + before] {
                try {
                    return ReadsWholeTables(known);
                } catch (...) {
                    return false;
                }
            });
            // Everyone starts at once.
            QCOMPARE(write(start[1], QByteArray(Mergers + 1, 'g').constData(), Mergers + 1), ssize_t(Mergers + 1));
            close(start[0]);
            close(start[1]);
            for (const pid_t pid : mergers)
                QVERIFY(ExitedCleanly(pid));
            merged += Mergers * ResultsEach;
            // The reader runs until stopped; a status of its own means it saw a torn table.
            kill(reader, SIGKILL);
            int status = 0;
            QCOMPARE(waitpid(reader, &status, 0), reader);
            QVERIFY2(WIFSIGNALED(status), "a reader saw a table no merge wrote");

            const QByteArray file = ReadFile(File4);
            QCOMPARE(file.size(), 10 * EntrySize + tail.size());
            QCOMPARE(file.left(10 * EntrySize), EntryBytes(expected));
            QCOMPARE(file.mid(10 * EntrySize), tail);
        }
        qInfo("%d rounds, %d results merged by %d processes at once, %d files checked", Rounds, merged, Mergers,
              Rounds);
    }
};

QTEST_APPLESS_MAIN(MergeRaceTest)
#include "MergeRaceTest.moc"

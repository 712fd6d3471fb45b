// Copies of the game finishing at the same moment, sharing one data directory: the merges run in
// processes of their own, and no result that belongs in the table may be lost.
#include "RecordsFixtures.h"
#include "platform/files/FileStream.h"
#include "records/RecordsFile.h"
#include "records/RecordsTexts.h"
#include "support/TempDirectory.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTest>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>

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

bool MergesItsResults(int merger)
{
    try {
        for (int k = ResultsEach - 1; k >= 0; --k) {
            const auto [name, seconds] = Result(merger, k);
            MergeResult(4, name, seconds);
        }
        return true;
    } catch (...) {
        return false;
    }
}

// What a reader may see while merges run: no file yet, or a whole table in order, of known
// entries only. Reads until reading is cleared.
bool ReadsWholeTables(const Rows& known, const std::atomic<bool>& reading)
{
    try {
        while (reading) {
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
        return true;
    } catch (...) {
        return false;
    }
}

void Answer(bool good)
{
    std::fputc(good ? 'y' : 'n', stdout);
    std::fflush(stdout);
}

// The test program started again as one of the racing processes, for a whole run of rounds (a
// process start under Wine costs most of a second): "merger <m>" merges its results on each "g"
// on its input; "reader" with the times of the table each round starts from reads from "g" to
// "s". Each answers "y" for a round that went right, "n" otherwise, and ends when its input does.
int RunRole(int argc, char** argv)
{
    if (std::strcmp(argv[1], "merger") == 0) {
        const int merger = std::atoi(argv[2]);
        while (std::fgetc(stdin) == 'g')
            Answer(MergesItsResults(merger));
        return 0;
    }
    QList<int> before;
    for (int i = 2; i < argc; ++i)
        before.append(std::atoi(argv[i]));
    const Rows known = AllResultsInOrder() + Numbered(before);
    while (std::fgetc(stdin) == 'g') {
        std::atomic<bool> reading = true;
        bool whole = false;
        std::thread reader([&] { whole = ReadsWholeTables(known, reading); });
        const bool stopped = std::fgetc(stdin) == 's';
        reading = false;
        reader.join();
        Answer(stopped && whole);
    }
    return 0;
}

std::unique_ptr<QProcess> StartRole(const QStringList& arguments)
{
    auto process = std::make_unique<QProcess>();
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process->start(QCoreApplication::applicationFilePath(), arguments);
    return process;
}

void Say(QProcess& process, char command)
{
    QCOMPARE(process.write(&command, 1), qint64(1));
    QVERIFY(process.waitForBytesWritten(-1));
}

// The role's answer to the round: true for "y".
bool AnswersYes(QProcess& process)
{
    char answer = 0;
    while (process.bytesAvailable() == 0)
        if (!process.waitForReadyRead(-1))
            return false;
    return process.getChar(&answer) && answer == 'y';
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
        std::vector<std::unique_ptr<QProcess>> mergers;
        for (int m = 0; m < Mergers; ++m)
            mergers.push_back(StartRole({QStringLiteral("merger"), QString::number(m)}));
        QStringList readerArguments{QStringLiteral("reader")};
        for (const auto& row : before)
            readerArguments.append(QString::number(row.second));
        const auto reader = StartRole(readerArguments);
        for (const auto& process : mergers)
            QVERIFY(process->waitForStarted());
        QVERIFY(reader->waitForStarted());

        int merged = 0;
        for (int round = 0; round < Rounds; ++round) {
            QFile::remove(File4);
            if (!before.isEmpty())
                WriteFile(File4, EntryBytes(before) + tail);
            // Everyone starts at once.
            Say(*reader, 'g');
            for (const auto& process : mergers)
                Say(*process, 'g');
            for (const auto& process : mergers)
                QVERIFY2(AnswersYes(*process), "a merge failed");
            merged += Mergers * ResultsEach;
            Say(*reader, 's');
            QVERIFY2(AnswersYes(*reader), "a reader saw a table no merge wrote");

            const QByteArray file = ReadFile(File4);
            QCOMPARE(file.size(), 10 * EntrySize + tail.size());
            QCOMPARE(file.left(10 * EntrySize), EntryBytes(expected));
            QCOMPARE(file.mid(10 * EntrySize), tail);
        }
        for (const auto& process : mergers) {
            process->closeWriteChannel();
            QVERIFY(process->waitForFinished(-1));
        }
        reader->closeWriteChannel();
        QVERIFY(reader->waitForFinished(-1));
        qInfo("%d rounds, %d results merged by %d processes at once, %d files checked", Rounds, merged, Mergers,
              Rounds);
    }
};

int main(int argc, char** argv)
{
    if (argc >= 2 && (std::strcmp(argv[1], "merger") == 0 || std::strcmp(argv[1], "reader") == 0))
        return RunRole(argc, argv);
    QCoreApplication application(argc, argv);
    MergeRaceTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "MergeRaceTest.moc"

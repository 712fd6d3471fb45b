// A writer of the settings file killed at any moment: the file always holds one whole record.
#include "SettingsWriteFixtures.h"
#include "support/TempDirectory.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <random>
#include <thread>

#ifdef Q_OS_WIN
#include <QProcess>
#include <cstdio>
#include <cstring>
#else
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace {

[[noreturn]] void WriteForever()
{
    for (;;) {
        WriteSettingsFile(NewSettings);
        WriteSettingsFile(OtherSettings);
    }
}

#ifdef Q_OS_WIN
// Windows has no fork: the writer is the test program started again, and says "r" once it runs,
// so that the kill lands in the writing and not in the start.
class Writer {
public:
    Writer()
    {
        process_.start(QCoreApplication::applicationFilePath(), {QStringLiteral("writer")});
        process_.waitForReadyRead(-1);
    }
    bool Kill()
    {
        process_.kill();
        return process_.waitForFinished(-1);
    }

private:
    QProcess process_;
};

[[noreturn]] void RunWriter()
{
    std::fputc('r', stdout);
    std::fflush(stdout);
    WriteForever();
}
#else
class Writer {
public:
    Writer() : pid_(fork())
    {
        if (pid_ == 0)
            WriteForever();
    }
    bool Kill()
    {
        kill(pid_, SIGKILL);
        return waitpid(pid_, nullptr, 0) == pid_;
    }

private:
    pid_t pid_;
};
#endif

// Microseconds one write of the settings file takes here, on average over a few.
qint64 MicrosecondsPerWrite()
{
    constexpr int Writes = 10;
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < Writes; ++i)
        WriteSettingsFile(NewSettings);
    return timer.nsecsElapsed() / 1000 / Writes;
}

} // namespace

class SettingsKillTest : public QObject {
    Q_OBJECT

private slots:
    // Killed at random moments while it rewrites the file again and again: after every kill the
    // file holds the old record or one of those written.
    void aKillNeverLeavesAShortFile()
    {
        constexpr int Runs = 300;
        const QDeadlineTimer bound(std::chrono::seconds(20));
        TempDirectory dir;
        std::mt19937 random(std::random_device{}());
        // The kills land anywhere in the writer's first few writes, however fast this system
        // writes files (Wine's file calls are far slower than Linux's).
        std::uniform_int_distribution<qint64> killAfterUs(0, std::max<qint64>(4000, 4 * MicrosecondsPerWrite()));
        int runs = 0;
        int ranOver = 0;
        int leftovers = 0;
        for (; runs < Runs && !bound.hasExpired(); ++runs) {
            WriteAll(SettingsName, EncodeSettings(OldSettings));
            Writer writer;
            std::this_thread::sleep_for(std::chrono::microseconds(killAfterUs(random)));
            QVERIFY(writer.Kill());

            const QByteArray bytes = ReadAll(SettingsName);
            QCOMPARE(bytes.size(), SettingsRecordSize);
            QVERIFY(bytes == EncodeSettings(OldSettings) || bytes == EncodeSettings(NewSettings) ||
                    bytes == EncodeSettings(OtherSettings));
            if (bytes != EncodeSettings(OldSettings))
                ++ranOver;
            // A kill between naming the new file and renaming it leaves it beside the old one.
            for (const QString& name : Leftovers(dir.Path())) {
                ++leftovers;
                QVERIFY(QFile::remove(dir.FilePath(name)));
            }
        }
        qInfo("%d kills, %d of them after the writer had replaced the file, %d stray new files left", runs,
              ranOver, leftovers);
        QVERIFY(ranOver > 0);
    }
};

int main(int argc, char** argv)
{
#ifdef Q_OS_WIN
    if (argc == 2 && std::strcmp(argv[1], "writer") == 0)
        RunWriter();
#endif
    QCoreApplication application(argc, argv);
    SettingsKillTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "SettingsKillTest.moc"

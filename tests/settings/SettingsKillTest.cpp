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

// After the first write, which the writer reports, it rewrites the file until it is killed.
[[noreturn]] void WriteForever()
{
    for (;;) {
        WriteSettingsFile(OtherSettings);
        WriteSettingsFile(NewSettings);
    }
}

#ifdef Q_OS_WIN
// Windows has no fork: the writer is the test program started again, and says "w" once it has
// replaced the file a first time.
class Writer {
public:
    Writer()
    {
        process_.start(QCoreApplication::applicationFilePath(), {QStringLiteral("writer")});
        started_ = process_.waitForReadyRead(-1);
    }
    bool Started() const { return started_; }
    bool Kill()
    {
        process_.kill();
        return process_.waitForFinished(-1);
    }

private:
    QProcess process_;
    bool started_ = false;
};

[[noreturn]] void RunWriter()
{
    WriteSettingsFile(NewSettings);
    std::fputc('w', stdout);
    std::fflush(stdout);
    WriteForever();
}
#else
// The writer is a forked child that says "w" through a pipe once it has replaced the file a first
// time: on a loaded machine a child may not run at all within the few milliseconds before a kill.
class Writer {
public:
    Writer()
    {
        int pipeEnds[2];
        if (pipe(pipeEnds) != 0)
            return;
        pid_ = fork();
        if (pid_ == 0) {
            WriteSettingsFile(NewSettings);
            if (write(pipeEnds[1], "w", 1) != 1)
                _exit(1);
            WriteForever();
        }
        close(pipeEnds[1]);
        char mark = 0;
        started_ = pid_ > 0 && read(pipeEnds[0], &mark, 1) == 1;
        close(pipeEnds[0]);
    }
    bool Started() const { return started_; }
    bool Kill()
    {
        kill(pid_, SIGKILL);
        return waitpid(pid_, nullptr, 0) == pid_;
    }

private:
    pid_t pid_ = -1;
    bool started_ = false;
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
    // file holds one whole record, one of those written.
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
        int leftovers = 0;
        for (; runs < Runs && !bound.hasExpired(); ++runs) {
            WriteAll(SettingsName, EncodeSettings(OldSettings));
            Writer writer;
            QVERIFY2(writer.Started(), "the writer never replaced the file");
            std::this_thread::sleep_for(std::chrono::microseconds(killAfterUs(random)));
            QVERIFY(writer.Kill());

            const QByteArray bytes = ReadAll(SettingsName);
            QCOMPARE(bytes.size(), SettingsRecordSize);
            QVERIFY(bytes == EncodeSettings(NewSettings) || bytes == EncodeSettings(OtherSettings));
            // A kill between naming the new file and renaming it leaves it beside the old one.
            for (const QString& name : Leftovers(dir.Path())) {
                ++leftovers;
                QVERIFY(QFile::remove(dir.FilePath(name)));
            }
        }
        qInfo("%d kills, %d stray new files left", runs, leftovers);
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

// A writer of the settings file killed at any moment: the file always holds one whole record.
#include "SettingsWriteFixtures.h"
#include "support/TempDirectory.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <random>
#include <thread>

namespace {

// The test program started again as a writer that rewrites the file until it is killed; it says
// "r" once it runs, so the kill lands in the writing and not in the start.
int RunWriter()
{
    std::fputc('r', stdout);
    std::fflush(stdout);
    for (;;) {
        WriteSettingsFile(NewSettings);
        WriteSettingsFile(OtherSettings);
    }
}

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
            QProcess writer;
            writer.start(QCoreApplication::applicationFilePath(), {QStringLiteral("writer")});
            QVERIFY(writer.waitForReadyRead(-1));
            std::this_thread::sleep_for(std::chrono::microseconds(killAfterUs(random)));
            writer.kill();
            QVERIFY(writer.waitForFinished(-1));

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
    if (argc == 2 && std::strcmp(argv[1], "writer") == 0)
        return RunWriter();
    QCoreApplication application(argc, argv);
    SettingsKillTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "SettingsKillTest.moc"

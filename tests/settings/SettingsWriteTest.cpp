// Writing the settings file at close: the old file survives every write that does not complete.
#include "settings/SettingsFile.h"
#include "support/TempDirectory.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTest>
#include <chrono>
#include <csignal>
#include <random>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

const QString Name = QString::fromLatin1(SettingsFileName);
constexpr SettingsRecord Old{5, 0x112233, 0x445566, 0x778899, 0x00AABB};
constexpr SettingsRecord New{9, 0x0000FF, 0x00FF00, 0xFF0000, int32_t(0x8000000F)};
constexpr SettingsRecord Other{3, 0, 0, 0, 0};

QByteArray ReadAll(const QString& name)
{
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteAll(const QString& name, const QByteArray& bytes)
{
    QFile file(name);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Everything in the directory but the settings file: what an interrupted write left behind.
QStringList Leftovers(const QString& path)
{
    QStringList names = QDir(path).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    names.removeAll(Name);
    return names;
}

// Takes write access to a file or directory away for this process until destroyed. Root ignores
// permission bits: for root the entry is made immutable instead (and mutable again at the end).
class WriteProtected {
public:
    explicit WriteProtected(const QString& path) : path_(path)
    {
        QFile::setPermissions(path_, QFileInfo(path_).isDir() ? QFileDevice::ReadOwner | QFileDevice::ExeOwner
                                                               : QFileDevice::ReadOwner);
        immutable_ = geteuid() == 0 && QProcess::execute("chattr", {"+i", path_}) == 0;
    }
    ~WriteProtected()
    {
        if (immutable_)
            QProcess::execute("chattr", {"-i", path_});
        QFile::setPermissions(path_, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    bool Works() const { return immutable_ || geteuid() != 0; }

private:
    QString path_;
    bool immutable_ = false;
};

// Runs body in a child process and waits for it; true when it ended normally with status 0.
template <class Body>
bool InChild(Body body)
{
    const pid_t pid = fork();
    if (pid == 0) {
        body();
        _exit(0);
    }
    int status = 0;
    return waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace

class SettingsWriteTest : public QObject {
    Q_OBJECT

private slots:
    // Where the name leads decides what is replaced; nothing but a regular file ever is.
    void whatTheNameLeadsTo_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<bool>("replaced");
        QTest::newRow("a file of 20 bytes") << "file" << true;
        QTest::newRow("a longer file: exactly 20 bytes after") << "longer" << true;
        QTest::newRow("a link to a file elsewhere: the link stays") << "link" << true;
        QTest::newRow("a link to a pipe: left alone, no wait for a reader") << "pipe" << false;
        QTest::newRow("a read-only file") << "read-only file" << false;
        QTest::newRow("a read-only directory: not written in place") << "read-only directory" << false;
    }

    void whatTheNameLeadsTo()
    {
        QFETCH(QString, setup);
        QFETCH(bool, replaced);
        TempDirectory dir;
        const QString elsewhere = dir.FilePath("elsewhere");
        QVERIFY(QDir().mkdir(elsewhere));
        const QByteArray before = EncodeSettings(Old) + (setup == "longer" ? "trailing bytes" : "");
        // The name the bytes are looked for under, behind any link.
        QString target = Name;
        if (setup == "link") {
            target = elsewhere + "/real.cfg";
            QVERIFY(QFile::link(target, Name));
        } else if (setup == "pipe") {
            target = elsewhere + "/pipe";
            QCOMPARE(mkfifo(QFile::encodeName(target).constData(), 0600), 0);
            QVERIFY(QFile::link(target, Name));
        }
        if (setup != "pipe")
            WriteAll(target, before);
        std::optional<WriteProtected> protectedEntry;
        if (setup.startsWith("read-only")) {
            protectedEntry.emplace(setup == "read-only file" ? Name : dir.Path());
            if (!protectedEntry->Works())
                QSKIP("cannot take write access away here");
        }

        WriteSettingsFile(New);

        if (setup == "pipe") {
            QVERIFY(QFileInfo(Name).isSymLink() && !QFileInfo(target).isFile());
            return;
        }
        QCOMPARE(ReadAll(target), replaced ? EncodeSettings(New) : before);
        if (setup == "link")
            QCOMPARE(QFileInfo(Name).symLinkTarget(), target);
        protectedEntry.reset();
        QCOMPARE(Leftovers(dir.Path()), QStringList{"elsewhere"});
        QCOMPARE(Leftovers(elsewhere), setup == "link" ? QStringList{"real.cfg"} : QStringList());
    }

    // A disk that fills in the middle of the write: the file size limit of a child process stops
    // its write at that many bytes, as a full disk would.
    void aWriteCutShortKeepsTheOldFile_data()
    {
        QTest::addColumn<int>("bytesAllowed");
        QTest::newRow("nothing") << 0;
        QTest::newRow("half") << 10;
        QTest::newRow("one byte short") << 19;
        QTest::newRow("all 20: the write completes") << 20;
    }

    void aWriteCutShortKeepsTheOldFile()
    {
        QFETCH(int, bytesAllowed);
        TempDirectory dir;
        WriteAll(Name, EncodeSettings(Old));

        QVERIFY(InChild([bytesAllowed] {
            signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{rlim_t(bytesAllowed), rlim_t(bytesAllowed)};
            setrlimit(RLIMIT_FSIZE, &limit);
            WriteSettingsFile(New);
        }));

        QCOMPARE(ReadAll(Name), EncodeSettings(bytesAllowed >= SettingsRecordSize ? New : Old));
        QCOMPARE(Leftovers(dir.Path()), QStringList());
    }

    // A writer killed at random moments while it rewrites the file again and again: after every
    // kill the file holds one whole record, one of those written. The clock starts
    // once the writer has replaced the file a first time: on a loaded machine a child may not run
    // at all within the few milliseconds before its kill.
    void aKillNeverLeavesAShortFile()
    {
        constexpr int Runs = 300;
        const QDeadlineTimer bound(std::chrono::seconds(20));
        TempDirectory dir;
        std::mt19937 random(std::random_device{}());
        std::uniform_int_distribution<int> killAfterUs(0, 4000);
        int runs = 0;
        int leftovers = 0;
        for (; runs < Runs && !bound.hasExpired(); ++runs) {
            WriteAll(Name, EncodeSettings(Old));
            int started[2];
            QCOMPARE(pipe(started), 0);
            const pid_t writer = fork();
            if (writer == 0) {
                WriteSettingsFile(New);
                if (write(started[1], "w", 1) != 1)
                    _exit(1);
                for (;;) {
                    WriteSettingsFile(Other);
                    WriteSettingsFile(New);
                }
            }
            close(started[1]);
            char mark = 0;
            const bool writing = read(started[0], &mark, 1) == 1;
            close(started[0]);
            if (writing)
                std::this_thread::sleep_for(std::chrono::microseconds(killAfterUs(random)));
            kill(writer, SIGKILL);
            QCOMPARE(waitpid(writer, nullptr, 0), writer);
            QVERIFY2(writing, "the writer never replaced the file");

            const QByteArray bytes = ReadAll(Name);
            QCOMPARE(bytes.size(), SettingsRecordSize);
            QVERIFY(bytes == EncodeSettings(New) || bytes == EncodeSettings(Other));
            // A kill between naming the new file and renaming it leaves it beside the old one.
            for (const QString& name : Leftovers(dir.Path())) {
                ++leftovers;
                QVERIFY(QFile::remove(dir.FilePath(name)));
            }
        }
        qInfo("%d kills, %d stray new files left", runs, leftovers);
    }
};

QTEST_APPLESS_MAIN(SettingsWriteTest)
#include "SettingsWriteTest.moc"

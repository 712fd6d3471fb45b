// Writing the settings file at close: the old file survives every write that does not complete.
#include "SettingsWriteFixtures.h"
#include "support/SpecialFiles.h"
#include "support/TempDirectory.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTest>
#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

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
        const QByteArray before = EncodeSettings(OldSettings) + (setup == "longer" ? "trailing bytes" : "");
        // The name the bytes are looked for under, behind any link.
        QString target = SettingsName;
        if (setup == "link") {
            target = elsewhere + "/real.cfg";
            QVERIFY(QFile::link(target, SettingsName));
        }
        const SpecialFile pipe(setup == "pipe" ? Occupant::Pipe : Occupant::None, elsewhere + "/pipe");
        if (setup == "pipe") {
            target = elsewhere + "/pipe";
            QVERIFY(pipe.Unavailable() == nullptr);
            QVERIFY(QFile::link(target, SettingsName));
        }
        if (setup != "pipe")
            WriteAll(target, before);
        std::optional<WriteProtected> protectedEntry;
        if (setup.startsWith("read-only")) {
            protectedEntry.emplace(setup == "read-only file" ? SettingsName : dir.Path());
            if (!protectedEntry->Works())
                QSKIP("cannot take write access away here");
        }

        WriteSettingsFile(NewSettings);

        if (setup == "pipe") {
            QVERIFY(QFileInfo(SettingsName).isSymLink() && pipe.Intact());
            return;
        }
        QCOMPARE(ReadAll(target), replaced ? EncodeSettings(NewSettings) : before);
        if (setup == "link")
            QCOMPARE(QFileInfo(SettingsName).symLinkTarget(), target);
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
        WriteAll(SettingsName, EncodeSettings(OldSettings));

        QVERIFY(InChild([bytesAllowed] {
            signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{rlim_t(bytesAllowed), rlim_t(bytesAllowed)};
            setrlimit(RLIMIT_FSIZE, &limit);
            WriteSettingsFile(NewSettings);
        }));

        QCOMPARE(ReadAll(SettingsName), EncodeSettings(bytesAllowed >= SettingsRecordSize ? NewSettings : OldSettings));
        QCOMPARE(Leftovers(dir.Path()), QStringList());
    }
};

QTEST_APPLESS_MAIN(SettingsWriteTest)
#include "SettingsWriteTest.moc"

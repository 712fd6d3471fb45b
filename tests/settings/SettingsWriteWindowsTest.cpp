// Writing the settings file on Windows: whatever keeps Windows from replacing it leaves the old
// 20 bytes.
#include "SettingsWriteFixtures.h"
#include "support/TempDirectory.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <optional>
#include <windows.h>

namespace {

// Another program holding the file open the way most do, sharing reads and writes but not
// deletion (an editor, a virus scanner): Windows then refuses to rename anything over it.
class HeldOpen {
public:
    explicit HeldOpen(const QString& name)
        : handle_(CreateFileW(QDir::toNativeSeparators(QDir(name).absolutePath()).toStdWString().c_str(),
                              GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr))
    {
    }
    ~HeldOpen()
    {
        if (handle_ != INVALID_HANDLE_VALUE)
            CloseHandle(handle_);
    }
    bool Works() const { return handle_ != INVALID_HANDLE_VALUE; }

private:
    HANDLE handle_;
};

} // namespace

class SettingsWriteWindowsTest : public QObject {
    Q_OBJECT

private slots:
    void aRefusedReplaceKeepsTheOldFile_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::newRow("a read-only file") << "read-only";
        QTest::newRow("a file another program holds open") << "held open";
    }

    void aRefusedReplaceKeepsTheOldFile()
    {
        QFETCH(QString, setup);
        TempDirectory dir;
        WriteAll(SettingsName, EncodeSettings(OldSettings));
        std::optional<HeldOpen> holder;
        if (setup == "read-only") {
            QVERIFY(QFile::setPermissions(SettingsName, QFileDevice::ReadOwner));
        } else {
            holder.emplace(SettingsName);
            QVERIFY(holder->Works());
        }

        WriteSettingsFile(NewSettings);

        QCOMPARE(ReadAll(SettingsName), EncodeSettings(OldSettings));
        QCOMPARE(Leftovers(dir.Path()), QStringList());
        // Once nothing stands in the way, the same write goes through.
        holder.reset();
        QVERIFY(QFile::setPermissions(SettingsName, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        WriteSettingsFile(NewSettings);
        QCOMPARE(ReadAll(SettingsName), EncodeSettings(NewSettings));
    }
};

QTEST_APPLESS_MAIN(SettingsWriteWindowsTest)
#include "SettingsWriteWindowsTest.moc"

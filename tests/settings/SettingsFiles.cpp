// Reading and writing the settings file for tests.
#include "SettingsFiles.h"

#include <QFile>
#include <QTest>

QByteArray ReadSettingsBytes()
{
    QFile file(SettingsFile);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteSettingsBytes(const QByteArray& bytes)
{
    QFile file(SettingsFile);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

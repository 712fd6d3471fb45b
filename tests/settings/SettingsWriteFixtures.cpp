// SettingsWriteFixtures: whole-file reads and writes, and the directory's other entries.
#include "SettingsWriteFixtures.h"

#include <QDir>
#include <QFile>
#include <QTest>

// Whole-file helpers for the settings-write tests; a missing file reads the same as an empty one.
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

QStringList Leftovers(const QString& path)
{
    // System adds entries such as pipes and broken links, which AllEntries alone leaves out.
    QStringList names = QDir(path).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    names.removeAll(SettingsName);
    return names;
}

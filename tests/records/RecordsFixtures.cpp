// RecordsFixtures: files written and read whole, entries built from short tables.
#include "RecordsFixtures.h"

#include <QFile>
#include <QTest>

// Turns short tables of names and seconds into entries and file bytes, and writes and reads whole
// files for the tests.
std::vector<ResultEntry> ToEntries(const Rows& rows)
{
    std::vector<ResultEntry> entries;
    for (const auto& [name, seconds] : rows)
        entries.push_back({MakeResultName(name), seconds});
    return entries;
}

Rows Numbered(const QList<int>& seconds)
{
    Rows rows;
    // Names count from the rows already added, so each call starts again at p1.
    for (const int s : seconds)
        rows.append({QStringLiteral("p%1").arg(rows.size() + 1), s});
    return rows;
}

QByteArray EntryBytes(const Rows& rows)
{
    return EncodeEntries(ToEntries(rows));
}

void WriteFile(const QString& name, const QByteArray& bytes)
{
    QFile file(name);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray ReadFile(const QString& name)
{
    QFile file(name);
    // A file that cannot be opened reads as empty, just like an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

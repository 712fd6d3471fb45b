// Records files and windows as the records tests set them up and look at them.
#pragma once

#include "records/ResultEntry.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <utility>
#include <vector>

// Name and seconds of each entry, in file order.
using Rows = QList<std::pair<QString, int>>;

std::vector<ResultEntry> ToEntries(const Rows& rows);
// Entries named "p1", "p2", ... with the given times.
Rows Numbered(const QList<int>& seconds);
QByteArray EntryBytes(const Rows& rows);

void WriteFile(const QString& name, const QByteArray& bytes);
QByteArray ReadFile(const QString& name);

// Records files and windows as the records tests set them up and look at them.
#pragma once

#include "records/ResultEntry.h"

#include <QApplication>
#include <QByteArray>
#include <QList>
#include <QString>
#include <QWidget>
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

// True when permissions do not stop this process from reading (it runs as root).
bool PermissionsIgnored();

// The visible top-level windows of one class.
template <class Form>
QList<Form*> VisibleForms()
{
    QList<Form*> forms;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* form = dynamic_cast<Form*>(widget); form && form->isVisible())
            forms.append(form);
    }
    return forms;
}

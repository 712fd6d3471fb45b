// Where the data files outlast the program: the file system itself on a desktop; in a browser,
// the site's storage, which the program's in-memory folder mirrors.
#pragma once

#include <QString>

// Called once a data file's new bytes are written: true once the storage keeps them. False when
// the storage refused them (full, or gone); the file then holds what the storage held before the
// write. A desktop's file system is that storage itself: always true there.
bool KeepWrittenFile(const QString& fileName);

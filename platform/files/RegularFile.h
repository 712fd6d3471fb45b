// The one test of what the game may read or replace by name: a regular file, links followed.
#pragma once

#include <QFile>
#include <QString>

// A named pipe, a socket or a device where a data file belongs can make a reader or a writer wait
// for good, and a directory is no file at all: the game treats each as a file it cannot open.
// A link is followed: records linked into another folder keep working.

// True when the name leads to an entry that is not a regular file; false for a regular file and
// for no entry at all.
bool IsNonRegularEntry(const QString& fileName);

// Opens the existing file at file.fileName() in the mode (ReadOnly or ReadWrite, with ExistingOnly
// and Unbuffered as QFile takes them; nothing is created) and true only when what was opened is a
// regular file. Never waits for whatever stands at the name, even when a pipe is put in a regular
// file's place in the middle of the call; on Windows it retries for a moment while a replacement
// holds the file. The file is left closed when false.
bool OpenRegularFile(QFile& file, QIODevice::OpenMode mode);

// The real file behind a name: links followed to the file they lead to, which need not exist.
QString RealFilePath(const QString& fileName);

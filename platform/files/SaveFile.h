// Replacing a small file's whole content at once, so that no crash, power cut or full disk leaves it half written.
#pragma once

#include "platform/files/ReplaceLock.h"

#include <QByteArray>
#include <QString>

enum class ReplaceOutcome {
    Replaced,     // the name holds the new bytes, and they are on the disk
    NoNewFile,    // no new file could be made beside the old one (a read-only folder)
    NotReplaced,  // a write, flush or rename failed (a full disk), or the name is no writable regular file
    NotKept,      // replaced, but the storage the files outlast the program in (Storage.h) refused
                  // the new bytes; the file is back as that storage holds it
};

// Writes the content in full to a new file beside the real file (in the folder of a link's
// target: the link stays a link), named as the real file with ".tmp" added; flushes it to the
// disk, renames it over the real file in one step and syncs the folder, so that the rename itself
// survives a power cut. Whenever the process or the system stops, the name holds all the old bytes
// or all the new ones, and a file that does not exist yet appears only with all its bytes. Only a
// regular file that may be written, or none, is replaced; a device or a pipe of that name is left
// alone. Unless Replaced, the old file is exactly as it was and no new file is left behind; one
// that a crash left is never read and goes with the next replacement of that file. The caller
// holds the lock of the file's folder.
ReplaceOutcome ReplaceFileContent(const ReplaceLock& folderLock, const QString& fileName, const QByteArray& content);

// The same under a lock of its own; false unless replaced.
bool ReplaceFileContent(const QString& fileName, const QByteArray& content);

// Whole-file replacement: Qt writes the new file beside the old one; the game adds the sync Qt leaves out.
#include "platform/SaveFile.h"

#include "platform/RegularFile.h"
#include "platform/Storage.h"

#include <QSaveFile>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <unistd.h>
#endif

namespace {

// Qt renames without syncing: the new bytes reach the disk first, so that a power cut after the
// rename cannot leave an empty file under the name.
bool SyncToDisk(QSaveFile& file)
{
#ifdef Q_OS_WIN
    return _commit(file.handle()) == 0;
#else
    return fsync(file.handle()) == 0;
#endif
}

} // namespace

bool ReplaceFileContent(const QString& fileName, const QByteArray& content)
{
    // Links are looked through, as QSaveFile does: renaming a file over a device would replace
    // the device itself.
    if (IsNonRegularEntry(fileName))
        return false;
    QSaveFile file(fileName);
    // Where no new file can be made beside the old one (a read-only directory), nothing is
    // written: writing in place is the very write a crash could cut short.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // Unless committed, the new file is discarded when it goes out of scope.
    return file.write(content) == content.size() && file.flush() && SyncToDisk(file) && file.commit()
        && KeepWrittenFile(fileName);
}

// The data files in a browser: the program's folder lives in memory and the page's storage layer
// (page/storage.js) keeps each file in the site's IndexedDB; a lock that spans the site's tabs
// (the Web Locks API) stands in for the file lock, and taking it brings the file as the storage
// holds it at that moment.
#include "platform/FileLock.h"
#include "platform/Storage.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <emscripten.h>

namespace {

// The storage layer names files by their bare names, as the game opens them.
QByteArray StorageName(const QString& fileName)
{
    return QFileInfo(fileName).fileName().toUtf8();
}

// Each call below waits for the storage (asyncify suspends the program meanwhile, and the page
// holds the player's input back until it resumes, so that no handler starts in between).
EM_ASYNC_JS(int, StorageLock, (const char* name, int exclusive), {
    return (await Module.veksoStorage.lock(UTF8ToString(name), exclusive != 0)) ? 1 : 0;
});

EM_ASYNC_JS(int, StorageKeep, (const char* name), {
    return (await Module.veksoStorage.keep(UTF8ToString(name))) ? 1 : 0;
});

// A page being closed cannot wait for anything: the storage takes the bytes at once.
EM_JS(int, StorageClosing, (), {
    return Module.veksoStorage.closing ? 1 : 0;
});

EM_JS(int, StorageKeepNow, (const char* name), {
    return Module.veksoStorage.keepNow(UTF8ToString(name)) ? 1 : 0;
});

EM_JS(void, StorageUnlock, (const char* name), {
    Module.veksoStorage.unlock(UTF8ToString(name));
});

} // namespace

bool TryLockFile(QFile& file, LockKind kind)
{
    return StorageLock(StorageName(file.fileName()).constData(), kind == LockKind::Exclusive) != 0;
}

void UnlockFile(QFile& file)
{
    StorageUnlock(StorageName(file.fileName()).constData());
}

bool KeepWrittenFile(const QString& fileName)
{
    const QByteArray name = StorageName(fileName);
    if (StorageClosing())
        return StorageKeepNow(name.constData()) != 0;
    return StorageKeep(name.constData()) != 0;
}

// The data files in a browser: the program's folder lives in memory and the page's storage layer
// (page/storage.js) keeps each file in the site's IndexedDB; a lock that spans the site's tabs
// (the Web Locks API) stands in for the file lock, and taking it brings the file as the storage
// holds it at that moment.
#include "platform/files/FileLock.h"
#include "platform/files/LockPatience.h"
#include "platform/files/ReplaceLock.h"
#include "platform/files/Storage.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QTimer>
#include <emscripten.h>

namespace {

// The storage layer names files by their bare names, as the game opens them.
QByteArray StorageName(const QString& fileName)
{
    return QFileInfo(fileName).fileName().toUtf8();
}

// The storage answers later (its calls return promises). The program waits for an answer in a
// nested event loop, which Qt for WebAssembly suspends and resumes with asyncify as it does for a
// dialog's exec(); the page holds the player's input back meanwhile, so that no handler starts a
// loop of its own in between. One call waits at a time.
int storageAnswer = -1;
QEventLoop* waiting = nullptr;

// A wait that begins in the handler of a page event returns to the page before the handler
// has ended, and Qt, seeing the event not taken, would hand it to its next listener: a key
// press would press the button again. The event ends here.
EM_JS(void, EndPageEvent, (), {
    if (typeof window !== "undefined" && window.event)
        window.event.stopImmediatePropagation();
});

// A stream opened from its descriptor no longer knows its name in Qt: the name is the file
// system's, from the descriptor.
EM_JS(void, StartLock, (int descriptor, int exclusive), {
    Module.veksoStorage.lockOpen(descriptor, exclusive != 0)
        .then(granted => Module._vekso15_storage_answer(granted ? 1 : 0),
              () => Module._vekso15_storage_answer(0));
});

// A replacement's lock is held by the replacement: its address, while it lives.
EM_JS(void, StartNamedLock, (intptr_t holder, const char* name), {
    Module.veksoStorage.lock(holder, UTF8ToString(name), true)
        .then(granted => Module._vekso15_storage_answer(granted ? 1 : 0),
              () => Module._vekso15_storage_answer(0));
});

EM_JS(void, StartKeep, (const char* name), {
    Module.veksoStorage.keep(UTF8ToString(name))
        .then(kept => Module._vekso15_storage_answer(kept ? 1 : 0),
              () => Module._vekso15_storage_answer(0));
});

template <class Start>
bool AwaitStorage(Start start)
{
    storageAnswer = -1;
    EndPageEvent();
    start();
    if (storageAnswer < 0) {
        QEventLoop loop;
        // Qt drops a wake-up that meets another suspension on its way; a timer looks again.
        QTimer again;
        QObject::connect(&again, &QTimer::timeout, &loop, [&loop] {
            if (storageAnswer >= 0)
                loop.quit();
        });
        again.start(10);
        waiting = &loop;
        loop.exec();
        waiting = nullptr;
    }
    return storageAnswer > 0;
}

// A page being closed cannot wait for anything: the storage takes the bytes at once.
EM_JS(int, StorageClosing, (), {
    return Module.veksoStorage.closing ? 1 : 0;
});

EM_JS(int, StorageKeepNow, (const char* name), {
    return Module.veksoStorage.keepNow(UTF8ToString(name)) ? 1 : 0;
});

EM_JS(void, StorageUnlock, (int descriptor), {
    Module.veksoStorage.unlockOpen(descriptor);
});

EM_JS(void, StorageUnlockHolder, (intptr_t holder), {
    Module.veksoStorage.unlock(holder);
});


} // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void vekso15_storage_answer(int answer)
{
    storageAnswer = answer;
    if (waiting)
        waiting->quit();
}

bool TryLockFile(QFile& file, LockKind kind)
{
    return AwaitStorage([&] { StartLock(file.handle(), kind == LockKind::Exclusive); });
}

void UnlockFile(QFile& file)
{
    StorageUnlock(file.handle());
}

bool KeepWrittenFile(const QString& fileName)
{
    const QByteArray name = StorageName(fileName);
    if (StorageClosing())
        return StorageKeepNow(name.constData()) != 0;
    return AwaitStorage([&] { StartKeep(name.constData()); });
}

// A replacement's lock is the exclusive lock on the file's name across the site's tabs, and it
// brings the file as stored, so that a merge reads what another tab stored a moment ago. A page
// being closed cannot wait: its one write, the settings, goes without.
ReplaceLock::ReplaceLock(const QString& fileName)
{
    if (StorageClosing()) {
        held_ = true;
        return;
    }
    const QByteArray name = StorageName(fileName);
    const auto holder = reinterpret_cast<intptr_t>(this);
    const QDeadlineTimer deadline(LockPatienceMs);
    while (!AwaitStorage([&] { StartNamedLock(holder, name.constData()); })) {
        if (deadline.hasExpired())
            return;
    }
    handle_ = holder;
    held_ = true;
}

ReplaceLock::~ReplaceLock()
{
    if (handle_ != -1)
        StorageUnlockHolder(handle_);
}

// Replacements of the files in one folder take turns, across the processes of this system.
#pragma once

#include <QString>
#include <cstdint>

// A replaced file is a new file under the old name, so a lock on the file itself would be lost
// with it: a second copy of the game waiting on the old file would then read a table that is
// gone. The lock is held on the folder of the real file instead (links followed), which no
// replacement swaps. Other processes wait for it (within one process the game never nests
// replacements); the system drops it when its holder dies, so a crash cannot leave it stuck.
class ReplaceLock {
public:
    // Waits for the lock of fileName's folder. Another copy of the game holds it for a moment
    // only; one not given within seconds leaves Held() false. A folder that keeps no locks
    // (some network folders) lets every caller through.
    explicit ReplaceLock(const QString& fileName);
    ~ReplaceLock();
    ReplaceLock(const ReplaceLock&) = delete;
    ReplaceLock& operator=(const ReplaceLock&) = delete;

    bool Held() const { return held_; }

private:
    // The folder's descriptor on Unix, the folder's named mutex on Windows, the lock's holder in a
    // browser; -1 for none.
    intptr_t handle_ = -1;
    bool held_ = false;
};

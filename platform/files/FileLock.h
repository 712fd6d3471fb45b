// Advisory locks on a whole open file, shared between readers or held by one writer, across processes.
#pragma once

class QFile;

enum class LockKind { Shared, Exclusive };

// Takes the lock on the open file without waiting; false only while another open file holds a
// lock that conflicts. A file system that keeps no locks lets every caller through. The lock
// belongs to this open of the file (not to the process): a second open in the same process is
// locked out like another process. The system drops it when the file closes, also when the
// process dies, so a crash cannot leave it stuck.
bool TryLockFile(QFile& file, LockKind kind);
// Gives the lock back before the file closes.
void UnlockFile(QFile& file);

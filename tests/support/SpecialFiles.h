// Entries that are no regular file, put where the game's files belong, and a disk that fills.
#pragma once

#include <QString>

// Makes a named pipe at path: opening it to read waits for a writer, one to write for a reader.
// False where it cannot be made (Windows keeps pipes out of folders).
bool MakeNamedPipe(const QString& path);
// Whether path itself (not a link's target) is still a named pipe.
bool IsNamedPipe(const QString& path);
// Links path to a character device that takes every write and reads as empty (/dev/null); false
// where there is none.
bool LinkToDevice(const QString& path);

// While it lives, no file of this process grows beyond the limit: a write past it stops there with
// an error, as on a full disk (the signal such a write raises is ignored meanwhile). Works() is
// false where the system has no such limit (Windows).
class FileSizeLimit {
public:
    explicit FileSizeLimit(long long bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    bool Works() const { return works_; }

private:
    bool works_ = false;
    unsigned long long previous_ = 0;
    void (*previousHandler_)(int) = nullptr;
};

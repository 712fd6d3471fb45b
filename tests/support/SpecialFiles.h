// Entries that are no regular file, put where the game's files belong, and a disk that fills.
#pragma once

#include <QMetaType>
#include <QString>

// What a test case puts where one of the game's files belongs, in place of a file it can use.
enum class Occupant {
    None,
    Directory,
    // A name that exists, yet no process, root included, can open it.
    Unopenable,
    // A named pipe: opening it to read waits for a writer, one to write for a reader.
    Pipe,
    // A link to a character device that takes every write and reads as empty (/dev/null).
    Device,
    // The file at the path (made, empty, where there is none) on a disk that fills: no file of the
    // process grows beyond the set-up's room (none unless given) while it lives; a write past it
    // stops there with an error.
    FullDisk,
};
Q_DECLARE_METATYPE(Occupant)

// One occupant set up at a path for as long as this lives.
class SpecialFile {
public:
    SpecialFile(Occupant occupant, const QString& path, qint64 room = 0);
    ~SpecialFile();
    SpecialFile(const SpecialFile&) = delete;
    SpecialFile& operator=(const SpecialFile&) = delete;

    // Why this system cannot have it (a QSKIP message), or null where it was set up.
    const char* Unavailable() const { return unavailable_; }
    // Whether it still stands as set up: a pipe still a pipe, a link still a link to the device, a
    // directory still a directory, the full disk's file no larger than its room.
    bool Intact() const;

private:
    Occupant occupant_;
    QString path_;
    qint64 room_;
    const char* unavailable_ = nullptr;
    // The full disk's file size limit, to be restored at the end.
    bool limited_ = false;
    unsigned long long previousLimit_ = 0;
    void (*previousHandler_)(int) = nullptr;
};

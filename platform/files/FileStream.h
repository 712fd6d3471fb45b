// A byte stream over one file, opened by name, that raises instead of returning error codes; it only reads.
#pragma once

#include "platform/files/FileLock.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <cstdint>

class TFileStream {
public:
    enum class Mode {
        OpenRead,      // existing file, read only
        OpenReadWrite  // existing file that may be written, though it is only read here; neither
                       // created nor truncated
    };

    // Raises EFOpenError when the file cannot be opened in that mode, and for anything at the name
    // but a regular file (links followed).
    TFileStream(const QString& fileName, Mode mode);
    ~TFileStream();
    TFileStream(const TFileStream&) = delete;
    TFileStream& operator=(const TFileStream&) = delete;

    // Waits for a lock on the whole file, held until the stream closes. Another program's lock
    // is held for a moment only; one not given within seconds (another program keeps the file
    // locked) raises EFOpenError, as a file that cannot be opened.
    void Lock(LockKind kind);

    int64_t Size() const;
    // Reads up to count bytes; fewer at the end of the file. A failing read raises EReadError.
    QByteArray Read(int64_t count);

private:
    QFile file_;
    // The name the stream was opened by, for the messages: a file opened from its descriptor
    // no longer knows it.
    QString name_;
    bool locked_ = false;
};

// True for an existing file; false for a missing name or a directory.
bool FileExists(const QString& fileName);

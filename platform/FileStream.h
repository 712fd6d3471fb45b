// A byte stream over one file, opened by name, that raises instead of returning error codes.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <cstdint>

class TFileStream {
public:
    enum class Mode {
        Create,     // create or empty the file, read and write
        OpenRead,   // existing file, read only
        OpenReadWrite  // existing file, read and write, neither created nor truncated
    };

    // Raises EFCreateError or EFOpenError when the file cannot be opened in that mode.
    TFileStream(const QString& fileName, Mode mode);

    int64_t Size() const;
    void Seek(int64_t position);
    // Reads up to count bytes; fewer at the end of the file. A failing read raises EReadError.
    QByteArray Read(int64_t count);
    // Writes every byte or raises EWriteError: a short write is never taken as success.
    void Write(const QByteArray& bytes);

private:
    QFile file_;
};

// True for an existing file; false for a missing name or a directory.
bool FileExists(const QString& fileName);

// Scratch directory and whole-file helpers for the fuzz targets.
#include "FuzzDirectory.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>

// Gives a fuzz target its working directory and whole-file input and output; a failure here aborts
// the run instead of letting it go on with wrong bytes.
void EnterScratchDirectory()
{
    // Static, so the directory outlives this call and lasts until normal process exit.
    static QTemporaryDir dir;
    if (!dir.isValid() || !QDir::setCurrent(dir.path()))
        std::abort();
}

void WriteWholeFile(const QString& name, const QByteArray& bytes)
{
    QFile file(name);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        std::abort();
}

QByteArray ReadWholeFile(const QString& name)
{
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly))
        std::abort();
    return file.readAll();
}

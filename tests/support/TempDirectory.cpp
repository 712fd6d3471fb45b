// TempDirectory: a QTemporaryDir that is also the current directory.
#include "support/TempDirectory.h"

#include <QDir>

TempDirectory::TempDirectory() : previous_(QDir::currentPath())
{
    QDir::setCurrent(dir_.path());
}

TempDirectory::~TempDirectory()
{
    QDir::setCurrent(previous_);
}

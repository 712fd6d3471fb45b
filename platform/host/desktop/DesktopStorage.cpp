// On a desktop the file system is the storage: a file written is a file kept.
#include "platform/files/Storage.h"

bool KeepWrittenFile(const QString&)
{
    return true;
}

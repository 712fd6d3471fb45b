// MakeUnopenableNode on Windows: a file this process holds open with no sharing at all.
#include "support/UnopenableNode.h"

#include <QDir>
#include <windows.h>

bool MakeUnopenableNode(const QString& path)
{
    // Every other open of the name fails with a sharing violation while the handle lives; it is
    // kept for the rest of the test process, and the file goes with it.
    const std::wstring name = QDir::toNativeSeparators(QDir(path).absolutePath()).toStdWString();
    const HANDLE handle = CreateFileW(name.c_str(), GENERIC_READ, 0, nullptr, CREATE_NEW,
                                      FILE_ATTRIBUTE_NORMAL | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    return handle != INVALID_HANDLE_VALUE;
}

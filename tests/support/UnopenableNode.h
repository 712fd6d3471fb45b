// A name that exists but that no process, root included, can open as a file.
#pragma once

#include <QString>

// Binds a Unix socket at path: it exists and is no directory, yet open() fails for everyone.
// Returns false when the node cannot be made here.
bool MakeUnopenableNode(const QString& path);

// A name that exists but that no process, root included, can open as a file.
#pragma once

#include <QString>

// Makes path a name that exists and is no directory, yet open() fails for everyone: a bound Unix
// socket, or on Windows a file held open without sharing. Returns false when it cannot be made.
bool MakeUnopenableNode(const QString& path);

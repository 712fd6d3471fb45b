// Replacing a small file's whole content at once, so that no crash or full disk leaves it half written.
#pragma once

#include <QByteArray>
#include <QString>

// Writes the content in full to a new file beside the old one, then renames it over the old one:
// the name holds either all the old bytes or all the new ones. A link is followed and stays a
// link. Only a regular file, or none, is replaced; a device or a pipe of that name is left alone.
// False when nothing was replaced; the old file is then exactly as it was.
bool ReplaceFileContent(const QString& fileName, const QByteArray& content);

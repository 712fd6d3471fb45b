// The settings file in the test's scratch directory, read and written byte for byte.
#pragma once

#include <QByteArray>
#include <QString>

inline const QString SettingsFile = QStringLiteral("vekso15.cfg");

// The whole content, or an empty array when there is no readable file.
QByteArray ReadSettingsBytes();
// Records a test failure when the file cannot be written.
void WriteSettingsBytes(const QByteArray& bytes);

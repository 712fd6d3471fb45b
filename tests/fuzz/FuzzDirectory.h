// Fuzz targets work in a scratch directory of their own, made the current one at start-up.
#pragma once

#include <QByteArray>
#include <QString>

// Makes a fresh temporary directory the current directory for the rest of the run.
void EnterScratchDirectory();

// Replaces the file with exactly these bytes.
void WriteWholeFile(const QString& name, const QByteArray& bytes);

QByteArray ReadWholeFile(const QString& name);

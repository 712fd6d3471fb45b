// A scratch working directory for one test: files the game writes never reach the source tree.
#pragma once

#include <QString>
#include <QTemporaryDir>

class TempDirectory {
public:
    // Makes the new directory the process's current directory until destroyed.
    TempDirectory();
    ~TempDirectory();

    QString Path() const { return dir_.path(); }
    QString FilePath(const QString& name) const { return dir_.filePath(name); }

private:
    QTemporaryDir dir_;
    QString previous_;
};

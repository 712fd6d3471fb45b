// The desktop host: the system's own fonts, Qt's installed catalogues.
#include "platform/host/Host.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QSettings>

void StartHost()
{
    // Qt's colour dialog keeps custom colours in the user's "QtProject" settings, reads them back
    // in the next run and writes them whenever a dialog is destroyed. The game writes nothing
    // outside its working directory: those settings point where nothing can be read or created,
    // before any dialog exists. Windows keeps native settings in the registry, where no path
    // reaches: there the custom colours are those every Qt program of the user shares. (The
    // browser's Qt is built without settings.)
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("/dev/null"));
}

QString QtCatalogueFolder()
{
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

QPoint HostPlace(QPoint designed)
{
    return designed;
}

int MenuItemLeastHeight()
{
    return 0;
}

QImage PictureDrawnAtBuild(const QString&, QSize)
{
    return {};
}

void PrepareMainWindow(QWidget&)
{
}

void EndProgram()
{
    QCoreApplication::exit(0);
}

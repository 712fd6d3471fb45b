// The desktop host: the system's own fonts, Qt's installed catalogues.
#include "platform/host/Host.h"

#include <QCoreApplication>
#include <QLibraryInfo>

void StartHost()
{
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

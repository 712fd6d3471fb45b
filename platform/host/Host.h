// What the game needs of the place it runs in beyond Qt: nothing more on a desktop; in a browser,
// the page around it and the storage that keeps its files.
#pragma once

#include <QImage>
#include <QPoint>
#include <QString>

class QWidget;

// Once the application object exists, before any window: what the host must give the program
// before it draws (the fonts a browser does not have, the page's hooks).
void StartHost();

// The folder that holds Qt's own catalogues (the texts of its dialogs and buttons).
QString QtCatalogueFolder();

// Where a window designed at this place on the classic desktop's screen is put on this one.
QPoint HostPlace(QPoint designed);

// The least height of a drop-down menu's item, in the program's pixels: what a finger needs on a
// touch screen, 0 where the pointer is a mouse's.
int MenuItemLeastHeight();

// A picture the build drew beforehand, stretched to this size in device pixels; a null image
// where the host keeps none (every desktop: there the vector source draws as fast).
QImage PictureDrawnAtBuild(const QString& svgResource, QSize devicePixels);

// Before the main window first shows.
void PrepareMainWindow(QWidget& window);

// Once the main window has closed: the program's run ends.
void EndProgram();

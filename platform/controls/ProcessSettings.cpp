// Every process-wide setting of the game with its reason, so no window's construction order can
// change how the program behaves.
#include "platform/controls/ProcessSettings.h"

#include "platform/controls/GridAccessibility.h"
#include "platform/controls/PanelAccessible.h"

#include <QAccessible>
#include <QGuiApplication>

void MakeProcessSettings()
{
    // Scale by the desktop's own factor, 1.25 and 1.5 included, rather than rounding it to a whole
    // number: the window keeps the size the desktop asks for; panels keep their bevels even
    // themselves. Qt reads it once, as the application object is built.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);

    // Only the main window's close ends the run; hidden or open secondary windows do not hold it.
    QGuiApplication::setQuitOnLastWindowClosed(false);

    // The name of the desktop entry, by which a desktop matches the windows to the launcher's
    // icon and name.
    QGuiApplication::setDesktopFileName(QStringLiteral("vekso15"));

    // Screen readers get the game's own accounts of panels (their captions, their children in
    // reading order) and of grids (the fixed row as the column header), not Qt's generic ones.
    QAccessible::installFactory(&PanelAccessibleFactory);
    QAccessible::installFactory(&GridAccessibleFactory);
}

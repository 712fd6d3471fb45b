// ShowMessageBox over the system's own box on Windows and QMessageBox elsewhere, modal to the whole application.
#include "platform/MessageBox.h"

#include <QGuiApplication>
#include <QMessageBox>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

void ShowMessageBox(const QString& text, const QString& title)
{
#ifdef Q_OS_WIN
    // Qt's box shows the program's name for an empty title on Windows, where the system's own box
    // keeps its caption as given. Without an owner, MB_TASKMODAL disables the game's windows
    // meanwhile, as Qt's box does; Qt's timers and events keep running in its loop.
    if (QGuiApplication::platformName() == QLatin1String("windows")) {
        MessageBoxW(nullptr, text.toStdWString().c_str(), title.toStdWString().c_str(), MB_OK | MB_TASKMODAL);
        return;
    }
#endif
    // An empty title shows the program's name on X11; a single space leaves the title blank.
    const bool blankTitle = title.isEmpty() && QGuiApplication::platformName() == QLatin1String("xcb");
    QMessageBox box(QMessageBox::NoIcon, blankTitle ? QStringLiteral(" ") : title, text, QMessageBox::Ok, nullptr);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

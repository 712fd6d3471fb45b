// ShowMessageBox over the system's own box on Windows and QMessageBox elsewhere.
#include "platform/controls/MessageBox.h"

#include <QGuiApplication>
#include <QMessageBox>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

void ShowMessageBox(const QString& text, const QString& title)
{
#ifdef Q_OS_WIN
    // Qt's box shows the program's name for an empty title on Windows, where the system's own box
    // keeps its caption as given. Not MB_TASKMODAL: under Wine the game's windows stayed disabled
    // after it, and the game no longer took a key or a click.
    if (QGuiApplication::platformName() == QLatin1String("windows")) {
        MessageBoxW(nullptr, text.toStdWString().c_str(), title.toStdWString().c_str(), MB_OK);
        return;
    }
#endif
    // An empty title shows the program's name on X11; a single space leaves the title blank.
    const bool blankTitle = title.isEmpty() && QGuiApplication::platformName() == QLatin1String("xcb");
    QMessageBox box(QMessageBox::NoIcon, blankTitle ? QStringLiteral(" ") : title, text, QMessageBox::Ok, nullptr);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void EndMessageBoxes()
{
#ifdef Q_OS_WIN
    // The system's boxes are dialogs of this thread, of the dialog class; the posted OK ends each
    // box's loop once control is back in it.
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM) -> BOOL {
            wchar_t name[8];
            if (GetClassNameW(window, name, 8) && wcscmp(name, L"#32770") == 0)
                PostMessageW(window, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
            return TRUE;
        },
        0);
#endif
}

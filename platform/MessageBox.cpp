// ShowMessageBox over QMessageBox, modal to the whole application.
#include "platform/MessageBox.h"

#include <QGuiApplication>
#include <QMessageBox>

void ShowMessageBox(const QString& text, const QString& title)
{
    // An empty title shows the program's name on X11; a single space leaves the title blank.
    const bool blankTitle = title.isEmpty() && QGuiApplication::platformName() == QLatin1String("xcb");
    QMessageBox box(QMessageBox::NoIcon, blankTitle ? QStringLiteral(" ") : title, text, QMessageBox::Ok, nullptr);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

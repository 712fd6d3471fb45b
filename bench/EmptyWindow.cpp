// The floor for start-up figures: an empty main window of the game's size, built the same way.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Empty - 15"));
    window.menuBar()->addMenu(QStringLiteral("&Игра"));
    window.move(235, 41);
    window.resize(395, 495);
    window.show();
    return application.exec();
}

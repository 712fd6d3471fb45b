// The game with a solved 4 x 4 game of 42 seconds waiting in its name entry. A script cannot
// solve a random deal, so end-to-end scenarios of the name entry start from here.
#include "app/Forms.h"
#include "app/MainWindow.h"
#include "board/GameState.h"
#include "platform/controls/Application.h"

#include <QTimer>

int main(int, char** argv)
{
    TApplication application(argv[0]);
    Form1 = Application->CreateForm<TForm1>();
    QTimer::singleShot(0, Application, [] {
        BoardSize = 4;
        ElapsedSeconds = 42;
        Form1->VvImya();
    });
    return Application->Run();
}

// The board-size command of the settings menu's eight size items: switch the size and deal at once.
#include "app/MainWindow.h"
#include "board/CellGeometry.h"
#include "board/GameState.h"

void TForm1::MetMenu(int32_t index)
{
    BoardSize = index + MinBoardSize;
    CheckSizeItem(index);
    NewGame();
}

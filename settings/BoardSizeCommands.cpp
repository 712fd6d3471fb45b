// The eight board-size items of the settings menu: each switches the size and deals at once.
#include "app/MainWindow.h"
#include "board/CellGeometry.h"
#include "board/GameState.h"

void TForm1::MetMenu(int32_t index)
{
    BoardSize = index + MinBoardSize;
    CheckSizeItem(index);
    NewGame();
}

void TForm1::N3x31Click() { MetMenu(0); }
void TForm1::N4x41Click() { MetMenu(1); }
void TForm1::N5x51Click() { MetMenu(2); }
void TForm1::N6x61Click() { MetMenu(3); }
void TForm1::N7x71Click() { MetMenu(4); }
void TForm1::N8x81Click() { MetMenu(5); }
void TForm1::N9x91Click() { MetMenu(6); }
void TForm1::N10x101Click() { MetMenu(7); }

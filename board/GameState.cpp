// Storage of the game state, zero until the main window's creation handler runs, and its cell map.
#include "board/GameState.h"

#include "platform/controls/Panel.h"

TPanel* Tiles[PoolSize] = {};
TPanel* Board[PoolSize] = {};
int32_t BoardSize = 0;
int32_t TileCount = 0;
int32_t CellSizes[MaxBoardSize + 1] = {};
int32_t DragCell = 0;
int32_t DragStartX = 0;
int32_t DragStartY = 0;
int32_t DragStartLeft = 0;
int32_t DragStartTop = 0;
bool PickArmed = false;
int32_t ElapsedSeconds = 0;

CellNumbers NumbersByCell()
{
    CellNumbers numbers{};
    numbers.count = TileCount + 1;
    for (int32_t i = 0; i < numbers.count; ++i)
        numbers.number[i] = Board[i]->Tag;
    return numbers;
}

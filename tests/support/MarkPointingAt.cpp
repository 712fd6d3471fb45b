// Neighbours are found by row and column, so no mark reaches across a row's end.
#include "support/MarkPointingAt.h"

#include "board/MoveMark.h"

int MarkPointingAt(int cell, int blank, int n)
{
    if (cell == blank - 1 && blank % n != 0)
        return MoveRight;
    if (cell == blank + 1 && cell % n != 0)
        return MoveLeft;
    if (cell == blank - n)
        return MoveDown;
    if (cell == blank + n)
        return MoveUp;
    return MoveNone;
}

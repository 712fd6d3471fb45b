// The hit test behind NomMesta, on plain numbers.
#include "board/CellGeometry.h"

int32_t CellAt(int32_t x, int32_t y, BoxRect box, int32_t n, int32_t cell)
{
    if (x <= box.left + BoxBevel || x > box.left + box.width - HitBandEndMargin)
        return -1;
    if (y <= box.top + BoxBevel || y > box.top + box.height - HitBandEndMargin)
        return -1;
    // The far margin keeps the quotient below n: with n 4, cell 90, left 8 and width 368, x runs
    // from 13 to 368, giving columns 0 to 3.
    const int32_t column = (x - box.left - BoxBevel) / cell;
    const int32_t row = (y - box.top - BoxBevel) / cell;
    return row * n + column;
}

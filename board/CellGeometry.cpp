// The hit test behind NomMesta, on plain numbers.
#include "board/CellGeometry.h"

int32_t CellAt(int32_t x, int32_t y, BoxRect box, int32_t n, int32_t cell)
{
    if (x <= box.left + 4 || x > box.left + box.width - 8)
        return -1;
    if (y <= box.top + 4 || y > box.top + box.height - 8)
        return -1;
    const int32_t column = (x - box.left - 4) / cell;
    const int32_t row = (y - box.top - 4) / cell;
    return row * n + column;
}

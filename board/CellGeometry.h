// Board geometry: cell edges by board size, and the cell under a point of the window.
#pragma once

#include <cstdint>

constexpr int32_t MinBoardSize = 3;
constexpr int32_t MaxBoardSize = 10;

// The cell edge in pixels for each board size 3 to 10.
constexpr int32_t CellSizeTable[MaxBoardSize - MinBoardSize + 1] = {120, 90, 72, 60, 51, 45, 40, 36};

struct BoxRect {
    int32_t left, top, width, height;
};

// The cell under (x, y) of a board of edge n in the box, or -1. The band starts one pixel inside
// the box's 4-pixel bevel and stops 8 pixels short of the far edge.
int32_t CellAt(int32_t x, int32_t y, BoxRect box, int32_t n, int32_t cell);

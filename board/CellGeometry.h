// Board geometry: where the box and its tiles stand, cell edges by board size, and the cell under
// a point of the window. Every pixel constant of the board lives here.
#pragma once

#include <cstdint>

constexpr int32_t MinBoardSize = 3;
constexpr int32_t MaxBoardSize = 10;

// The cell edge in pixels for each board size 3 to 10.
constexpr int32_t CellSizeTable[MaxBoardSize - MinBoardSize + 1] = {120, 90, 72, 60, 51, 45, 40, 36};

// The box's fixed place in the main window's client area, and its edge before the first deal.
constexpr int32_t BoxLeft = 8;
constexpr int32_t BoxTop = 72;
constexpr int32_t InitialBoxEdge = 368;
// The box's two bevels take its outer 4 pixels on every side; the tiles start inside them.
constexpr int32_t BoxBevel = 4;
// The hit test's band stops this far short of the box's far edge (twice the bevel, not once).
constexpr int32_t HitBandEndMargin = 2 * BoxBevel;
// A tile's own raised bevel.
constexpr int32_t TileBevelWidth = 2;

struct BoxRect {
    int32_t left, top, width, height;
};

// A tile's top-left corner in box coordinates.
struct TilePos {
    int32_t left, top;
};

// A pointer position in the main window's client coordinates.
struct ClientPoint {
    int32_t x, y;
};

// The box's edge for a board of edge n with cells of this size: the cells plus both bevels.
constexpr int32_t BoxEdge(int32_t n, int32_t cellSize)
{
    return cellSize * n + 2 * BoxBevel;
}

// Where the tile of a cell stands at rest, in box coordinates.
constexpr TilePos CellOrigin(int32_t cell, int32_t n, int32_t cellSize)
{
    return {(cell % n) * cellSize + BoxBevel, (cell / n) * cellSize + BoxBevel};
}

// The cell under (x, y) of a board of edge n in the box, or -1. The band starts one pixel inside
// the box's bevel and stops HitBandEndMargin short of the far edge.
int32_t CellAt(int32_t x, int32_t y, BoxRect box, int32_t n, int32_t cell);

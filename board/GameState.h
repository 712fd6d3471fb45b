// The state of the one game in play: module-level, read and written directly by the handlers.
#pragma once

#include "board/CellGeometry.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

class TPanel;

constexpr int PoolSize = 100;

// Tiles[0] is the blank; Tiles[k] carries number k. Filled once when the main window is created.
extern TPanel* Tiles[PoolSize];
// Board[i] is the tile in cell i, for cells 0 to TileCount.
extern TPanel* Board[PoolSize];
extern int32_t BoardSize;
extern int32_t TileCount;
// Cell edge in pixels, indexed by board size 3 to 10.
extern int32_t CellSizes[MaxBoardSize + 1];
extern int32_t DragCell;
extern int32_t DragStartX;
extern int32_t DragStartY;
extern int32_t DragStartLeft;
extern int32_t DragStartTop;
extern bool PickArmed;
extern int32_t ElapsedSeconds;

// The numbers of the tiles in cells 0 to TileCount, read from their tags (the blank is BlankNumber).
// A fixed buffer: every button release reads them, and nothing on that path allocates.
struct CellNumbers {
    std::array<int32_t, PoolSize> number;
    int32_t count;

    std::span<const int32_t> Cells() const { return {number.data(), static_cast<std::size_t>(count)}; }
};
CellNumbers NumbersByCell();

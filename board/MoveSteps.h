// One row per move mark: the direction a marked tile slides, and the rule that gives the marks.
#pragma once

#include "board/CellGeometry.h"

#include <cstdint>
#include <optional>

struct MoveStep {
    int32_t mark;
    // Unit direction of the slide; exactly one of them is not 0.
    int32_t dx, dy;
};

// The row of a mark; none for MoveNone, which the blank and every unmovable tile carry.
const MoveStep* StepOf(int32_t mark);

// Where a grabbed tile stands while the pointer is at `pointer`: moved from `start` along the step
// by the pointer's travel from `grab`, clamped to between no travel and one cell. None while the
// pointer is outside the band of the tile's row (horizontal slides) or column (vertical ones);
// the band is read at the tile's current place `at`. box: the box's top-left in client coordinates.
std::optional<TilePos> Follow(const MoveStep& step, TilePos at, TilePos start, ClientPoint pointer, ClientPoint grab,
                              ClientPoint box, int32_t cellSize);

struct Settled {
    TilePos at;
    bool committed;
};

// Where a released tile goes: one cell on from `start` when it travelled more than half a cell,
// back to `start` otherwise. Only the coordinate along the step changes.
Settled Settle(const MoveStep& step, TilePos at, TilePos start, int32_t cellSize);

// The cell a tile leaving cell d along the step enters, on a board of edge n.
int32_t EnteredCell(const MoveStep& step, int32_t d, int32_t n);

// The move-mark rule: the mark the tile in `cell` carries while the blank is in `blank`, on a board
// of edge n. That is the mark whose step takes the tile onto the blank, found by row and column so
// that no step reaches across a row's end; MoveNone for every cell but the blank's neighbours.
int32_t MarkPointingAt(int32_t cell, int32_t blank, int32_t n);

// The slide of a marked tile on plain numbers, and the marks that say which tiles may slide.
#include "board/MoveSteps.h"

#include "board/MoveMark.h"

#include <algorithm>

namespace {

constexpr MoveStep Steps[] = {
    {MoveRight, 1, 0},
    {MoveUp, 0, -1},
    {MoveLeft, -1, 0},
    {MoveDown, 0, 1},
};

// The tile with its coordinate along the step set to `value`; the other one kept.
TilePos Along(const MoveStep& step, TilePos at, int32_t value)
{
    if (step.dx != 0)
        at.left = value;
    else
        at.top = value;
    return at;
}

} // namespace

const MoveStep* StepOf(int32_t mark)
{
    for (const MoveStep& step : Steps)
        if (step.mark == mark)
            return &step;
    return nullptr;
}

std::optional<TilePos> Follow(const MoveStep& step, TilePos at, TilePos start, ClientPoint pointer, ClientPoint grab,
                              ClientPoint box, int32_t cellSize)
{
    // The band lies one bevel below, or to the right of, the tile's own extent.
    const bool horizontal = step.dx != 0;
    const int32_t across = horizontal ? pointer.y : pointer.x;
    const int32_t bandStart = horizontal ? box.y + at.top + BoxBevel : box.x + at.left + BoxBevel;
    if (across <= bandStart || across > bandStart + cellSize)
        return std::nullopt;
    // Measured from the grab point: never behind the resting place, never more than one cell on.
    const int32_t travel = (pointer.x - grab.x) * step.dx + (pointer.y - grab.y) * step.dy;
    const int32_t d = std::min(std::max(travel, 0), cellSize);
    const int32_t from = horizontal ? start.left : start.top;
    return Along(step, at, from + d * (step.dx + step.dy));
}

Settled Settle(const MoveStep& step, TilePos at, TilePos start, int32_t cellSize)
{
    const int32_t travel = (at.left - start.left) * step.dx + (at.top - start.top) * step.dy;
    const bool committed = travel > cellSize / 2;
    const int32_t from = step.dx != 0 ? start.left : start.top;
    return {Along(step, at, from + (committed ? cellSize * (step.dx + step.dy) : 0)), committed};
}

int32_t EnteredCell(const MoveStep& step, int32_t d, int32_t n)
{
    return d + step.dx + step.dy * n;
}

int32_t MarkPointingAt(int32_t cell, int32_t blank, int32_t n)
{
    for (const MoveStep& step : Steps)
        if (cell / n + step.dy == blank / n && cell % n + step.dx == blank % n)
            return step.mark;
    return MoveNone;
}

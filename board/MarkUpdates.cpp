// Marks around a blank cell: every candidate neighbour is judged by MarkPointingAt alone.
#include "board/MarkUpdates.h"

#include "board/MoveMark.h"
#include "board/MoveSteps.h"

MarkUpdateList MarksAround(int32_t blank, int32_t n)
{
    MarkUpdateList around;
    for (const int32_t cell : {blank - n, blank - 1, blank + 1, blank + n}) {
        if (cell < 0 || cell >= n * n)
            continue;
        const int32_t mark = MarkPointingAt(cell, blank, n);
        if (mark != MoveNone)
            around.Add({cell, mark});
    }
    return around;
}

MarkUpdateList MarkUpdates(int32_t move, int32_t d, int32_t n)
{
    const MoveStep* step = StepOf(move);
    if (!step)
        return {};
    MarkUpdateList updates = MarksAround(d, n);
    // Two cells next to each other have no common neighbour, so none of these is named twice.
    for (const MarkUpdate& old : MarksAround(EnteredCell(*step, d, n), n))
        if (old.cell != d)
            updates.Add({old.cell, MoveNone});
    return updates;
}

// BoardBroken: reads the module-level state the way the handlers leave it between two events.
#include "support/BoardCheck.h"

#include "board/CellGeometry.h"
#include "board/GameState.h"
#include "board/MoveMark.h"
#include "board/MoveSteps.h"
#include "platform/controls/Panel.h"

#include <set>

// Checks in three passes and returns the first mismatch as text: the board's cells, then the tile
// pool, then the marks. The first pass also collects the tiles seen and finds the blank's cell,
// which the later passes rely on.
QString BoardBroken(bool running)
{
    const int n = BoardSize;
    const int cell = CellSizes[n];
    if (TileCount != n * n - 1)
        return "TileCount does not match the board size";
    std::set<TPanel*> seen;
    int blank = -1;
    for (int i = 0; i <= TileCount; ++i) {
        TPanel* tile = Board[i];
        if (!seen.insert(tile).second)
            return QString("a tile stands twice, again in cell %1").arg(i);
        const TilePos origin = CellOrigin(i, n, cell);
        // The blank stays hidden, so its position, size and caption are not compared.
        if (tile == Tiles[0])
            blank = i;
        else if (tile->pos() != QPoint(origin.left, origin.top))
            return QString("tile %1 is not at its cell %2").arg(tile->Tag).arg(i);
        else if (tile->size() != QSize(cell, cell) || tile->Caption() != QString::number(tile->Tag))
            return QString("tile %1 has the wrong size or caption").arg(tile->Tag);
    }
    for (int t = 0; t < PoolSize; ++t) {
        // Tile 0 is required too, so past this loop the blank has a real cell.
        if (!seen.count(Tiles[t]) && t <= TileCount)
            return QString("tile %1 is missing from the board").arg(t);
        // On 3 x 3 only tiles 1 to 8 may show, not the blank or the spare tiles.
        if (Tiles[t]->Visible() != (t >= 1 && t <= TileCount))
            return QString("tile %1 has the wrong visibility").arg(t);
    }
    for (int i = 0; i <= TileCount; ++i) {
        // With n = 3 and the blank at 8, cell 7 must carry MoveRight and cell 5 MoveDown.
        const int expected = running ? MarkPointingAt(i, blank, n) : MoveNone;
        if (Board[i]->HelpContext != expected)
            return QString("cell %1 has mark %2, expected %3 (blank at %4)")
                .arg(i).arg(Board[i]->HelpContext).arg(expected).arg(blank);
    }
    return {};
}

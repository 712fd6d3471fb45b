// Dragging a tile: the pointer turned into cells and tile places; the slide itself is MoveSteps'.
#include "app/MainWindow.h"
#include "board/Completion.h"
#include "board/GameState.h"
#include "board/MarkUpdates.h"
#include "board/MoveMark.h"
#include "board/MoveSteps.h"
#include "platform/controls/Cursor.h"
#include "platform/controls/Panel.h"

namespace {

TilePos PlaceOf(const TPanel* tile)
{
    return {tile->Left(), tile->Top()};
}

} // namespace

// The drag starts at the first move with the left button held, not at the press, so tile and
// pointer origins are both taken here.
void TForm1::FormMouseMove(Qt::MouseButtons Shift, int X, int Y)
{
    // Once a pick is made the cell stays fixed, even when the pointer leaves it; -1 must be ruled
    // out before Board is indexed.
    const int32_t cell = PickArmed ? NomMesta(X, Y) : DragCell;
    SetCursor(this, cell != -1 && Board[cell]->Tag != BlankNumber ? crHandPoint : crDefault);
    if (!(Shift & Qt::LeftButton))
        return;
    if (PickArmed) {
        if (cell != -1) {
            DragCell = cell;
            DragStartX = X;
            DragStartY = Y;
            DragStartLeft = Board[cell]->Left();
            DragStartTop = Board[cell]->Top();
        }
        // Disarmed even on a miss: DragCell then stays -1, so a pointer later crossing a tile
        // cannot grab it before a release.
        PickArmed = false;
    }
    if (cell == -1)
        return;

    TPanel* tile = Board[cell];
    const MoveStep* step = StepOf(tile->HelpContext);
    if (!step)
        return;
    const std::optional<TilePos> place = Follow(*step, PlaceOf(tile), {DragStartLeft, DragStartTop}, {X, Y},
                                                {DragStartX, DragStartY}, {Panel1->Left(), Panel1->Top()},
                                                CellSizes[BoardSize]);
    if (place)
        tile->move(place->left, place->top);
}

// The button is ignored, so releasing any of them ends the drag.
void TForm1::FormMouseUp(Qt::MouseButton, Qt::MouseButtons, int, int)
{
    if (DragCell != -1) {
        const int32_t leftCell = DragCell;
        TPanel* tile = Board[leftCell];
        const MoveStep* step = StepOf(tile->HelpContext);
        if (step) {
            const Settled settled = Settle(*step, PlaceOf(tile), {DragStartLeft, DragStartTop}, CellSizes[BoardSize]);
            tile->move(settled.at.left, settled.at.top);
            if (settled.committed) {
                const int32_t entered = EnteredCell(*step, leftCell, BoardSize);
                // If a tile slides from cell 14 to 15, the blank takes 14 and the tile 15. Marks
                // are written through Board, so this exchange must come first.
                Board[leftCell] = Tiles[0];
                Board[entered] = tile;
                for (const MarkUpdate& update : MarkUpdates(step->mark, leftCell, BoardSize))
                    Board[update.cell]->HelpContext = update.mark;
            }
        }
    }
    // Reset before the completion check, which can raise, so the next pick still works.
    DragCell = -1;
    PickArmed = true;
    CheckCompletion(this);
}

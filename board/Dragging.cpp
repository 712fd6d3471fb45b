// Dragging a tile: it follows the pointer along its one free direction and commits past half a cell.
#include "app/MainWindow.h"
#include "board/Completion.h"
#include "board/GameState.h"
#include "board/MarkUpdates.h"
#include "board/MoveMark.h"
#include "platform/Cursor.h"
#include "platform/Panel.h"

#include <algorithm>

void TForm1::FormMouseMove(Qt::MouseButtons Shift, int X, int Y)
{
    const int32_t c = PickArmed ? NomMesta(X, Y) : DragCell;
    SetCursor(this, c != -1 && Board[c]->Tag != BlankNumber ? crHandPoint : crDefault);
    if (!(Shift & Qt::LeftButton))
        return;
    if (PickArmed) {
        if (c != -1) {
            DragCell = c;
            DragStartX = X;
            DragStartY = Y;
            DragStartLeft = Board[c]->Left();
            DragStartTop = Board[c]->Top();
        }
        PickArmed = false;
    }
    if (c == -1)
        return;

    TPanel* T = Board[c];
    const int32_t S = CellSizes[BoardSize];
    const int32_t boxLeft = Panel1->Left();
    const int32_t boxTop = Panel1->Top();
    // Measured from the grab point: never behind the resting place, never more than one cell on.
    const auto clamp = [S](int32_t d) { return std::min(std::max(d, 0), S); };
    const bool inRow = boxTop + T->Top() + 4 < Y && Y <= boxTop + T->Top() + S + 4;
    const bool inColumn = boxLeft + T->Left() + 4 < X && X <= boxLeft + T->Left() + S + 4;
    switch (T->HelpContext) {
    case MoveRight:
        if (inRow)
            T->SetLeft(DragStartLeft + clamp(X - DragStartX));
        break;
    case MoveLeft:
        if (inRow)
            T->SetLeft(DragStartLeft - clamp(DragStartX - X));
        break;
    case MoveUp:
        if (inColumn)
            T->SetTop(DragStartTop - clamp(DragStartY - Y));
        break;
    case MoveDown:
        if (inColumn)
            T->SetTop(DragStartTop + clamp(Y - DragStartY));
        break;
    default:
        break;
    }
}

void TForm1::FormMouseUp(Qt::MouseButton, Qt::MouseButtons, int, int)
{
    if (DragCell != -1) {
        const int32_t D = DragCell;
        TPanel* T = Board[D];
        const int32_t N = BoardSize;
        const int32_t S = CellSizes[N];
        const int32_t half = S / 2;
        int32_t E = -1;
        switch (T->HelpContext) {
        case MoveRight:
            if (T->Left() > DragStartLeft + half) {
                T->SetLeft(DragStartLeft + S);
                E = D + 1;
            } else {
                T->SetLeft(DragStartLeft);
            }
            break;
        case MoveLeft:
            if (T->Left() < DragStartLeft - half) {
                T->SetLeft(DragStartLeft - S);
                E = D - 1;
            } else {
                T->SetLeft(DragStartLeft);
            }
            break;
        case MoveUp:
            if (T->Top() < DragStartTop - half) {
                T->SetTop(DragStartTop - S);
                E = D - N;
            } else {
                T->SetTop(DragStartTop);
            }
            break;
        case MoveDown:
            if (T->Top() > DragStartTop + half) {
                T->SetTop(DragStartTop + S);
                E = D + N;
            } else {
                T->SetTop(DragStartTop);
            }
            break;
        default:
            break;
        }
        if (E != -1) {
            const int32_t move = T->HelpContext;
            Board[D] = Tiles[0];
            Board[E] = T;
            for (const MarkUpdate& u : MarkUpdates(move, D, N))
                Board[u.cell]->HelpContext = u.mark;
        }
    }
    DragCell = -1;
    PickArmed = true;
    CheckCompletion(this);
}

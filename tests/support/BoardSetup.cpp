// BoardSetup: direct writes into the game state, the way a long game could have left it.
#include "support/BoardSetup.h"

#include "app/MainWindow.h"
#include "board/CellGeometry.h"
#include "board/GameState.h"
#include "board/MoveMark.h"
#include "board/MoveSteps.h"
#include "platform/controls/Panel.h"

// Converts between the shared board state and plain lists of numbers, and from cells to pointer
// positions. The lists run cell by cell with 0 for the blank, so what OneMoveFromSolved returns
// can go into ArrangeBoard and be compared with NumbersOnBoard. BoardSize and TileCount must
// already hold the wanted size.
void ArrangeBoard(const std::vector<int>& numbersByCell)
{
    const int n = BoardSize;
    const int cell = CellSizes[n];
    int blank = -1;
    for (int i = 0; i <= TileCount; ++i) {
        const int number = numbersByCell.at(i);
        TPanel* tile = Tiles[number];
        Board[i] = tile;
        if (number == 0)
            blank = i;
        else
            tile->move(CellOrigin(i, n, cell).left, CellOrigin(i, n, cell).top);
    }
    // The marks need the blank's cell, known only once the first loop is done.
    for (int i = 0; i <= TileCount; ++i)
        Board[i]->HelpContext = MarkPointingAt(i, blank, n);
    DragCell = -1;
    PickArmed = true;
}

std::vector<int> OneMoveFromSolved()
{
    std::vector<int> numbers;
    for (int k = 1; k <= TileCount; ++k)
        numbers.push_back(k);
    numbers.push_back(0);
    // On 3 x 3 this gives 1 to 7, then 0, then 8.
    std::swap(numbers[TileCount], numbers[TileCount - 1]);
    return numbers;
}

std::vector<int> NumbersOnBoard()
{
    std::vector<int> numbers;
    for (int i = 0; i <= TileCount; ++i)
        numbers.push_back(Board[i]->Tag == BlankNumber ? 0 : Board[i]->Tag);
    return numbers;
}

QPoint CellCenter(const TForm1* form, int cell)
{
    const int n = BoardSize;
    const int size = CellSizes[n];
    const TilePos origin = CellOrigin(cell, n, size);
    // Cell origins count from Panel1's corner, so its own offset is added.
    return QPoint(form->Panel1->Left() + origin.left + size / 2, form->Panel1->Top() + origin.top + size / 2);
}

QPoint ToWindow(const TForm1* form, QPoint client)
{
    return form->Client()->mapTo(form, client);
}

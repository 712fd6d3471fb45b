// The deal: a shuffled, always solvable board with the blank in the bottom-right cell.
#include "app/MainWindow.h"
#include "board/Deal.h"
#include "board/GameState.h"
#include "board/Inversions.h"
#include "board/MarkUpdates.h"
#include "board/MoveMark.h"
#include "board/Random.h"
#include "platform/controls/Panel.h"
#include "platform/controls/Timer.h"

void TForm1::NewGame()
{
    const int32_t n = BoardSize;
    const int32_t cellSize = CellSizes[n];
    TileCount = n * n - 1;

    // One repaint of the box for the whole deal instead of one per tile moved.
    Panel1->setUpdatesEnabled(false);
    for (int32_t i = 0; i < PoolSize; ++i) {
        TPanel* tile = Tiles[i];
        tile->Tag = i;
        tile->HelpContext = MoveNone;
        // Tiles 1 to TileCount are shown, the blank and the rest hidden.
        tile->setVisible(i >= 1 && i <= TileCount);
    }
    Tiles[0]->Tag = BlankNumber;
    Panel1->SetWidth(BoxEdge(n, cellSize));
    Panel1->SetHeight(BoxEdge(n, cellSize));
    for (int32_t k = 1; k <= TileCount; ++k) {
        Tiles[k]->SetCaption(QString::number(k));
        Tiles[k]->resize(cellSize, cellSize);
        Tiles[k]->SetFontSize(cellSize / 3);
    }
    Tiles[0]->resize(cellSize, cellSize);

    SeedFromClock();
    const std::vector<int32_t> numbers = DealtCells(DrawNumbers(TileCount), n);
    for (int32_t p = 0; p <= TileCount; ++p) {
        Board[p] = Tiles[numbers[p] == BlankNumber ? 0 : numbers[p]];
        const TilePos origin = CellOrigin(p, n, cellSize);
        Board[p]->move(origin.left, origin.top);
    }
    for (const MarkUpdate& around : MarksAround(TileCount, n))
        Board[around.cell]->HelpContext = around.mark;
    Panel1->setUpdatesEnabled(true);

    PickArmed = true;
    DragCell = -1;
    ElapsedSeconds = 0;
    Timer1->SetEnabled(true);
}

int32_t TForm1::Invers() const
{
    const CellNumbers numbers = NumbersByCell();
    return CountInversions(numbers.number.data(), numbers.count);
}

// The deal: a shuffled, always solvable board with the blank in the bottom-right cell.
#include "app/MainWindow.h"
#include "board/GameState.h"
#include "board/Inversions.h"
#include "board/MoveMark.h"
#include "board/Random.h"
#include "platform/Panel.h"
#include "platform/Timer.h"

void TForm1::NewGame()
{
    const int32_t N = BoardSize;
    const int32_t cell = CellSizes[N];
    TileCount = N * N - 1;
    const int32_t K = TileCount;

    // One repaint of the box for the whole deal instead of one per tile moved.
    Panel1->setUpdatesEnabled(false);
    for (int32_t i = 0; i < PoolSize; ++i) {
        TPanel* tile = Tiles[i];
        tile->Tag = i;
        tile->HelpContext = MoveNone;
        // Tiles 1 to K are shown, the blank and the rest hidden.
        tile->setVisible(i >= 1 && i <= K);
    }
    Tiles[0]->Tag = BlankNumber;
    Panel1->SetWidth(cell * N + 8);
    Panel1->SetHeight(cell * N + 8);
    for (int32_t k = 1; k <= K; ++k) {
        Tiles[k]->SetCaption(QString::number(k));
        Tiles[k]->resize(cell, cell);
        Tiles[k]->SetFontSize(cell / 3);
    }
    Tiles[0]->resize(cell, cell);

    SeedFromClock();
    bool placed[PoolSize] = {};
    for (int32_t p = 0; p < K; ++p) {
        int32_t v;
        do
            v = RandomBelow(K) + 1;
        while (placed[v]);
        placed[v] = true;
        Board[p] = Tiles[v];
        Board[p]->move((p % N) * cell + 4, (p / N) * cell + 4);
    }
    Board[K] = Tiles[0];
    Tiles[0]->move((N - 1) * cell + 4, (N - 1) * cell + 4);

    // An odd permutation cannot be solved: exchanging two neighbours makes it even.
    if (Invers() % 2 != 0) {
        std::swap(Board[K - 2], Board[K - 1]);
        Board[K - 1]->SetLeft((N - 2) * cell + 4);
        Board[K - 2]->SetLeft((N - 3) * cell + 4);
    }
    Board[K - 1]->HelpContext = MoveRight;
    Board[K - N]->HelpContext = MoveDown;
    Panel1->setUpdatesEnabled(true);

    PickArmed = true;
    DragCell = -1;
    ElapsedSeconds = 0;
    Timer1->SetEnabled(true);
}

int32_t TForm1::Invers() const
{
    int32_t numbers[PoolSize];
    for (int32_t i = 0; i <= TileCount; ++i)
        numbers[i] = Board[i]->Tag;
    return CountInversions(numbers, TileCount + 1);
}

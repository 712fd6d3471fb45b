// The main window's creation handler and the hit test: the tile pool and the cell under a point.
#include "app/MainWindow.h"
#include "board/CellGeometry.h"
#include "board/GameState.h"
#include "platform/controls/Fonts.h"
#include "platform/controls/Panel.h"
#include "settings/SettingsStore.h"

void TForm1::FormCreate()
{
    for (int32_t n = MinBoardSize; n <= MaxBoardSize; ++n)
        CellSizes[n] = CellSizeTable[n - MinBoardSize];

    // Arial, bold, made once for the whole pool; each deal gives it the size of its cells.
    const QFont tileFont = MappedFont(QStringLiteral("Arial"), 8, true);
    for (TPanel*& tile : Tiles) {
        tile = new TPanel(Panel1);
        tile->hide();
        tile->SetBevelWidth(TileBevelWidth);
        tile->setFont(tileFont);
        tile->SetFontColor(clRed);
        // A deal repaints every tile: one blit each of a face drawn before costs less.
        tile->SetFaceShared(true);
    }

    LoadSettings(*this);
    CheckSizeItem(BoardSize - MinBoardSize);
    NewGame();
}

int32_t TForm1::NomMesta(int32_t X, int32_t Y) const
{
    const BoxRect box{Panel1->Left(), Panel1->Top(), Panel1->Width(), Panel1->Height()};
    return CellAt(X, Y, box, BoardSize, CellSizes[BoardSize]);
}

// AddBoardSizeRows: the sizes come from the game's own bounds.
#include "support/BoardSizeRows.h"

#include "board/CellGeometry.h"

#include <QTest>

void AddBoardSizeRows()
{
    QTest::addColumn<int>("n");
    for (int n = MinBoardSize; n <= MaxBoardSize; ++n)
        QTest::addRow("%dx%d", n, n) << n;
}

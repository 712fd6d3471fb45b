// The board size as the window shows it: the checked size item and a freshly dealt board.
#pragma once

#include "app/MainWindow.h"
#include "board/GameState.h"
#include "platform/controls/Panel.h"
#include "support/BoardSetup.h"

#include <QAction>
#include <QList>
#include <QTest>
#include <algorithm>

// The board sizes whose items are checked.
inline QList<int> CheckedSizes(const TForm1& form)
{
    QList<int> sizes;
    for (int i = 0; i < 8; ++i)
        if ((form.*SizeItems[i])->isChecked())
            sizes << i + 3;
    return sizes;
}

// One check mark, on this size; a box and tiles of this size, every number once, the blank last.
inline void VerifyBoardOfSize(const TForm1& form, int size)
{
    QCOMPARE(BoardSize, size);
    QCOMPARE(CheckedSizes(form), QList<int>{size});
    QCOMPARE(TileCount, size * size - 1);
    QCOMPARE(form.Panel1->Width(), BoxEdge(size, CellSizes[size]));
    for (int k = 0; k < PoolSize; ++k)
        QCOMPARE(Tiles[k]->Visible(), k >= 1 && k <= TileCount);
    std::vector<int> numbers = NumbersOnBoard();
    QCOMPARE(numbers.back(), 0);
    std::sort(numbers.begin(), numbers.end());
    for (int i = 0; i <= TileCount; ++i)
        QCOMPARE(numbers[i], i);
}

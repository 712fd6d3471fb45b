// What a screen reader finds on the board: one entry per visible tile, named by its number, in cell order.
#include "board/GameState.h"
#include "platform/controls/Panel.h"
#include "support/BoardSetup.h"
#include "support/GameWindow.h"
#include "support/TestMain.h"

#include <QAccessible>
#include <QTest>

namespace {

// The names of the box's accessible children, in the order a reader walks them.
QStringList ReadBox(const TForm1* form)
{
    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(form->Panel1);
    QStringList names;
    for (int i = 0; i < box->childCount(); ++i) {
        QAccessibleInterface* child = box->child(i);
        names << child->text(QAccessible::Name);
        // A reader finds its way back up from any entry.
        if (box->indexOfChild(child) != i || child->parent()->object() != form->Panel1)
            names << QStringLiteral("<lost>");
    }
    return names;
}

// The numbers on the board cell by cell, the blank left out: what the box must read.
QStringList NumbersInCellOrder()
{
    QStringList names;
    for (const int number : NumbersOnBoard())
        if (number != 0)
            names << QString::number(number);
    return names;
}

} // namespace

class ScreenReaderTest : public QObject {
    Q_OBJECT

private slots:
    // Sizes are dealt in a row, down and up, so tiles a larger board showed are hidden again.
    void theBoxReadsEveryTileInCellOrder_data()
    {
        QTest::addColumn<QList<int>>("sizes");
        QTest::newRow("4x4 at start") << QList<int>{};
        QTest::newRow("10x10") << QList<int>{10};
        QTest::newRow("10x10 then 3x3") << QList<int>{10, 3};
        QTest::newRow("3x3 then 7x7") << QList<int>{3, 7};
    }

    void theBoxReadsEveryTileInCellOrder()
    {
        QFETCH(QList<int>, sizes);
        GameWindow game;
        for (const int size : sizes)
            game->MetMenu(size - MinBoardSize);
        QCOMPARE(ReadBox(game.Form()), NumbersInCellOrder());
        QCOMPARE(ReadBox(game.Form()).size(), TileCount);
    }

    // A committed move changes the order at once; a tile let go short of half a cell reads where it was.
    void movesReorderTheReading_data()
    {
        QTest::addColumn<bool>("committed");
        QTest::newRow("committed") << true;
        QTest::newRow("returned") << false;
    }

    void movesReorderTheReading()
    {
        QFETCH(bool, committed);
        GameWindow game;
        const QStringList before = ReadBox(game.Form());
        // The tile above the blank moves down into the last cell, far from its place in the reading.
        const int cell = CellSizes[BoardSize];
        game.Drag(TileCount - BoardSize, 0, committed ? cell - 2 : 3);
        QCOMPARE(ReadBox(game.Form()), NumbersInCellOrder());
        QCOMPARE(ReadBox(game.Form()) != before, committed);
    }

    // The blank and the pool's unused tiles are hidden; asked directly, a hidden tile still has
    // its name, but no reader reaches it through the box.
    void tilesAreNamedByTheirNumbersAndHiddenOnesAreNotReached()
    {
        GameWindow game;
        QAccessibleInterface* box = QAccessible::queryAccessibleInterface(game->Panel1);
        for (int k = 0; k < PoolSize; ++k) {
            QAccessibleInterface* tile = QAccessible::queryAccessibleInterface(Tiles[k]);
            QCOMPARE(tile->state().invisible, !Tiles[k]->Visible());
            QCOMPARE(box->indexOfChild(tile) >= 0, k >= 1 && k <= TileCount);
            if (Tiles[k]->Visible())
                QCOMPARE(tile->text(QAccessible::Name), QString::number(k));
        }
    }
};

VEKSO_TEST_MAIN(ScreenReaderTest)
#include "ScreenReaderTest.moc"

// A grid's accessible table follows the grid's rows and columns as they are when a screen reader asks.
#include "platform/controls/StringGrid.h"
#include "support/TestMain.h"

#include <QAccessible>
#include <QSet>

namespace {

// Every cell's text names its row and column in the grid.
void NameCells(TStringGrid& grid)
{
    for (int row = 0; row < grid.rowCount(); ++row) {
        for (int col = 0; col < grid.columnCount(); ++col)
            grid.SetCells(col, row, QStringLiteral("%1,%2").arg(row).arg(col));
    }
}

} // namespace

class GridAccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void cellsFollowTheGridsShape_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("cols");
        QTest::newRow("more rows") << 9 << 3;
        QTest::newRow("fewer rows") << 2 << 3;
        QTest::newRow("more columns") << 4 << 5;
        QTest::newRow("fewer columns, more rows") << 7 << 2;
    }

    void cellsFollowTheGridsShape()
    {
        QFETCH(int, rows);
        QFETCH(int, cols);
        // Three columns, four rows, the first of them fixed.
        TStringGrid grid(nullptr, 3, 4, 1);
        NameCells(grid);
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(&grid);
        QVERIFY(table && table->tableInterface());
        // A screen reader has walked the whole table once before the grid changes.
        for (int index = 0; index < table->childCount(); ++index)
            QVERIFY(table->child(index));

        grid.setRowCount(rows);
        grid.setColumnCount(cols);
        NameCells(grid);

        QCOMPARE(table->childCount(), rows * cols);
        QCOMPARE(table->tableInterface()->rowCount(), rows - 1);
        QCOMPARE(table->tableInterface()->columnCount(), cols);
        QSet<QAccessibleInterface*> seen;
        for (int index = 0; index < rows * cols; ++index) {
            QAccessibleInterface* cell = table->child(index);
            QVERIFY(cell);
            QCOMPARE(cell->text(QAccessible::Name), QStringLiteral("%1,%2").arg(index / cols).arg(index % cols));
            QCOMPARE(table->indexOfChild(cell), index);
            seen.insert(cell);
        }
        QCOMPARE(seen.size(), rows * cols);
        QCOMPARE(table->tableInterface()->cellAt(rows - 2, cols - 1)->text(QAccessible::Name),
                 QStringLiteral("%1,%2").arg(rows - 1).arg(cols - 1));
        QVERIFY(!table->child(rows * cols));
        QVERIFY(!table->tableInterface()->cellAt(rows - 1, 0));
        QVERIFY(!table->tableInterface()->cellAt(0, cols));
    }
};

VEKSO_TEST_MAIN(GridAccessibilityTest)
#include "GridAccessibilityTest.moc"

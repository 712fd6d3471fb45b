// The accessible table of a TStringGrid and its cells.
#include "platform/controls/GridAccessibility.h"

#include "platform/controls/StringGrid.h"

#include <QAccessibleWidget>
#include <QItemSelectionModel>
#include <QPointer>
#include <map>
#include <utility>

namespace {

QAccessibleInterface* GridCellAt(TStringGrid* grid, int row, int col);

// The numbers from 0 below count that pass the test.
template <class Test>
QList<int> Matching(int count, Test test)
{
    QList<int> found;
    for (int i = 0; i < count; ++i) {
        if (test(i))
            found.append(i);
    }
    return found;
}

// One cell of the grid, at a row and column of the grid itself (fixed rows counted). A cell of a
// fixed row is a column header; the others are table cells counted from the first row below them.
class GridCell : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    GridCell(TStringGrid* grid, int row, int col) : grid_(grid), row_(row), col_(col) {}

    bool isValid() const override { return !grid_.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return grid_ ? grid_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(grid_.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override
    {
        return grid_ && t == QAccessible::Name ? grid_->Cells(col_, row_) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override
    {
        if (!grid_ || !grid_->isVisible())
            return {};
        const QRect cell = grid_->visualRect(Index());
        return QRect(grid_->viewport()->mapToGlobal(cell.topLeft()), cell.size());
    }

    QAccessible::Role role() const override { return IsHeader() ? QAccessible::ColumnHeader : QAccessible::Cell; }

    QAccessible::State state() const override
    {
        QAccessible::State st;
        if (!grid_)
            return st;
        st.invisible = !grid_->isVisible();
        if (IsHeader())
            return st;
        st.selectable = true;
        st.selected = isSelected();
        st.focusable = true;
        st.focused = grid_->hasFocus() && grid_->currentIndex() == Index();
        return st;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableCellInterface && !IsHeader())
            return static_cast<QAccessibleTableCellInterface*>(this);
        return nullptr;
    }

    bool isSelected() const override { return grid_ && grid_->selectionModel()->isSelected(Index()); }
    QList<QAccessibleInterface*> columnHeaderCells() const override
    {
        QList<QAccessibleInterface*> headers;
        for (int row = 0; grid_ && row < grid_->FixedRows(); ++row)
            headers.append(GridCellAt(grid_, row, col_));
        return headers;
    }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return col_; }
    int rowIndex() const override { return grid_ ? row_ - grid_->FixedRows() : -1; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

private:
    bool IsHeader() const { return grid_ && row_ < grid_->FixedRows(); }
    QModelIndex Index() const { return grid_->model()->index(row_, col_); }

    QPointer<TStringGrid> grid_;
    int row_;
    int col_;
};

// The grid as a table. Its children are all cells row by row, the fixed row first, so that a
// child's number is the one Qt's item view gives a cell when it reports focus and changes.
class GridTable : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit GridTable(TStringGrid* grid) : QAccessibleWidget(grid, QAccessible::Table) {}

    ~GridTable() override
    {
        for (const auto& [cell, id] : ids_)
            QAccessible::deleteAccessibleInterface(id);
    }

    TStringGrid* Grid() const { return static_cast<TStringGrid*>(widget()); }

    QAccessibleInterface* Cell(int row, int col) const
    {
        TStringGrid* grid = Grid();
        if (row < 0 || col < 0 || row >= grid->rowCount() || col >= grid->columnCount())
            return nullptr;
        QAccessible::Id& id = ids_[{row, col}];
        if (!id)
            id = QAccessible::registerAccessibleInterface(new GridCell(grid, row, col));
        return QAccessible::accessibleInterface(id);
    }

    int childCount() const override { return Grid()->rowCount() * Grid()->columnCount(); }
    QAccessibleInterface* child(int index) const override
    {
        const int cols = Grid()->columnCount();
        return index < 0 || cols == 0 ? nullptr : Cell(index / cols, index % cols);
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        const int rows = Grid()->rowCount();
        const int cols = Grid()->columnCount();
        for (const auto& [cell, id] : ids_) {
            const auto [row, col] = cell;
            if (row < rows && col < cols && QAccessible::accessibleInterface(id) == child)
                return row * cols + col;
        }
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        const QModelIndex index = Grid()->indexAt(Grid()->viewport()->mapFromGlobal(QPoint(x, y)));
        return index.isValid() ? Cell(index.row(), index.column()) : nullptr;
    }
    QAccessibleInterface* focusChild() const override
    {
        const QModelIndex current = Grid()->currentIndex();
        return Grid()->hasFocus() && current.isValid() ? Cell(current.row(), current.column()) : nullptr;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override { return Cell(row + Fixed(), column); }
    QString columnDescription(int column) const override
    {
        return Fixed() > 0 ? Grid()->Cells(column, Fixed() - 1) : QString();
    }
    QString rowDescription(int) const override { return {}; }
    int columnCount() const override { return Grid()->columnCount(); }
    int rowCount() const override { return Grid()->rowCount() - Fixed(); }

    int selectedCellCount() const override { return int(selectedCells().size()); }
    QList<QAccessibleInterface*> selectedCells() const override
    {
        QList<QAccessibleInterface*> cells;
        for (const QModelIndex& index : Grid()->selectionModel()->selectedIndexes()) {
            if (index.row() >= Fixed())
                cells.append(Cell(index.row(), index.column()));
        }
        return cells;
    }
    int selectedColumnCount() const override { return int(selectedColumns().size()); }
    int selectedRowCount() const override { return int(selectedRows().size()); }
    QList<int> selectedColumns() const override
    {
        return Matching(columnCount(), [this](int col) { return isColumnSelected(col); });
    }
    QList<int> selectedRows() const override
    {
        return Matching(rowCount(), [this](int row) { return isRowSelected(row); });
    }
    bool isColumnSelected(int column) const override
    {
        for (int row = Fixed(); row < Grid()->rowCount(); ++row) {
            if (!Grid()->selectionModel()->isSelected(Grid()->model()->index(row, column)))
                return false;
        }
        return rowCount() > 0;
    }
    bool isRowSelected(int row) const override
    {
        return Grid()->selectionModel()->isRowSelected(row + Fixed(), QModelIndex());
    }
    // The player selects with the pointer and the keyboard; a screen reader only reads.
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    // Cells are looked up by row and column as the grid has them when asked, and read their texts
    // then: a change of rows or columns needs no bookkeeping here.
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

private:
    int Fixed() const { return Grid()->FixedRows(); }

    // Made as screen readers ask for them, kept by row and column of the grid, so a cell keeps its
    // id while rows or columns come and go. One that falls outside the grid is never handed out
    // again and goes with the table.
    mutable std::map<std::pair<int, int>, QAccessible::Id> ids_;
};

QAccessibleInterface* GridCellAt(TStringGrid* grid, int row, int col)
{
    auto* table = static_cast<GridTable*>(QAccessible::queryAccessibleInterface(grid));
    return table ? table->Cell(row, col) : nullptr;
}

} // namespace

QAccessibleInterface* GridAccessibleFactory(const QString& className, QObject* object)
{
    // Asked by class name before Qt's own factory is asked with a base's, whatever the order the
    // factories were installed in.
    if (className == QLatin1String(TStringGrid::staticMetaObject.className()))
        return new GridTable(static_cast<TStringGrid*>(object));
    return nullptr;
}

void EnableGridAccessibility(TStringGrid* grid)
{
    // With a screen reader running, Qt's item view may have made its own table for the grid while
    // the grid was being built, before the grid's own class existed.
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(grid);
    if (made && !dynamic_cast<GridTable*>(made))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

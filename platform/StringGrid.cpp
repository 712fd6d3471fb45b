// TStringGrid over QTableWidget: headers hidden, fixed rows painted as such, lines by a delegate.
#include "platform/StringGrid.h"

#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>

namespace {

// Qt's own grid draws every line; the grid options want some of them only.
class GridLines : public QStyledItemDelegate {
public:
    // The grid is also the delegate's parent and deletes it, so the plain pointer does not outlive
    // its target.
    explicit GridLines(TStringGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const bool fixed = index.row() < grid_->FixedRows();
        // The fill comes before the base class paints, or it would cover the cell's text.
        if (fixed)
            painter->fillRect(option.rect, ToQColor(clBtnFace));
        QStyledItemDelegate::paint(painter, option, index);
        const unsigned options = grid_->Options();
        painter->save();
        // Lines go on after the cell's content, so that a selection background cannot hide them.
        // The painter is shared with other cells, hence the save and restore around the pen.
        painter->setPen(option.palette.color(QPalette::Mid));
        // The row's kind picks which option bit is tested: with one fixed row, row 0 looks at
        // goFixedVertLine and row 1 at goVertLine.
        if (options & (fixed ? goFixedVertLine : goVertLine))
            painter->drawLine(option.rect.topRight(), option.rect.bottomRight());
        if (options & (fixed ? goFixedHorzLine : goHorzLine))
            painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
        painter->restore();
    }

private:
    TStringGrid* grid_;
};

} // namespace

// The base class takes rows before columns, the reverse of this constructor; rowCount includes the
// fixed rows.
TStringGrid::TStringGrid(QWidget* parent, int colCount, int rowCount, int fixedRows)
    : QTableWidget(rowCount, colCount, parent), fixedRows_(fixedRows)
{
    horizontalHeader()->hide();
    verticalHeader()->hide();
    // Without this the style's own minimum could keep rows taller than the height asked for.
    verticalHeader()->setMinimumSectionSize(1);
    setShowGrid(false);
    setWordWrap(false);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setItemDelegate(new GridLines(this));
    SetOptions(options_);
}

QString TStringGrid::Cells(int col, int row) const
{
    // A cell that was never set has no item and reads as an empty string.
    const QTableWidgetItem* cell = item(row, col);
    return cell ? cell->text() : QString();
}

void TStringGrid::SetCells(int col, int row, const QString& text)
{
    // The table owns the new item and deletes the one it replaces, so pointers to a cell's old
    // item must not be kept.
    auto* cell = new QTableWidgetItem(text);
    cell->setFlags(row < fixedRows_ ? Qt::ItemIsEnabled : Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    setItem(row, col, cell);
}

void TStringGrid::SetOptions(unsigned options)
{
    options_ = options;
    // The selection mode has to be passed on here, while the line options are read by the delegate
    // at each paint and need only the repaint below.
    setSelectionMode(options & goRangeSelect ? QAbstractItemView::ContiguousSelection
                                             : QAbstractItemView::SingleSelection);
    viewport()->update();
}

void TStringGrid::SetColWidth(int col, int width)
{
    setColumnWidth(col, width);
}

void TStringGrid::SetDefaultRowHeight(int height)
{
    // The default serves rows added later; the loop gives every present row the same height,
    // overriding any set singly.
    verticalHeader()->setDefaultSectionSize(height);
    for (int row = 0; row < rowCount(); ++row)
        setRowHeight(row, height);
}

void TStringGrid::SetColor(TColor color)
{
    QPalette p = palette();
    p.setColor(QPalette::All, QPalette::Base, ToQColor(color));
    setPalette(p);
}

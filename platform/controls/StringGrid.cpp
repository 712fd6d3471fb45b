// TStringGrid over QTableWidget: headers hidden, cells, lines and focus drawn by a delegate.
#include "platform/controls/StringGrid.h"

#include "platform/controls/GridAccessibility.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPainter>
#include <QStyledItemDelegate>

namespace {

// A cell's text starts two pixels in from the cell's left and top, clear of the grid lines.
constexpr int TextInset = 2;

// Draws each cell: the cell face, the text whole and clipped at the cell's
// edge, the lines the options ask for, and a dotted frame on the current cell while the grid has
// the focus. The current cell is not highlighted; other selected cells are.
class GridCells : public QStyledItemDelegate {
public:
    explicit GridCells(TStringGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const bool fixed = index.row() < grid_->FixedRows();
        const bool focused = option.state & QStyle::State_HasFocus;
        const bool highlighted = !fixed && !focused && (option.state & QStyle::State_Selected);
        const QRect cell = option.rect.adjusted(0, 0, -TStringGrid::GridLineWidth, -TStringGrid::GridLineWidth);
        painter->save();
        if (fixed)
            painter->fillRect(cell, ToQColor(clBtnFace));
        else if (highlighted)
            painter->fillRect(cell, option.palette.color(QPalette::Highlight));

        painter->setClipRect(cell);
        painter->setFont(option.font);
        painter->setPen(option.palette.color(highlighted ? QPalette::HighlightedText : QPalette::Text));
        painter->drawText(cell.adjusted(TextInset, TextInset, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                          index.data(Qt::DisplayRole).toString());
        if (focused) {
            QPen dots(option.palette.color(QPalette::Text), 0, Qt::CustomDashLine);
            dots.setDashPattern({1, 1});
            painter->setPen(dots);
            painter->drawRect(cell.adjusted(0, 0, -1, -1));
        }
        painter->setClipping(false);

        const unsigned options = grid_->Options();
        painter->setPen(option.palette.color(QPalette::Mid));
        if (options & (fixed ? goFixedVertLine : goVertLine))
            painter->drawLine(option.rect.topRight(), option.rect.bottomRight());
        if (options & (fixed ? goFixedHorzLine : goHorzLine))
            painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
        painter->restore();
    }

private:
    TStringGrid* grid_;
};

// Keeps the current cell out of the fixed rows: the keyboard, the pointer and the first focus
// all move it through here, and a request for a fixed cell leaves it where it is, or puts it on
// the first cell below the fixed rows when there is no current cell yet.
class DataCellsCurrent : public QItemSelectionModel {
public:
    DataCellsCurrent(QAbstractItemModel* model, int fixedRows, QObject* parent)
        : QItemSelectionModel(model, parent), fixedRows_(fixedRows)
    {
    }

    void setCurrentIndex(const QModelIndex& index, QItemSelectionModel::SelectionFlags command) override
    {
        if (!index.isValid() || index.row() >= fixedRows_) {
            QItemSelectionModel::setCurrentIndex(index, command);
            return;
        }
        if (!currentIndex().isValid())
            QItemSelectionModel::setCurrentIndex(model()->index(fixedRows_, index.column()), QItemSelectionModel::NoUpdate);
    }

private:
    int fixedRows_;
};

} // namespace

TStringGrid::TStringGrid(QWidget* parent, int colCount, int rowCount, int fixedRows)
    : QTableWidget(rowCount, colCount, parent), fixedRows_(fixedRows)
{
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setMinimumSectionSize(1);
    // A sunken edge, two pixels wide, sets the cells apart from the window's face.
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    setShowGrid(false);
    setWordWrap(false);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setItemDelegate(new GridCells(this));
    QItemSelectionModel* initial = selectionModel();
    setSelectionModel(new DataCellsCurrent(model(), fixedRows_, this));
    delete initial;
    SetOptions(options_);
    EnableGridAccessibility(this);
}

QString TStringGrid::Cells(int col, int row) const
{
    const QTableWidgetItem* cell = item(row, col);
    return cell ? cell->text() : QString();
}

void TStringGrid::SetCells(int col, int row, const QString& text)
{
    auto* cell = new QTableWidgetItem(text);
    cell->setFlags(row < fixedRows_ ? Qt::ItemIsEnabled : Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    setItem(row, col, cell);
}

void TStringGrid::SetOptions(unsigned options)
{
    options_ = options;
    setSelectionMode(options & goRangeSelect ? QAbstractItemView::ContiguousSelection
                                             : QAbstractItemView::SingleSelection);
    viewport()->update();
}

int TStringGrid::ColWidth(int col) const
{
    return columnWidth(col) - GridLineWidth;
}

void TStringGrid::SetColWidth(int col, int width)
{
    setColumnWidth(col, width + GridLineWidth);
}

int TStringGrid::DefaultRowHeight() const
{
    return verticalHeader()->defaultSectionSize() - GridLineWidth;
}

void TStringGrid::SetDefaultRowHeight(int height)
{
    verticalHeader()->setDefaultSectionSize(height + GridLineWidth);
    for (int row = 0; row < rowCount(); ++row)
        setRowHeight(row, height + GridLineWidth);
}

void TStringGrid::SetColor(TColor color)
{
    QPalette p = palette();
    p.setColor(QPalette::All, QPalette::Base, ToQColor(color));
    setPalette(p);
}

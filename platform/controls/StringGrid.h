// A read-only grid of text cells with fixed rows on top and grid lines chosen by options.
#pragma once

#include "platform/controls/Color.h"

#include <QString>
#include <QTableWidget>

enum TGridOption : unsigned {
    goFixedVertLine = 1u << 0,
    goFixedHorzLine = 1u << 1,
    goVertLine = 1u << 2,
    goHorzLine = 1u << 3,
    goRangeSelect = 1u << 4,
};

// A column's width and a row's height are those of its cells, as the layout gives them; the
// one-pixel grid line right of and below each cell comes on top of them. Texts are
// drawn whole from the cell's top left, clipped at its edge, never shortened with an ellipsis. The
// current cell never lies in a fixed row, and screen readers read the fixed row as the column header.
class TStringGrid : public QTableWidget {
    // A class name of its own, which screen readers' accessibility factories are asked with first.
    Q_OBJECT

public:
    static constexpr int GridLineWidth = 1;

    TStringGrid(QWidget* parent, int colCount, int rowCount, int fixedRows);

    QString Cells(int col, int row) const;
    void SetCells(int col, int row, const QString& text);

    int FixedRows() const { return fixedRows_; }
    unsigned Options() const { return options_; }
    void SetOptions(unsigned options);
    int ColWidth(int col) const;
    void SetColWidth(int col, int width);
    int DefaultRowHeight() const;
    void SetDefaultRowHeight(int height);
    // The colour of the cells below the fixed rows; fixed rows have the button face colour.
    void SetColor(TColor color);

private:
    int fixedRows_;
    unsigned options_ = goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine;
};

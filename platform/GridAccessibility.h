// What a screen reader finds in a TStringGrid: a table whose column header is the grid's fixed row.
#pragma once

class TStringGrid;

// Makes the grid answer screen readers with its own table: the rows below the fixed rows as the
// table, the fixed row as the column header, and no row header. Qt's own table view would expose
// its hidden numbered headers instead. Called once the grid is fully built.
void EnableGridAccessibility(TStringGrid* grid);

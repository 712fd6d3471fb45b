// What a screen reader finds in a TStringGrid: a table whose column header is the grid's fixed row.
#pragma once

class QAccessibleInterface;
class QObject;
class QString;
class TStringGrid;

// A factory for QAccessible::installFactory: a grid answers screen readers with its own table, the
// rows below the fixed rows as the table, the fixed row as the column header, and no row header.
// Qt's own table view would expose its hidden numbered headers instead.
QAccessibleInterface* GridAccessibleFactory(const QString& className, QObject* object);

// Drops the table Qt's item view may have made for the grid while the grid was being built, before
// the grid's own class existed, so that screen readers get the grid's own. Called once the grid is
// fully built.
void EnableGridAccessibility(TStringGrid* grid);

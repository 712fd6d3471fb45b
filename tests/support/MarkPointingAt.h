// The move mark a cell should carry for a blank at a given cell: what the tests hold boards to.
#pragma once

// For a cell of a board of edge n: the mark pointing at the blank when the cell is its orthogonal
// neighbour, MoveNone otherwise.
int MarkPointingAt(int cell, int blank, int n);

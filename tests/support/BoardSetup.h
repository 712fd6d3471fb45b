// Puts the game into a chosen position and turns cells into pointer positions, for GUI tests.
#pragma once

#include <QPoint>
#include <vector>

class TForm1;

// Places the tiles by number, cell by cell (0 marks the blank), on the current board size; marks
// the blank's neighbours as a committed move would and arms the drag.
void ArrangeBoard(const std::vector<int>& numbersByCell);

// The solved position of the current board size with the blank moved back by one step to the left.
std::vector<int> OneMoveFromSolved();

// Numbers cell by cell as the game state holds them (0 for the blank).
std::vector<int> NumbersOnBoard();

// Centre of a cell in the main window's client coordinates.
QPoint CellCenter(const TForm1* form, int cell);

// A client-area point in the coordinates of the window handle, for the QWindow overloads of QTest.
QPoint ToWindow(const TForm1* form, QPoint client);

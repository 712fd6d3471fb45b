// One data row per board size, for tests that run on every size.
#pragma once

// Adds the int column "n" and a row "NxN" for each board size 3 to 10.
void AddBoardSizeRows();

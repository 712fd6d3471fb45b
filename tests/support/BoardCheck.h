// What a sound game state looks like, checked against the pool and the cell map.
#pragma once

#include <QString>

// Empty when the game state is sound; otherwise what is wrong: every tile once on the board and
// at its cell, the right tiles shown, and marks only next to the blank pointing at it (none at all
// once a game is completed: running false).
QString BoardBroken(bool running);

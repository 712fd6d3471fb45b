// Completion on the cell map: a solved board, and whether a release completes the game.
#pragma once

#include <cstdint>
#include <span>

// Numbers by cell stand solved exactly when no pair is in the wrong order: 1, 2, ... and the
// blank (BlankNumber, the largest) last.
bool IsSolved(std::span<const int32_t> numbersByCell);

// A release completes the game when the board is solved while the clock still runs; a stopped
// clock means this game was completed before.
bool CompletesGame(std::span<const int32_t> numbersByCell, bool clockRunning);

// How long the game waits for a lock that another copy of it (or another tab) holds.
#pragma once

// A holder keeps its lock for a moment only; a lock not given within this counts as a file that
// cannot be opened, so that a stuck holder never hangs the game.
constexpr int LockPatienceMs = 5000;

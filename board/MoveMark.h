// Move marks: the side on which the blank lies next to a tile; and the blank's number.
#pragma once

#include <cstdint>

constexpr int32_t MoveNone = 0;
constexpr int32_t MoveRight = 1;
constexpr int32_t MoveUp = 2;
constexpr int32_t MoveLeft = 3;
constexpr int32_t MoveDown = 4;

// Larger than every tile number, so the blank sorts last.
constexpr int32_t BlankNumber = 100;

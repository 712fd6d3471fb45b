// The deal on plain numbers: the draw and the exchange that makes it solvable.
#pragma once

#include <cstdint>
#include <vector>

// Tile numbers 1 to tileCount in the order the generator draws them for cells 0, 1, ...: each
// cell redraws until it gets a number no earlier cell holds. The caller seeds the generator.
std::vector<int32_t> DrawNumbers(int32_t tileCount);

// Numbers by cell for a whole board of edge n: the drawn numbers, then the blank in the last cell;
// an odd arrangement, which cannot be solved, gets the two cells left of the blank exchanged.
std::vector<int32_t> DealtCells(const std::vector<int32_t>& drawn, int32_t n);

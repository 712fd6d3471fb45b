// The move marks that change when a tile slides into the blank.
#pragma once

#include <cstdint>
#include <vector>

struct MarkUpdate {
    int32_t cell;
    int32_t mark;
};

// move: the mark of the tile that left cell d (now the blank's cell) on a board of edge n.
// Tiles next to d get the mark pointing at d; the old blank's other neighbours lose theirs.
std::vector<MarkUpdate> MarkUpdates(int32_t move, int32_t d, int32_t n);

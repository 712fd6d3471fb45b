// The move marks that a deal, a committed move and a completed game set, from the one rule.
#pragma once

#include <array>
#include <cstdint>

struct MarkUpdate {
    int32_t cell;
    int32_t mark;
};

// Marks to set, in a fixed buffer: the release that commits a move must not allocate. A move
// changes at most seven marks, the four around the new blank and three more around the old one.
class MarkUpdateList {
public:
    static constexpr int32_t Capacity = 7;

    void Add(MarkUpdate update) { updates_[size_++] = update; }
    const MarkUpdate* begin() const { return updates_.data(); }
    const MarkUpdate* end() const { return updates_.data() + size_; }

private:
    std::array<MarkUpdate, Capacity> updates_{};
    int32_t size_ = 0;
};

// The blank's neighbours on a board of edge n, each with the mark pointing at the blank: what a
// deal gives the corner's neighbours and a completed game takes away from them.
MarkUpdateList MarksAround(int32_t blank, int32_t n);

// After a committed move on a board of edge n: move is the mark of the tile that left cell d (now
// the blank's cell). The tiles around d get the mark pointing at d, the tile that moved included;
// the old blank's other neighbours lose theirs. No two updates name the same cell.
MarkUpdateList MarkUpdates(int32_t move, int32_t d, int32_t n);

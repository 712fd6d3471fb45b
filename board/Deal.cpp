// The deal's rules: uniform draw by redrawing taken numbers, parity fixed by one exchange.
#include "board/Deal.h"

#include "board/Inversions.h"
#include "board/MoveMark.h"
#include "board/Random.h"

#include <utility>

std::vector<int32_t> DrawNumbers(int32_t tileCount)
{
    std::vector<int32_t> numbers;
    numbers.reserve(tileCount);
    std::vector<bool> taken(tileCount + 1);
    for (int32_t p = 0; p < tileCount; ++p) {
        int32_t v;
        do
            v = RandomBelow(tileCount) + 1;
        while (taken[v]);
        taken[v] = true;
        numbers.push_back(v);
    }
    return numbers;
}

std::vector<int32_t> DealtCells(const std::vector<int32_t>& drawn, int32_t n)
{
    std::vector<int32_t> cells = drawn;
    cells.push_back(BlankNumber);
    const int32_t k = n * n - 1;
    // The blank is last and largest, so it adds no inversion: exchanging two neighbours makes an
    // odd count even.
    if (CountInversions(cells.data(), k + 1) % 2 != 0)
        std::swap(cells[k - 2], cells[k - 1]);
    return cells;
}

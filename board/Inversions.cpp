// Pairs (i, j), i < j, whose numbers stand in the wrong order.
#include "board/Inversions.h"

int32_t CountInversions(const int32_t* numbers, int32_t count)
{
    int32_t inversions = 0;
    for (int32_t i = 0; i < count; ++i)
        for (int32_t j = i + 1; j < count; ++j)
            if (numbers[i] > numbers[j])
                ++inversions;
    return inversions;
}

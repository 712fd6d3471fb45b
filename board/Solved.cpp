// The solved test is the inversion count, the same count the deal's parity fix reads.
#include "board/Solved.h"

#include "board/Inversions.h"

bool IsSolved(std::span<const int32_t> numbersByCell)
{
    return CountInversions(numbersByCell.data(), static_cast<int32_t>(numbersByCell.size())) == 0;
}

bool CompletesGame(std::span<const int32_t> numbersByCell, bool clockRunning)
{
    return clockRunning && IsSolved(numbersByCell);
}

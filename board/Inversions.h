// The inversion count of a run of tile numbers: 0 exactly when they stand in ascending order.
#pragma once

#include <cstdint>

int32_t CountInversions(const int32_t* numbers, int32_t count);

// splitmix64, whose high bits are as well mixed as its low ones, so a draw can take the top 31.
#include "board/Random.h"

#include <chrono>

namespace {

uint64_t state = 0;
uint64_t seedings = 0;
std::function<uint64_t()> seedSource;

uint64_t Next()
{
    state += 0x9E3779B97F4A7C15ull;
    uint64_t z = state;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

uint64_t ClockSeed()
{
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const auto nanoseconds = static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
    return nanoseconds ^ (++seedings * 0xD1B54A32D192ED03ull);
}

} // namespace

void SeedFromClock()
{
    state = seedSource ? seedSource() : ClockSeed();
}

int32_t RandomBelow(int32_t n)
{
    if (n <= 0)
        return 0;
    const auto draw = static_cast<int32_t>(Next() >> 33);
    return draw % n;
}

void SetSeedSource(std::function<uint64_t()> source)
{
    seedSource = std::move(source);
}

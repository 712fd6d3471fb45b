// The game's pseudo-random generator: reseeded at every deal, draws of 31 bits.
#pragma once

#include <cstdint>
#include <functional>

// Seeds the generator with a value that differs at every call: the clock to the nanosecond
// mixed with a count of the calls, so two deals in one second still differ.
void SeedFromClock();

// A non-negative 31-bit draw reduced modulo n; 0 when n is 0, without advancing the generator.
int32_t RandomBelow(int32_t n);

// Replaces the seed source of SeedFromClock (tests use a fixed one to reproduce deals);
// an empty function restores the clock.
void SetSeedSource(std::function<uint64_t()> source);

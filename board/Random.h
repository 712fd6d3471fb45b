// The game's pseudo-random generator: reseeded at every deal, draws of 31 bits.
#pragma once

#include <cstdint>
#include <functional>

// Seeds the generator with a value that differs at every call: the clock to the nanosecond
// mixed with a count of the calls, so two deals in one second still differ.
void SeedFromClock();

// A non-negative 31-bit draw reduced modulo n; 0 when n is 0, without advancing the generator.
// The reduction makes each of the first 2^31 mod n results one draw in 2^31 likelier than the
// others: a bias below n / 2^31, under 5e-8 for the 99 tiles of the largest board.
int32_t RandomBelow(int32_t n);

// Replaces the seed source of SeedFromClock (tests use a fixed one to reproduce deals);
// an empty function restores the clock.
void SetSeedSource(std::function<uint64_t()> source);

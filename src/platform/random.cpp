// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/random.h"

#include <ctime>

// Turns the clock's seconds into a 32-bit seed, and steps a 32-bit state whose upper half yields
// the values.
std::uint32_t SeedFromClock()
{
    return MixSeed(std::uint64_t(std::time(nullptr)));
}

std::uint32_t MixSeed(std::uint64_t seconds)
{
    std::uint64_t z = seconds + 0x9e3779b97f4a7c15u;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9u;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebu;
    return std::uint32_t(z ^ (z >> 31));
}

int ClassicRandEngine::Next()
{
    state_ = state_ * 214013u + 2531011u;
    return int((state_ >> 16) & 0x7fffu);
}

int Random::Below(int n)
{
    if (n < ValueRange)
        return DrawBelow(Next(), n);
    // floor(v * n / 32768^k) for the k-value number v, worked from its least significant value
    // up so that nothing overflows: each step keeps the floor of the part seen so far.
    int values[3];
    int count = 0;
    for (std::int64_t reach = 1; reach < n; reach *= ValueRange)
        values[count++] = Next();
    std::int64_t scaled = 0;
    while (count > 0)
        scaled = (scaled + std::int64_t(values[--count]) * n) / ValueRange;
    return int(scaled);
}

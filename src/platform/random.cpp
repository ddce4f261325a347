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

int ClockRandom::Next()
{
    state_ = state_ * 214013u + 2531011u;
    // State 1 steps to 2745024, which gives 41.
    return int((state_ >> 16) & 0x7fffu);
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The program's one pseudo-random generator: values 0 to 32767, and the draw below n that
// every random choice of the program makes from them.
#pragma once

#include <cstdint>

// Maps a generator value r (0..32767) to 0..n-1 as r * n / 32768 in 32-bit arithmetic.
constexpr int DrawBelow(int r, int n)
{
    return int(std::int32_t(r) * std::int32_t(n) / 32768);
}

class Random {
public:
    virtual ~Random() = default;
    // The next value, 0 to 32767.
    virtual int Next() = 0;
    // Restarts the sequence; a scripted generator ignores it.
    virtual void Seed(std::uint32_t) {}
    // A fresh draw below n: DrawBelow(Next(), n).
    int Below(int n) { return DrawBelow(Next(), n); }
};

// A seed from the clock's seconds, mixed so that starts a second apart begin far apart: the
// engine's first value follows its seed slowly, and a raw clock would pose the same first
// reaction for more than an hour.
std::uint32_t SeedFromClock();
// The mixing step of SeedFromClock, for a given count of seconds.
std::uint32_t MixSeed(std::uint64_t seconds);

// A linear congruential engine of the classic C runtime kind.
class ClockRandom : public Random {
public:
    // Starts as the C runtime's generator does before it is seeded; the frame seeds it
    // from the clock.
    explicit ClockRandom(std::uint32_t seed = 1) : state_(seed) {}
    void Seed(std::uint32_t seed) override { state_ = seed; }
    int Next() override;

private:
    std::uint32_t state_;
};

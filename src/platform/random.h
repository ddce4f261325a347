// SPDX-License-Identifier: GPL-3.0-or-later
// The program's one pseudo-random generator: values 0 to 32767, and the draws below n that
// every random choice of the program makes from them.
#pragma once

#include <cstdint>

// One generator value has 15 bits: 0 to ValueRange - 1.
inline constexpr int ValueRange = 32768;

// Maps a generator value r (0..32767) to 0..n-1 as r * n / 32768. This is the draw of every
// choice among fewer than 32,768 entries; it reaches each of them.
constexpr int DrawBelow(int r, int n)
{
    return int(std::int64_t(r) * std::int64_t(n) / ValueRange);
}

class Random {
public:
    virtual ~Random() = default;
    // The next value, 0 to 32767.
    virtual int Next() = 0;
    // Restarts the sequence; a scripted generator ignores it.
    virtual void Seed(std::uint32_t) {}
    // A fresh draw below n (n >= 1). Below 32,768 it is DrawBelow(Next(), n), one value; from
    // 32,768 on, one value cannot tell the entries apart, so as many values as n needs are read,
    // the first the most significant, and scaled down the same way, which reaches every entry.
    int Below(int n);
};

// Draws one of the n entries for which pending(i) holds, or returns -1 when none does. Below
// 32,768 entries it draws until it meets a pending one, as the exercises always have; from
// 32,768 on it draws among the pending entries alone, so that a cycle ends however few are left.
template <class Pending>
int DrawPending(Random& random, int n, Pending pending)
{
    int left = 0;
    for (int i = 0; i < n; ++i)
        left += pending(i) ? 1 : 0;
    if (left == 0)
        return -1;
    if (n < ValueRange) {
        int i;
        do
            i = random.Below(n);
        while (!pending(i));
        return i;
    }
    int skip = random.Below(left);
    for (int i = 0;; ++i)
        if (pending(i) && skip-- == 0)
            return i;
}

// A seed from the clock's seconds, mixed so that starts a second apart begin far apart: the
// engine's first value follows its seed slowly, and a raw clock would pose the same first
// reaction for more than an hour.
std::uint32_t SeedFromClock();
// The mixing step of SeedFromClock, for a given count of seconds.
std::uint32_t MixSeed(std::uint64_t seconds);

// The linear congruential engine of the classic C runtime's rand(): the same values in the same
// order from the same seed, 15 bits each.
class ClassicRandEngine : public Random {
public:
    // Starts as the C runtime's generator does before it is seeded; the frame seeds it
    // from the clock.
    explicit ClassicRandEngine(std::uint32_t seed = 1) : state_(seed) {}
    void Seed(std::uint32_t seed) override { state_ = seed; }
    int Next() override;

private:
    std::uint32_t state_;
};

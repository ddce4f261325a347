// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/random.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <vector>

TEST(DrawBelow, MapsTheWholeRangeOntoTheIndices)
{
    EXPECT_EQ(DrawBelow(0, 2), 0);
    EXPECT_EQ(DrawBelow(32767, 2), 1);
    EXPECT_EQ(DrawBelow(16383, 2), 0);
    EXPECT_EQ(DrawBelow(16384, 2), 1);
    EXPECT_EQ(DrawBelow(32767, 100), 99);
    EXPECT_EQ(DrawBelow(0, 5), 0);
    EXPECT_EQ(DrawBelow(32767, 5), 4);
}

TEST(ClockRandom, StaysInRangeAndReachesBothEnds)
{
    ClockRandom random(12345);
    std::set<int> halves;
    for (int i = 0; i < 10000; ++i) {
        const int r = random.Next();
        ASSERT_GE(r, 0);
        ASSERT_LE(r, 32767);
        halves.insert(DrawBelow(r, 2));
    }
    EXPECT_EQ(halves.size(), 2u);
}

// The first values of the classic C runtime engine, x' = x * 214013 + 2531011 (mod 2^32), each
// value bits 16 to 30 of x': computed from that definition apart from the program, not taken from a run.
TEST(ClockRandom, FirstValuesAreThoseOfTheClassicEngine)
{
    struct Row {
        const char* name;
        std::function<void(ClockRandom&)> start;
        std::vector<int> first;
    };
    const Row rows[] = {
        {"unseeded", [](ClockRandom&) {}, {41, 18467, 6334, 26500, 19169}},
        {"seeded with 12345", [](ClockRandom& r) { r.Seed(12345); }, {7584, 19164, 25795, 22125, 5828}},
        {"seeded anew after drawing", [](ClockRandom& r) { r.Next(); r.Next(); r.Seed(7); },
         {61, 17422, 15215, 7040, 15521}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ClockRandom random;
        row.start(random);
        std::vector<int> drawn;
        for (std::size_t i = 0; i < row.first.size(); ++i)
            drawn.push_back(random.Next());
        EXPECT_EQ(drawn, row.first);
    }
    ClockRandom constructed(12345);
    EXPECT_EQ(constructed.Next(), 7584) << "a seed given at construction starts the same sequence";
}

TEST(SeedFromClock, StartsASecondApartDrawDifferentFirstValues)
{
    // Raw seconds s and s + 1 give first values about 3 apart out of 32768; mixed seeds must not.
    int firstOnes = 0;
    const std::uint64_t now = 1'798'000'000;
    for (std::uint64_t second = now; second < now + 64; ++second) {
        ClockRandom random(MixSeed(second));
        firstOnes += random.Below(2);
    }
    EXPECT_GT(firstOnes, 16);
    EXPECT_LT(firstOnes, 48);
}

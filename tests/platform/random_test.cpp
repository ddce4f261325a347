// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/random.h"
#include "support/scripted.h"

#include <gtest/gtest.h>

#include <algorithm>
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
    EXPECT_EQ(DrawBelow(32767, 32767), 32766) << "the largest n of one value, without overflow";
}

// Below n reads one value under 32,768 and as many as n needs from there on, the first the most
// significant; each row's index is worked by hand from floor(v * n / 32768^k).
TEST(RandomBelow, ReadsAsManyValuesAsTheCountNeeds)
{
    struct Row {
        const char* name;
        int n;
        std::vector<int> values;
        int index;
    };
    const std::vector<Row> rows = {
        {"one value below 32768", 32767, {32767}, 32766},
        {"32768 entries take one value each", 32768, {32767}, 32767},
        {"two values reach the last of 100000", 100000, {32767, 32767}, 99999},
        {"and the first", 100000, {0, 0}, 0},
        {"half of the first value is half way", 65539, {16384, 0}, 32769},
        {"where 32 bits overflowed", 65539, {32767, 32767}, 65538},
        {"the low value tips the index over", 40000, {0, 26844}, 1},
        {"the low value falls just short", 40000, {0, 26843}, 0},
        {"three values past 2^30", 1 << 30 | 1, {32767, 32767, 32767}, 1 << 30},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ScriptedRandom random;
        for (int value : row.values)
            random.Push({value});
        EXPECT_EQ(random.Below(row.n), row.index);
        EXPECT_EQ(random.Left(), 0u);
    }
}

TEST(RandomBelow, ReachesEveryEntryOfALargeSet)
{
    // Under one value per draw only 32,768 of the entries could come up, the top ones never.
    const int n = 100'000;
    ClassicRandEngine random(2027);
    std::vector<bool> seen(n);
    int distinct = 0;
    int highest = 0;
    for (int draw = 0; draw < 400'000; ++draw) {
        const int i = random.Below(n);
        ASSERT_GE(i, 0);
        ASSERT_LT(i, n);
        distinct += seen[std::size_t(i)] ? 0 : 1;
        seen[std::size_t(i)] = true;
        highest = std::max(highest, i);
    }
    EXPECT_GT(distinct, 90'000);
    EXPECT_GE(highest, n - 10);
}

TEST(DrawPending, RedrawsBelow32768AsTheExercisesAlwaysHave)
{
    // Entries 0 and 2 of 3 are used: the first value draws 2, the second 1.
    ScriptedRandom random{32767, 16384};
    const std::vector<bool> pending = {false, true, false};
    EXPECT_EQ(DrawPending(random, 3, [&](int i) { return pending[std::size_t(i)]; }), 1);
    EXPECT_EQ(random.Left(), 0u);

    ScriptedRandom unused;
    EXPECT_EQ(DrawPending(unused, 3, [](int) { return false; }), -1) << "nothing left draws nothing";
}

TEST(DrawPending, ALargeSetDrawsAmongThePendingAloneSoTheCycleEnds)
{
    // The last entry was out of reach of the old draw; left alone, it is found with one value.
    const int n = 40'000;
    ScriptedRandom random{0};
    EXPECT_EQ(DrawPending(random, n, [&](int i) { return i == n - 1; }), n - 1);
    EXPECT_EQ(random.Left(), 0u);

    // The second of three pending entries, with the values of a draw below 3.
    ScriptedRandom second{16384};
    EXPECT_EQ(DrawPending(second, n, [](int i) { return i == 5 || i == 20'000 || i == 39'000; }), 20'000);

    // The end of a cycle of a large set: each entry left, the last fifty among them, is posed once
    // and then the cycle ends.
    ClassicRandEngine engine(7);
    std::vector<bool> used(n);
    int left = 0;
    for (int k = 0; k < n; ++k) {
        used[std::size_t(k)] = k % 20 != 0 && k < n - 50;
        left += used[std::size_t(k)] ? 0 : 1;
    }
    int posed = 0;
    for (int i; (i = DrawPending(engine, n, [&](int k) { return !used[std::size_t(k)]; })) >= 0; ++posed) {
        ASSERT_FALSE(used[std::size_t(i)]);
        used[std::size_t(i)] = true;
    }
    EXPECT_EQ(posed, left);
}

TEST(ClassicRandEngine, StaysInRangeAndReachesBothEnds)
{
    ClassicRandEngine random(12345);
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
TEST(ClassicRandEngine, FirstValuesAreThoseOfTheClassicEngine)
{
    struct Row {
        const char* name;
        std::function<void(ClassicRandEngine&)> start;
        std::vector<int> first;
    };
    const Row rows[] = {
        {"unseeded", [](ClassicRandEngine&) {}, {41, 18467, 6334, 26500, 19169}},
        {"seeded with 12345", [](ClassicRandEngine& r) { r.Seed(12345); }, {7584, 19164, 25795, 22125, 5828}},
        {"seeded anew after drawing", [](ClassicRandEngine& r) { r.Next(); r.Next(); r.Seed(7); },
         {61, 17422, 15215, 7040, 15521}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ClassicRandEngine random;
        row.start(random);
        std::vector<int> drawn;
        for (std::size_t i = 0; i < row.first.size(); ++i)
            drawn.push_back(random.Next());
        EXPECT_EQ(drawn, row.first);
    }
    ClassicRandEngine constructed(12345);
    EXPECT_EQ(constructed.Next(), 7584) << "a seed given at construction starts the same sequence";
}

TEST(SeedFromClock, StartsASecondApartDrawDifferentFirstValues)
{
    // Raw seconds s and s + 1 give first values about 3 apart out of 32768; mixed seeds must not.
    int firstOnes = 0;
    const std::uint64_t now = 1'798'000'000;
    for (std::uint64_t second = now; second < now + 64; ++second) {
        ClassicRandEngine random(MixSeed(second));
        firstOnes += random.Below(2);
    }
    EXPECT_GT(firstOnes, 16);
    EXPECT_LT(firstOnes, 48);
}

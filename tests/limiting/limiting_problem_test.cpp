// SPDX-License-Identifier: GPL-3.0-or-later
// The sets of problems drawn for every reaction of the built-in set and of the bank: either
// reactant limits, one problem is in the exact ratio, every given has three figures, and an
// actual yield comes once a set in Auto mode only.
#include "chart/numbers.h"
#include "chem/reaction_bank.h"
#include "limiting/limiting_problem.h"
#include "platform/random.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Draws sets of limiting-reactant problems from fixed seeds and checks them against the answers
// worked out from each problem. CheckSets is the shared core: a test fills a reaction list, passes
// it in with the yield switch, and CheckSets goes through the reactions and seeds. Two further
// tests stand apart from it, one on the subtraction behind the left-over amount and one on
// redrawing a problem from an example. Seeds are constants, so a failure comes back on the next
// run.
void CheckSets(TReactionList& reactions, bool actualYields)
{
    for (auto& reaction : reactions) {
        if (ReactantsOf(*reaction).size() < 2) {
            // With a single reactant nothing can limit, so the set must be empty. Dereferencing
            // the temporary pointer gives an lvalue engine, which lives until the end of this
            // statement.
            EXPECT_TRUE(MakeProblemSet(*reaction, *std::make_unique<ClassicRandEngine>(1), actualYields).empty());
            continue;
        }
        for (std::uint32_t seed : {1u, 2u, 3u}) {
            SCOPED_TRACE(WrittenEquation(*reaction, Coefficients(*reaction)).toStdString() + " seed " + std::to_string(seed));
            ClassicRandEngine random(seed);
            const std::vector<LimitingProblem> set = MakeProblemSet(*reaction, random, actualYields);
            // A failed ASSERT leaves CheckSets at once, so the remaining seeds and reactions of
            // this list go unchecked, while the calling test carries on.
            ASSERT_EQ(set.size(), 3u);
            std::set<int> limiting;
            int withYield = 0;
            for (const LimitingProblem& problem : set) {
                const LimitingAnswers answers = WorkOut(problem);
                // The exact ratio has no limiting reactant and is entered as -1, beside the
                // indices 0 and 1.
                limiting.insert(answers.limiting.value_or(-1));
                EXPECT_NE(problem.given[0].substance, problem.given[1].substance);
                for (const LimitingGiven& given : problem.given) {
                    EXPECT_TRUE(reaction->Chemicals[std::size_t(given.substance)]->IsReactant);
                    // Rounding a value that already has three figures changes nothing, so exact
                    // equality is the test: 7.83 stays 7.83, but 7.834 would become 7.83 and fail.
                    EXPECT_EQ(RoundSig(given.value, SignificantFigures), given.value);
                    EXPECT_GE(given.value, 0.01f);
                }
                EXPECT_FALSE(reaction->Chemicals[std::size_t(problem.product)]->IsReactant);
                EXPECT_GT(answers.yield, 0.0f);
                // The same reactant limits whichever unit a Manual student works the yield in.
                for (UnitKind unit : {UnitKind::Moles, UnitKind::Grams}) {
                    LimitingProblem inUnit = problem;
                    inUnit.yieldUnit = unit;
                    EXPECT_EQ(WorkOut(inUnit).limiting, answers.limiting);
                }
                if (!answers.limiting) {
                    EXPECT_EQ(answers.left[0], 0.0f);
                    EXPECT_EQ(answers.left[1], 0.0f);
                } else {
                    EXPECT_GT(answers.left[std::size_t(*answers.limiting)], 0.0f);
                }
                if (problem.actualYield) {
                    ++withYield;
                    EXPECT_LT(*problem.actualYield, answers.yield);
                    // The percent is optional, so it must be present before the next line
                    // dereferences it.
                    ASSERT_TRUE(answers.percent);
                    EXPECT_LT(*answers.percent, 100.0f);
                }
            }
            // Three problems must yield three different entries, so each case occurs exactly once
            // in a set.
            EXPECT_EQ(limiting, (std::set<int>{-1, 0, 1}));
            EXPECT_EQ(withYield, actualYields ? 1 : 0);
        }
    }
}

TEST(LimitingProblemTest, EachSetOfTheBuiltInReactionsHasBothLimitingAndTheExactRatio)
{
    TReactionList reactions;
    BuildStoichiometryCatalogue(reactions);
    CheckSets(reactions, true);
    CheckSets(reactions, false);
}

TEST(LimitingProblemTest, EachSetOfTheBanksReactionsHasBothLimitingAndTheExactRatio)
{
    for (int level = 1; level <= BankLevels; ++level) {
        SCOPED_TRACE(level);
        TReactionList reactions;
        AppendReactions(BankReactions(level), TExercise::Stoichiometry, reactions);
        CheckSets(reactions, true);
    }
}

TEST(LimitingProblemTest, WhatIsLeftIsTheSubtractionAsTheCalculatorShowsIt)
{
    // The difference is rounded to three figures, so 100 - 0.123 = 99.877 becomes 99.9. Using more
    // than was given, 2.0 - 2.5, yields 0 and not a negative amount.
    struct Row {
        float given, used, left;
    } rows[] = {{10.0f, 7.83f, 2.17f}, {5.0f, 4.29f, 0.71f}, {3.0f, 3.0f, 0.0f}, {100.0f, 0.123f, 99.9f}, {2.0f, 2.5f, 0.0f}};
    for (const Row& row : rows)
        EXPECT_EQ(LeftOver(row.given, row.used), row.left) << row.given << " - " << row.used;
}

}  // namespace

namespace {

TEST(LimitingProblemTest, AProblemLikeAnotherKeepsItsShapeWithNewFigures)
{
    for (int level = 1; level <= BankLevels; ++level) {
        TReactionList reactions;
        AppendReactions(BankReactions(level), TExercise::Stoichiometry, reactions);
        // One engine serves the whole level, so the figures drawn for a reaction depend on the
        // draws made before it.
        ClassicRandEngine random{std::uint32_t(level)};
        for (auto& reaction : reactions)
            for (const LimitingProblem& example : MakeProblemSet(*reaction, random, true)) {
                const LimitingProblem like = ProblemLike(example, random);
                SCOPED_TRACE(WrittenEquation(*reaction, Coefficients(*reaction)).toStdString());
                // Both sides are optionals: an example in the exact ratio, with no limiting
                // reactant, must produce another one without.
                EXPECT_EQ(WorkOut(like).limiting, WorkOut(example).limiting);
                // The givens are compared together, so one changed figure is enough to pass.
                EXPECT_NE(like.given, example.given);
                EXPECT_EQ(like.actualYield.has_value(), example.actualYield.has_value());
                for (const LimitingGiven& given : like.given)
                    EXPECT_EQ(RoundSig(given.value, SignificantFigures), given.value);
            }
    }
}

}  // namespace

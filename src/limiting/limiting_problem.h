// SPDX-License-Identifier: GPL-3.0-or-later
// A limiting-reactant problem: two reactants of a reaction given in grams, moles or liters of
// a gas, one product asked for, and what a student must find from them (which reactant runs
// out, the theoretical yield, what is left of the other one and, where an actual yield is
// given, the percent yield), worked out the way the student works it: set-up by set-up on the
// calculator, each result rounded to three significant figures.
#pragma once

#include "chart/setup.h"
#include "chem/chemistry.h"

#include <array>
#include <optional>
#include <vector>

class Random;

// A quantity the problem gives: a substance of the reaction (by its place) in a unit.
struct LimitingGiven {
    int substance = 0;
    UnitKind unit = UnitKind::Grams;
    float value = 0.0f;
    friend bool operator==(const LimitingGiven&, const LimitingGiven&) = default;
};

struct LimitingProblem {
    TEquation* reaction = nullptr;
    std::array<LimitingGiven, 2> given;
    int product = 0;                   // the product whose yield is asked, by its place
    UnitKind yieldUnit = UnitKind::Moles;
    std::optional<float> actualYield;  // "collected", in yieldUnit; then the percent yield is asked
};

// What a problem expects, each figure as a student who works it right types it.
struct LimitingAnswers {
    // The product each given quantity can make, in the problem's yield unit.
    std::array<float, 2> product{};
    // The given (0 or 1) that runs out first; none when the two are in the exact ratio, and
    // then either may be taken as the one that limits.
    std::optional<int> limiting;
    float yield = 0.0f;  // the smaller of the two
    // From the given taken as limiting (the index) to the other reactant: the amount of it the
    // reaction uses, in its given unit, and what is left of it (0 in the exact ratio).
    std::array<float, 2> used{};
    std::array<float, 2> left{};
    std::optional<float> percent;  // actual over theoretical yield, times 100
    // Moles of each given and of the yield: the Before / Change / After table.
    std::array<float, 2> givenMoles{};
    float yieldMoles = 0.0f;
    std::array<float, 2> usedMoles{};  // of the other reactant, by the index taken as limiting
};

// The answer of one set-up from a quantity of one substance to a unit of another (or the
// same), as the set-up model computes it for a student.
float SetupResult(TEquation& reaction, int start, UnitKind startUnit, float startValue, int goal, UnitKind goalUnit);

// The subtraction a student keys in for what is left: given less used, read off the
// calculator and rounded to three figures; 0 when nothing is left.
float LeftOver(float given, float used);

LimitingAnswers WorkOut(const LimitingProblem& problem);

// The reactants of a reaction, by their place; a reaction with fewer than two has no problem.
std::vector<int> ReactantsOf(const TEquation& reaction);

// Draws the problems of one reaction: a set in which the first given limits in one, the second
// in another, and one has them in the exact ratio, in a random order. With `actualYields`
// one problem of the set gives an actual yield (and asks its yield in grams). Every draw comes
// from `random`, so a scripted generator replays a set.
std::vector<LimitingProblem> MakeProblemSet(TEquation& reaction, Random& random, bool actualYields);

// A problem of the same shape as another: its reaction, substances, units and yield asked, the
// same reactant limiting (or the exact ratio), an actual yield if it had one; new figures.
LimitingProblem ProblemLike(const LimitingProblem& example, Random& random);

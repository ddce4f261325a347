// SPDX-License-Identifier: GPL-3.0-or-later
// The word problems of Auto mode as a model: one given quantity for a new reaction, and
// question after question a known starting quantity and a missing goal, worded as a
// question, with its cards, its first set-up item and its expected answer.
#pragma once

#include "chart/chart_values.h"
#include "chart/setup.h"
#include "chem/chemistry.h"

class Random;

// Works on the set-up and the chart of the word-problem pane. Every random choice is a fresh draw
// from the program's one generator (the one the set-up files its card pairs with), taken in
// a fixed order, so that a scripted generator replays a whole problem.
class TProblemGenerator {
public:
    TProblemGenerator(TSetup& setup, TChartValues& chart, Random& random);

    // One known quantity of a random substance of Current, in a chart that is otherwise
    // empty: 1 to 100 grams, 0.1 to 5.0 moles, or, for a gas, 1 to 50 liters.
    void GenerateGivenQuantity();

    // The next question about Current: a known starting quantity whose reaction still misses
    // a value it can lead to, then a missing goal of another substance; lays out the set-up
    // line's first item, the cards, the question and the answer. Needs a known and an empty
    // value in the chart; call it after the set-up was cleared.
    void PoseQuestion();

    // Each start step picks a random known value of its unit; it declines (false, nothing
    // changed) when there is none, or when no other substance misses a value in another unit.
    bool StartFromGrams() { return StartFrom(UnitKind::Grams); }
    bool StartFromMoles() { return StartFrom(UnitKind::Moles); }
    bool StartFromLiters() { return StartFrom(UnitKind::Liters); }
    // Each goal step picks a random missing value of its unit; it declines (false, nothing
    // changed) when there is none, or when the pick is the start substance or, for liters,
    // not a gas.
    bool AskForGrams() { return AskFor(UnitKind::Grams); }
    bool AskForMoles() { return AskFor(UnitKind::Moles); }
    bool AskForLiters() { return AskFor(UnitKind::Liters); }

    // The question into the goal sentence, as "How many grams of H2O(l) react with 10 grams
    // of Na ?": the goal's formula with its state, the start's without; one translated
    // sentence with numbered places, so that each language orders them its own way.
    void BuildQuestionText();

private:
    bool StartFrom(UnitKind unit);
    bool AskFor(UnitKind unit);
    // A start in `unit` at substance i leaves a goal for the question.
    bool LeavesGoal(UnitKind unit, int i);
    // The chart has a cell for the unit at substance i (liters only for a gas).
    bool HasCell(UnitKind unit, int i) const;
    // 2 kinds of quantity for a reaction without a gas, else 3.
    int KindCount() const;
    int SubstanceCount() const;
    TChemical& Substance(int i) const;

    TSetup& setup_;
    TChartValues& chart_;
    Random& random_;
};

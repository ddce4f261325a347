// SPDX-License-Identifier: GPL-3.0-or-later
// Every reaction of the bank through the set-up model: grams of the first substance to grams of
// the last and to liters of a gas at 0 °C, with the cards, the expected path and the answer.
#include "chart/numbers.h"
#include "chem/reaction_bank.h"
#include "support/scripted.h"
#include "chart/setup.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// Strips only spaces, and only at the ends. An empty or all-blank text returns early, because
// substr from npos would throw.
std::string Trimmed(const std::string& text)
{
    const auto first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Writes each card of the expected path, in order, as "numerator / denominator", trimmed so that
// padding on a card's face can't fail the comparison.
std::vector<std::string> PathFaces(const TSetup& setup)
{
    std::vector<std::string> faces;
    for (const TConvert* card : setup.ExpectedPath())
        faces.push_back(Trimmed(card->NumText.toStdString()) + " / " + Trimmed(card->DenText.toStdString()));
    return faces;
}

// Cuts at the last parenthesis, so "Ca(OH)2(s)" becomes "Ca(OH)2" and inner groups survive. With
// no parenthesis, the whole formula comes back.
std::string Bare(const TChemical& substance)
{
    const std::string formula = substance.Formula.toStdString();
    return formula.substr(0, formula.rfind('('));
}

class BankSetupTest : public ::testing::TestWithParam<int> {
protected:
    void Run(TEquation& equation, int start, int goal, UnitKind goalUnit, const std::string& name)
    {
        setup.SetReaction(&equation);
        setup.SetStart(*equation.Chemicals[start], UnitKind::Grams, 10.0f);
        setup.AddStartItem();
        setup.AddStartCards();
        setup.SetGoal(*equation.Chemicals[goal], goalUnit);
        setup.AddGoalCards();
        setup.ComputeAnswer();

        const TChemical& s = *setup.StartChem();
        const TChemical& g = *setup.GoalChem();
        const std::string startMass = s.MassText.toStdString(), goalMass = g.MassText.toStdString();
        std::vector<std::string> path{"1 mole " + Bare(s) + " / " + startMass + " grams " + Bare(s),
                                      std::to_string(g.Coefficient) + " mole " + Bare(g) + " / " +
                                          std::to_string(s.Coefficient) + " mole " + Bare(s)};
        // Uses the masses as printed on the cards. With a start mass of "2.0" and coefficients 2
        // to 1, 10 grams give 10 / 2.0 * 1 / 2 = 2.5 moles, or 56 liters.
        double expected = 10.0 / std::stod(startMass) * g.Coefficient / s.Coefficient;
        if (goalUnit == UnitKind::Grams) {
            path.push_back(goalMass + " grams " + Bare(g) + " / 1 mole " + Bare(g));
            expected *= std::stod(goalMass);
        } else {
            path.push_back("22.4 liters / 1 mole");
            expected *= 22.4;
        }
        EXPECT_EQ(PathFaces(setup), path) << name;
        // Three figures of the value worked out from the cards' numbers.
        const double unit = std::pow(10.0, std::floor(std::log10(expected)) - 2);
        // For 56 the unit of the third figure is 0.1, so the answer may be off by 0.05, plus a
        // sliver for floating-point error.
        EXPECT_NEAR(setup.Answer(), expected, unit * 0.5 + 1e-6 * expected) << name;
        // The answer must already be rounded: a trip through its three-digit text changes nothing.
        EXPECT_EQ(setup.Answer(), TextToValue(ThreeDigitText(setup.Answer()).toStdString())) << name;
        // Every card on show is a pair of one face and its inverse.
        ASSERT_EQ(setup.CardsA().size(), setup.CardsB().size()) << name;
        // The count depends on the substances, not on the goal's unit, so a grams run with a gas
        // at either end also has four pairs.
        EXPECT_EQ(setup.CardsA().size(), HasVolumeCell(s) || HasVolumeCell(g) ? 4u : 3u) << name;
    }

    // Declared before the setup, which is constructed from it. The fixed seed makes runs
    // repeatable.
    ClassicRandEngine random{2024};
    TSetup setup{random};
};

TEST_P(BankSetupTest, EveryReactionOfTheLevelGivesItsCardsPathAndAnswer)
{
    TReactionList reactions;
    ASSERT_EQ(AppendReactions(BankReactions(GetParam()), TExercise::Stoichiometry, reactions), 0);
    for (int index = 0; index < int(reactions.size()); ++index) {
        TEquation& equation = *reactions[index];
        const int last = int(equation.Chemicals.size()) - 1;
        const std::string name = std::to_string(GetParam()) + "." + std::to_string(index + 1);
        Run(equation, 0, last, UnitKind::Grams, name + " grams to grams");
        // Only the first substance after the start with a volume cell gets a liters run.
        for (int i = 1; i <= last; ++i)
            if (HasVolumeCell(*equation.Chemicals[i])) {
                Run(equation, 0, i, UnitKind::Liters, name + " grams to liters");
                break;
            }
    }
    // The fixture's setup outlives the local reactions, so it is cleared while they still exist.
    setup.ClearSetup();
}

// Range leaves out its end, hence the + 1.
INSTANTIATE_TEST_SUITE_P(Levels, BankSetupTest, testing::Range(1, BankLevels + 1));

}  // namespace

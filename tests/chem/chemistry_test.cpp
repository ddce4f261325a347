// SPDX-License-Identifier: GPL-3.0-or-later
#include "chem/chemistry.h"
#include "support/text_print.h"

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <string>

namespace {

// Atoms of each element in a formula such as "CaCl2" or "NaOH(aq)"; the state is ignored.
std::map<std::string, int> Atoms(const std::string& formula)
{
    // Cutting at the first parenthesis removes the state, but it would also cut off a group such
    // as the one in Ca(OH)2. The helper therefore suits formulas without groups. If there is no
    // parenthesis, find returns npos and the whole text is kept.
    const std::string body = formula.substr(0, formula.find('('));
    std::map<std::string, int> atoms;
    // The loop header has no increment; each round consumes a symbol and its digits. The first
    // character is taken even if the capital-letter expectation fails, so the loop still ends.
    for (std::size_t i = 0; i < body.size();) {
        EXPECT_TRUE(std::isupper(static_cast<unsigned char>(body[i]))) << formula;
        std::string element(1, body[i++]);
        while (i < body.size() && std::islower(static_cast<unsigned char>(body[i])))
            element += body[i++];
        int count = 0;
        while (i < body.size() && std::isdigit(static_cast<unsigned char>(body[i])))
            count = count * 10 + (body[i++] - '0');
        // No digits leave count at 0, which stands for one atom: "CaCl2" gives Ca 1 and Cl 2.
        // Adding instead of assigning sums an element that occurs more than once.
        atoms[element] += count ? count : 1;
    }
    return atoms;
}

void ExpectBalanced(const TEquation& equation)
{
    // Atoms are multiplied by the coefficient and summed by side. For 2 Na + 2 H2O -> 2 NaOH + H2
    // both maps hold Na 2, O 2 and H 4. An element present on one side alone makes the maps differ
    // as well.
    std::map<std::string, int> left, right;
    for (const auto& c : equation.Chemicals)
        for (const auto& [element, n] : Atoms(c->Formula.toStdString()))
            (c->IsReactant ? left : right)[element] += n * c->Coefficient;
    EXPECT_EQ(left, right);
}

bool ReactantsFirst(const TEquation& equation)
{
    // Once a product has been seen, a later reactant breaks the order. The final check refuses a
    // list of reactants alone; it calls back(), so the equation must not be empty.
    bool productSeen = false;
    for (const auto& c : equation.Chemicals) {
        if (!c->IsReactant)
            productSeen = true;
        else if (productSeen)
            return false;
    }
    return !equation.Chemicals.back()->IsReactant;
}

}  // namespace

TEST(Catalogues, EveryReactionBalancesAtomForAtom)
{
    TReactionList balancing, stoichiometry;
    BuildBalancingCatalogue(balancing);
    BuildStoichiometryCatalogue(stoichiometry);
    // The sizes are asserted because the last two checks index the second reaction of both lists.
    ASSERT_EQ(int(balancing.size()), 2);
    ASSERT_EQ(int(stoichiometry.size()), 2);
    for (const TReactionList* list : {&balancing, &stoichiometry}) {
        for (const auto& e : *list) {
            SCOPED_TRACE(e->Chemicals[0]->Formula);
            ExpectBalanced(*e);
            EXPECT_TRUE(ReactantsFirst(*e));
            EXPECT_LE(int(e->Chemicals.size()), MaxSubstances);
            for (const auto& c : e->Chemicals)
                EXPECT_LE(c->Formula.size(), 15u);
        }
    }
    EXPECT_EQ(int(balancing[1]->Chemicals.size()), 5);
    EXPECT_EQ(int(stoichiometry[1]->Chemicals.size()), 3);
}

TEST(Catalogues, MolarMassesFitTheFormulas)
{
    // Whole-number masses, as the catalogue uses them: NaOH is 23 + 16 + 1 = 40. Such sums are
    // exact in a float, so the comparison below needs no tolerance.
    const std::map<std::string, int> mass{{"H", 1}, {"N", 14}, {"O", 16}, {"Na", 23}};
    TReactionList reactions;
    BuildStoichiometryCatalogue(reactions);
    for (const auto& e : reactions) {
        for (const auto& c : e->Chemicals) {
            int expected = 0;
            for (const auto& [element, n] : Atoms(c->Formula.toStdString())) {
                // Stops at an element missing from the table, where at() would throw. A new
                // substance with another element needs an entry here.
                ASSERT_TRUE(mass.contains(element)) << element;
                expected += mass.at(element) * n;
            }
            EXPECT_EQ(c->MolarMass, float(expected)) << c->Formula;
            // The flag and the state in the formula carry the same fact separately, so they must
            // be kept in step when a substance is added.
            EXPECT_EQ(c->IsGas, c->Formula.endsWith("(g)")) << c->Formula;
        }
    }
}

TEST(Catalogues, BalancingSubstancesCarryNoMassOrGasFlag)
{
    TReactionList reactions;
    BuildBalancingCatalogue(reactions);
    for (const auto& e : reactions) {
        for (const auto& c : e->Chemicals) {
            EXPECT_EQ(c->MolarMass, 0.0f);
            EXPECT_FALSE(c->IsGas);
        }
    }
    // The two waters differ: a reactant with 2 in the first reaction, a product with 1 in the second.
    EXPECT_EQ(reactions[0]->Chemicals[1]->Coefficient, 2);
    EXPECT_TRUE(reactions[0]->Chemicals[1]->IsReactant);
    EXPECT_EQ(reactions[1]->Chemicals[4]->Coefficient, 1);
    EXPECT_FALSE(reactions[1]->Chemicals[4]->IsReactant);
}

TEST(Catalogues, CyclesThroughUsedFlags)
{
    // A reaction is pending until its used flag is set. Setting one flag must not affect its
    // neighbour, and clearing makes both reactions available again.
    TReactionList reactions;
    BuildStoichiometryCatalogue(reactions);
    EXPECT_TRUE(IsPending(reactions[0].get()));
    reactions[0]->Used = true;
    EXPECT_FALSE(IsPending(reactions[0].get()));
    EXPECT_TRUE(IsPending(reactions[1].get()));
    reactions[1]->Used = true;
    ClearUsed(reactions);
    EXPECT_TRUE(IsPending(reactions[0].get()));
    EXPECT_TRUE(IsPending(reactions[1].get()));
    ClearUsed(nullptr);  // does nothing
}

TEST(Catalogues, StoichiometryCopiesAreIndependent)
{
    // Two builds must share nothing: marking a reaction used in one list may not hide it in the
    // other. Addresses therefore differ while the formulas agree.
    TReactionList chart, problems;
    BuildStoichiometryCatalogue(chart);
    BuildStoichiometryCatalogue(problems);
    chart[0]->Used = true;
    EXPECT_FALSE(problems[0]->Used);
    EXPECT_NE(chart[0]->Chemicals[0].get(), problems[0]->Chemicals[0].get());
    EXPECT_EQ(chart[0]->Chemicals[3]->Formula, problems[0]->Chemicals[3]->Formula);
}

namespace {
// A substance that counts how many of its kind are alive.
struct CountedChemical : TChemical {
    // In the initialiser the member is bound to the parameter; in the body the name means the
    // parameter, but both refer to the same counter.
    CountedChemical(int& alive, Side side) : TChemical(1, side, "H2"), alive(alive) { ++alive; }
    ~CountedChemical() override { --alive; }
    // A reference to a counter outside the object, which must outlive each substance because the
    // destructor still writes to it.
    int& alive;
};
}  // namespace

TEST(ReactionList, DestroysEveryReactionAndSubstanceOnce)
{
    // Declared outside the inner block so that it is still there when the list is destroyed.
    // Afterwards a leaked substance would leave it above 0, one destroyed twice below.
    int alive = 0;
    {
        TReactionList reactions;
        for (int r = 0; r < 2; ++r) {
            auto equation = std::make_unique<TEquation>();
            equation->Chemicals.push_back(std::make_unique<CountedChemical>(alive, Side::Reactant));
            equation->Chemicals.push_back(std::make_unique<CountedChemical>(alive, Side::Product));
            reactions.push_back(std::move(equation));
        }
        EXPECT_EQ(alive, 4);
        // Removing one of two reactions has to release its two substances at once, not just when
        // the list itself goes. They are deleted through the base type, and the virtual destructor
        // makes the count drop.
        reactions.pop_back();
        EXPECT_EQ(alive, 2) << "a reaction takes its substances with it";
    }
    EXPECT_EQ(alive, 0);
}

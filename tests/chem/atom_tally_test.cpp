// SPDX-License-Identifier: GPL-3.0-or-later
// The atoms on each side of both balancing reactions, as typed coefficients make them.
#include "chem/atom_tally.h"
#include "chem/chemistry.h"
#include "support/reactions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// "Ca 1|1 C 1|1 ..." for comparing whole tallies at once.
std::string Written(const std::vector<TAtomTally>& tallies)
{
    // Builds the string compared with each row below: the separator is added before a tally only
    // when text already holds something, so an empty tally list gives "" and there is no trailing
    // space.
    std::string text;
    for (const TAtomTally& t : tallies)
        text += (text.empty() ? "" : " ") + t.Symbol.toStdString() + ' ' + std::to_string(t.Left) + '|' + std::to_string(t.Right);
    return text;
}

TEST(CountAtoms, CountsEachElementOnBothSidesInTheOrderOfTheEquation)
{
    TReactionList reactions;
    BuildBalancingCatalogue(reactions);
    struct Row {
        int reaction;
        std::vector<int> typed;
        const char* tallies;
        int factor;
    };
    using namespace BalancingReactions;
    // The typed numbers follow the order of the equation's substances. With {1, 1, 1, 1} the
    // sodium reaction has 2 H on the left from water and 1 + 2 = 3 on the right from NaOH and H2,
    // hence "H 2|3". The last row is unbalanced yet has factor 3, because the factor depends on
    // the typed numbers alone.
    const Row rows[] = {
        {Sodium, {1, 1, 1, 1}, "Na 1|1 H 2|3 O 1|1", 1},
        {Sodium, {2, 2, 2, 1}, "Na 2|2 H 4|4 O 2|2", 1},
        {Sodium, {4, 4, 4, 2}, "Na 4|4 H 8|8 O 4|4", 2},
        {Carbonate, {1, 1, 1, 1, 1}, "Ca 1|1 C 1|1 O 3|3 H 1|2 Cl 1|2", 1},
        {Carbonate, {1, 2, 1, 1, 1}, "Ca 1|1 C 1|1 O 3|3 H 2|2 Cl 2|2", 1},
        {Carbonate, {2, 4, 2, 2, 2}, "Ca 2|2 C 2|2 O 6|6 H 4|4 Cl 4|4", 2},
        {Carbonate, {3, 6, 3, 3, 9}, "Ca 3|3 C 3|3 O 9|15 H 6|18 Cl 6|6", 3},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.tallies);
        EXPECT_EQ(Written(CountAtoms(*reactions[row.reaction], row.typed)), row.tallies);
        EXPECT_EQ(CommonFactor(row.typed), row.factor);
    }
}

TEST(CountAtoms, GivesNothingForAFormulaItCannotRead)
{
    // Only the first formula is unreadable, since Xq is no element; that one substance empties the
    // tally for the whole equation, H2 included.
    TEquation equation;
    equation.Chemicals.push_back(std::make_unique<TChemical>(1, Side::Reactant, "Xq2"));
    equation.Chemicals.push_back(std::make_unique<TChemical>(1, Side::Product, "H2"));
    EXPECT_TRUE(CountAtoms(equation, std::vector<int>{1, 1}).empty());
}

}  // namespace

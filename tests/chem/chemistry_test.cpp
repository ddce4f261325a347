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
    const std::string body = formula.substr(0, formula.find('('));
    std::map<std::string, int> atoms;
    for (std::size_t i = 0; i < body.size();) {
        EXPECT_TRUE(std::isupper(static_cast<unsigned char>(body[i]))) << formula;
        std::string element(1, body[i++]);
        while (i < body.size() && std::islower(static_cast<unsigned char>(body[i])))
            element += body[i++];
        int count = 0;
        while (i < body.size() && std::isdigit(static_cast<unsigned char>(body[i])))
            count = count * 10 + (body[i++] - '0');
        atoms[element] += count ? count : 1;
    }
    return atoms;
}

void ExpectBalanced(const TEquation& equation)
{
    std::map<std::string, int> left, right;
    equation.Chemicals.ForEach([&](const TChemical* c) {
        for (const auto& [element, n] : Atoms(c->Formula.toStdString()))
            (c->IsReactant ? left : right)[element] += n * c->Coefficient;
    });
    EXPECT_EQ(left, right);
}

bool ReactantsFirst(const TEquation& equation)
{
    bool productSeen = false;
    for (const auto& c : equation.Chemicals) {
        if (!c->IsReactant)
            productSeen = true;
        else if (productSeen)
            return false;
    }
    return !equation.Chemicals.Last()->IsReactant;
}

}  // namespace

TEST(Catalogues, EveryReactionBalancesAtomForAtom)
{
    TReactionList balancing, stoichiometry;
    BuildBalancingCatalogue(balancing);
    BuildStoichiometryCatalogue(stoichiometry);
    ASSERT_EQ(balancing.Count(), 2);
    ASSERT_EQ(stoichiometry.Count(), 2);
    for (const TReactionList* list : {&balancing, &stoichiometry}) {
        list->ForEach([](const TEquation* e) {
            SCOPED_TRACE(e->Chemicals[0]->Formula);
            ExpectBalanced(*e);
            EXPECT_TRUE(ReactantsFirst(*e));
            EXPECT_LE(e->Chemicals.Count(), MaxSubstances);
            e->Chemicals.ForEach([](const TChemical* c) { EXPECT_LE(c->Formula.size(), 15u); });
        });
    }
    EXPECT_EQ(balancing[1]->Chemicals.Count(), 5);
    EXPECT_EQ(stoichiometry[1]->Chemicals.Count(), 3);
}

TEST(Catalogues, MolarMassesFitTheFormulas)
{
    const std::map<std::string, int> mass{{"H", 1}, {"N", 14}, {"O", 16}, {"Na", 23}};
    TReactionList reactions;
    BuildStoichiometryCatalogue(reactions);
    reactions.ForEach([&](const TEquation* e) {
        e->Chemicals.ForEach([&](const TChemical* c) {
            int expected = 0;
            for (const auto& [element, n] : Atoms(c->Formula.toStdString())) {
                ASSERT_TRUE(mass.contains(element)) << element;
                expected += mass.at(element) * n;
            }
            EXPECT_EQ(c->MolarMass, float(expected)) << c->Formula;
            EXPECT_EQ(c->IsGas, c->Formula.endsWith("(g)") ? 1 : 0) << c->Formula;
        });
    });
}

TEST(Catalogues, BalancingSubstancesCarryNoMassOrGasFlag)
{
    TReactionList reactions;
    BuildBalancingCatalogue(reactions);
    reactions.ForEach([](const TEquation* e) {
        e->Chemicals.ForEach([](const TChemical* c) {
            EXPECT_EQ(c->MolarMass, 0.0f);
            EXPECT_EQ(c->IsGas, 0);
        });
    });
    // The two waters differ: a reactant with 2 in the first reaction, a product with 1 in the second.
    EXPECT_EQ(reactions[0]->Chemicals[1]->Coefficient, 2);
    EXPECT_EQ(reactions[0]->Chemicals[1]->IsReactant, 1);
    EXPECT_EQ(reactions[1]->Chemicals[4]->Coefficient, 1);
    EXPECT_EQ(reactions[1]->Chemicals[4]->IsReactant, 0);
}

TEST(Catalogues, CyclesThroughUsedFlags)
{
    TReactionList reactions;
    BuildStoichiometryCatalogue(reactions);
    EXPECT_EQ(reactions.FirstThat(IsPending), reactions[0]);
    reactions[0]->Used = 1;
    EXPECT_EQ(reactions.FirstThat(IsPending), reactions[1]);
    reactions[1]->Used = 1;
    EXPECT_EQ(reactions.FirstThat(IsPending), nullptr);
    reactions.ForEach(ClearUsed);
    EXPECT_EQ(reactions.FirstThat(IsPending), reactions[0]);
    ClearUsed(nullptr);  // does nothing
}

TEST(Catalogues, StoichiometryCopiesAreIndependent)
{
    TReactionList chart, problems;
    BuildStoichiometryCatalogue(chart);
    BuildStoichiometryCatalogue(problems);
    chart[0]->Used = 1;
    EXPECT_EQ(problems[0]->Used, 0);
    EXPECT_NE(chart[0]->Chemicals[0], problems[0]->Chemicals[0]);
    EXPECT_EQ(chart[0]->Chemicals[3]->Formula, problems[0]->Chemicals[3]->Formula);
}

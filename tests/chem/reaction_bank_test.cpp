// SPDX-License-Identifier: GPL-3.0-or-later
#include "chem/molar_mass.h"
#include "chem/reaction_bank.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// Holds the bank's written reactions and the catalogues built from them to their rules. The first
// two tests walk the levels through BankLines and BankReactions, whose results must run in step,
// and check balance, states, fit and growing difficulty. The last two go through AppendReactions
// with hand-written lines: it fills the catalogue it is given for one exercise and returns how
// many reactions it left out, so the same input gives different catalogues for balancing and for
// stoichiometry.
TEST(ReactionBank, EveryReactionIsBalancedAsWrittenWithStatesAndFitsBothExercises)
{
    std::size_t total = 0;
    // Declared outside the level loop, so a line repeated in another level is caught as well.
    std::set<std::string> lines;
    for (int level = 1; level <= BankLevels; ++level) {
        const std::vector<const char*> written = BankLines(level);
        const std::vector<TReactionLine> reactions = BankReactions(level);
        // The loop below indexes both lists with one i, so a difference in length must stop the
        // test here.
        ASSERT_EQ(written.size(), reactions.size());
        EXPECT_GE(reactions.size(), 13u) << "level " << level;
        for (std::size_t i = 0; i < reactions.size(); ++i) {
            const TReactionLine& reaction = reactions[i];
            EXPECT_TRUE(reaction.Ok()) << written[i] << ": " << reaction.Error.toStdString();
            for (const TReactionTerm& term : reaction.Terms)
                EXPECT_FALSE(term.Formula.State.isEmpty()) << written[i];
            EXPECT_TRUE(FitsExercise(reaction, TExercise::Balancing)) << written[i];
            EXPECT_TRUE(FitsExercise(reaction, TExercise::Stoichiometry)) << written[i];
            EXPECT_TRUE(lines.insert(written[i]).second) << "twice: " << written[i];
        }
        total += reactions.size();
    }
    EXPECT_GE(total, 40u);
}

// What each level is for: level 1 has two or three substances; level 3 holds the hydrates and
// the coefficients past 5.
TEST(ReactionBank, LevelsGrowInDifficulty)
{
    for (const TReactionLine& reaction : BankReactions(1))
        EXPECT_LE(reaction.Terms.size(), 3u);
    // One reaction of the level is enough for each flag; they are only ever raised, never cleared.
    bool hydrate = false, pastFive = false;
    for (const TReactionLine& reaction : BankReactions(3))
        for (const TReactionTerm& term : reaction.Terms) {
            // U+00B7 is the raised dot that joins the water of a hydrate to its salt, as in
            // CuSO4·5H2O.
            hydrate = hydrate || term.Formula.Body.contains(u'\u00B7');
            pastFive = pastFive || term.Coefficient > 5;
        }
    EXPECT_TRUE(hydrate);
    EXPECT_TRUE(pastFive);
}

TEST(ReactionBank, CataloguesKeepStatesMassesAndGasesForStoichiometryOnly)
{
    const TReactionLine reaction = ParseReactionLine(u"Zn(s) + 2 HCl(aq) -> ZnCl2(aq) + H2(g)");
    TReactionList balancing, stoichiometry;
    EXPECT_EQ(AppendReactions({reaction}, TExercise::Balancing, balancing), 0);
    EXPECT_EQ(AppendReactions({reaction}, TExercise::Stoichiometry, stoichiometry), 0);
    const TChemical& acid = *balancing[0]->Chemicals[1];
    EXPECT_EQ(acid.Formula, "HCl");
    EXPECT_EQ(acid.Coefficient, 2);
    EXPECT_TRUE(acid.IsReactant);
    // Balancing keeps neither the state nor a mass: the formula is the bare HCl and the mass stays
    // at zero.
    EXPECT_EQ(acid.MolarMass, 0.0f);

    const TChemical& chloride = *stoichiometry[0]->Chemicals[2];
    EXPECT_EQ(chloride.Formula, "ZnCl2(aq)");
    EXPECT_FALSE(chloride.IsReactant);
    // The comparison is exact, so the mass must already be rounded to one decimal: 136.28 becomes
    // 136.3.
    EXPECT_EQ(chloride.MolarMass, 136.3f);  // 65.38 + 2 x 35.45 = 136.28
    EXPECT_EQ(chloride.MassText, "136.3");
    EXPECT_FALSE(chloride.IsGas);
    EXPECT_TRUE(stoichiometry[0]->Chemicals[3]->IsGas);
}

TEST(ReactionBank, ReactionsTooWideForAnExerciseAreLeftOutAndCounted)
{
    const std::vector<TReactionLine> reactions{
        ParseReactionLine(u"2 C40H82(s) + 121 O2(g) -> 80 CO2(g) + 82 H2O(g)"),  // a coefficient past two digits
        ParseReactionLine(u"H2 + Cl2 -> HCl"),
        ParseReactionLine(u"A + B -> C"),  // unreadable
    };
    TReactionList balancing, stoichiometry;
    QStringList names;
    // Two are left out, the wide one and the unreadable one, but only the first gets a name, so
    // the count and the length of the names may differ.
    EXPECT_EQ(AppendReactions(reactions, TExercise::Balancing, balancing, &names), 2);
    EXPECT_EQ(int(balancing.size()), 1);
    // The reaction that is too wide names itself; one that never read has no equation to name.
    EXPECT_EQ(names, QStringList{"2 C40H82(s) + 121 O2(g) -> 80 CO2(g) + 82 H2O(g)"});
    // Stoichiometry takes the coefficient 121, so only the unreadable line is left out here.
    EXPECT_EQ(AppendReactions(reactions, TExercise::Stoichiometry, stoichiometry), 1);
    EXPECT_EQ(int(stoichiometry.size()), 2);
    EXPECT_EQ(stoichiometry[0]->Chemicals[1]->Coefficient, 121);
}

}  // namespace

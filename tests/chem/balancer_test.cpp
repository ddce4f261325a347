// SPDX-License-Identifier: GPL-3.0-or-later
#include "chem/balancer.h"
#include "chem/reaction_bank.h"
#include "chem/reaction_text.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <string>

namespace {

// "2 Na + 2 H2O -> 2 NaOH + H2" for a balanced line, otherwise its error.
std::string Balanced(const char* line)
{
    // The lines are read as UTF-8 because some of them contain an arrow sign or a hydrate dot.
    const TReactionLine reaction = ParseReactionLine(QString::fromUtf8(line));
    if (!reaction.Ok())
        return reaction.Error.toStdString();
    std::string text;
    bool left = true;
    for (const TReactionTerm& term : reaction.Terms) {
        // The arrow is written once, at the first product after a reactant. From then on left is
        // false and a plus follows, so "Na + H2O -> NaOH + H2" gets plus, arrow, plus. This relies
        // on reactants coming before products in the list of terms.
        if (!text.empty())
            text += left && !term.IsReactant ? " -> " : " + ";
        left = term.IsReactant;
        // A coefficient of 1 is left out, as in a written equation, so expected results must not
        // contain it either.
        if (term.Coefficient != 1)
            text += std::to_string(term.Coefficient) + ' ';
        text += term.Formula.Written().toStdString();
    }
    return text;
}

// Result holds either the balanced line or the full error message; Balanced returns both as plain
// text, so one comparison serves every row.
struct BalanceRow {
    const char* line;
    const char* result;
};

class Balancing : public testing::TestWithParam<BalanceRow> {};

TEST_P(Balancing, FindsChecksOrRefuses)
{
    EXPECT_EQ(Balanced(GetParam().line), GetParam().result) << GetParam().line;
}

// A line without coefficients is solved; once one is written, the line is checked as it stands and
// missing ones count as 1. So "Na + H2O -> NaOH + 2 H2" has 2 H on the left and 1 + 4 = 5 on the
// right. Among the refusals, H2 + O2 -> H2O + H2O2 mixes two separate reactions, and H2O2 + O2 ->
// H2O would need O2 as a product.
INSTANTIATE_TEST_SUITE_P(
    Reactions, Balancing,
    testing::Values(
        // found
        BalanceRow{"Na + H2O -> NaOH + H2", "2 Na + 2 H2O -> 2 NaOH + H2"},
        BalanceRow{"H2 + O2 → H2O", "2 H2 + O2 -> 2 H2O"},
        BalanceRow{"C8H18 + O2 -> CO2 + H2O", "2 C8H18 + 25 O2 -> 16 CO2 + 18 H2O"},
        BalanceRow{"KMnO4 + HCl -> KCl + MnCl2 + H2O + Cl2", "2 KMnO4 + 16 HCl -> 2 KCl + 2 MnCl2 + 8 H2O + 5 Cl2"},
        BalanceRow{"CuSO4·5H2O(s) -> CuSO4(s) + H2O(g)", "CuSO4·5H2O(s) -> CuSO4(s) + 5 H2O(g)"},
        BalanceRow{"Ca3(PO4)2 + H2SO4 -> CaSO4 + H3PO4", "Ca3(PO4)2 + 3 H2SO4 -> 3 CaSO4 + 2 H3PO4"},
        BalanceRow{"  N2(g)+H2(g)->NH3(g)  ", "N2(g) + 3 H2(g) -> 2 NH3(g)"},
        // checked
        BalanceRow{"2 Na(s) + 2 H2O(l) -> 2 NaOH(aq) + H2(g)", "2 Na(s) + 2 H2O(l) -> 2 NaOH(aq) + H2(g)"},
        BalanceRow{"CaCO3 + 2HCl -> CO2 + CaCl2 + H2O", "CaCO3 + 2 HCl -> CO2 + CaCl2 + H2O"},
        BalanceRow{"4 Na + 4 H2O -> 4 NaOH + 2 H2",
                   "the coefficients are not the smallest whole numbers: each can be divided by 2"},
        BalanceRow{"2 H2 + 2 O2 -> 2 H2O", "O does not balance: 4 on the left, 2 on the right"},
        BalanceRow{"Na + H2O -> NaOH + 2 H2", "H does not balance: 2 on the left, 5 on the right"},
        // refused
        BalanceRow{"H2 + O2 -> H2O + H2O2",
                   "balances in more than one independent way: it mixes reactions that should be written apart"},
        BalanceRow{"Na + H2 -> NaOH", "cannot be balanced: O is only on the right"},
        BalanceRow{"NaCl -> Na", "cannot be balanced: Cl is only on the left"},
        BalanceRow{"NaCl -> Na2Cl", "cannot be balanced: no coefficients make every element balance"},
        BalanceRow{"H2O2 + O2 -> H2O", "cannot be balanced: O2 would have to be on the other side"},
        BalanceRow{"H2 + NaOH -> H2O2 + Na", "cannot be balanced: H2 would take no part in it"},
        BalanceRow{"H2 + H2O -> H2O",
                   "H2O is on both sides of the arrow: a substance that only changes its state, or takes no part, is no "
                   "reaction to balance"},
        // unreadable
        BalanceRow{"H2 + O2 H2O", "no arrow (-> or →) between the sides"},
        BalanceRow{"H2 -> H2 -> H2", "more than one arrow"},
        BalanceRow{"H2 + -> H2", "a substance is missing beside a + or the arrow"},
        BalanceRow{"-> H2", "a substance is missing beside a + or the arrow"},
        BalanceRow{"0 H2 + O2 -> H2O", "a coefficient of 0: coefficients start from 1"},
        BalanceRow{"10000 H2 + O2 -> H2O", "a coefficient over 9999"},
        BalanceRow{"H2 + Xx -> H2O", "unknown element Xx at character 1 of \"Xx\""}));

TEST(Balancing, ResultIsTheSmallestPositiveSolution)
{
    // Compares the numbers themselves, so coefficients of 1 are checked too, which the text form
    // leaves out. They fit: 2 Fe, 3 C and 3 + 3 = 6 O on either side.
    const TReactionLine reaction = ParseReactionLine(u"Fe2O3 + CO -> Fe + CO2");
    ASSERT_TRUE(reaction.Ok()) << reaction.Error.toStdString();
    std::vector<int> coefficients;
    for (const TReactionTerm& term : reaction.Terms)
        coefficients.push_back(term.Coefficient);
    EXPECT_EQ(coefficients, (std::vector<int>{1, 3, 2, 3}));
}

// Every reaction of the bank, its coefficients taken away, balances again to the smallest whole
// numbers, the bank's own: a balance left at a multiple of them ("4 Na + 4 H2O -> ...") would
// not read as the bank's line.
TEST(Balancing, TheBankBalancesAgainWithoutItsCoefficients)
{
    // Matches digits followed by a blank at the start of the line or after a plus or arrow. Counts
    // inside a formula follow a letter or bracket and are left alone. The captured separator is
    // put back, so "2 Na + 2 H2O" becomes "Na + H2O".
    static const QRegularExpression coefficient(QStringLiteral("(^|[+>] *)[0-9]+ "));
    for (int level = 1; level <= BankLevels; ++level) {
        for (const char* written : BankLines(level)) {
            const QString bare = QString::fromUtf8(written).replace(coefficient, QStringLiteral("\\1"));
            // A coefficient left behind would turn the search into a mere check of the written
            // numbers. This pattern needs no blank after the digit, so it also notices one written
            // directly against its formula.
            ASSERT_FALSE(bare.contains(QRegularExpression(QStringLiteral("(^|[+>] *)[0-9]")))) << bare.toStdString();
            // Compares whole lines, so the bank's spacing and states must also match the form that
            // Balanced writes.
            EXPECT_EQ(Balanced(bare.toUtf8().constData()), written) << bare.toStdString();
        }
    }
}

TEST(Balancing, HugeCountsAreRefusedWithoutOverflow)
{
    // Counts of primes near a million, as nested groups can write them.
    const TComposition hydrogen{{1, 999983}}, oxygen{{8, 999979}}, water{{1, 2}, {8, 1}};
    // Elements are given by atomic number, 1 for hydrogen and 8 for oxygen. The two large counts
    // share no factor, so water would need 999983 x 999979 as its coefficient, about 10^12 and far
    // over the limit.
    EXPECT_EQ(FindCoefficients({{&hydrogen, true, "A"}, {&oxygen, true, "B"}, {&water, false, "C"}}).Error.toStdString(),
              "cannot be balanced with coefficients up to 9999");
    // Six substances of five elements: the elimination's products leave 64 bits, and 128 too.
    const TComposition a{{1, 999983}, {6, 999979}}, b{{7, 999961}, {8, 999959}}, c{{9, 999953}, {1, 999931}},
        d{{6, 999917}, {7, 999907}}, e{{8, 999883}, {9, 999871}}, f{{1, 999863}, {6, 999853}, {7, 999851}, {8, 999833}, {9, 999809}};
    const TBalance wide = FindCoefficients(
        {{&a, true, "a"}, {&b, true, "b"}, {&c, true, "c"}, {&d, false, "d"}, {&e, false, "e"}, {&f, false, "f"}});
    // Any refusal will do here, so the message is not compared. The empty list matters: a caller
    // must not find half-computed coefficients beside an error.
    EXPECT_FALSE(wide.Ok());
    EXPECT_TRUE(wide.Coefficients.empty());
}

}  // namespace

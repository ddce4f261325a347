// SPDX-License-Identifier: GPL-3.0-or-later
// Every reaction of the bank through the balancing pane: its coefficients typed win the
// congratulation, one of them changed the warning.
#include "balance/balance_pane.h"
#include "support/frame_fakes.h"
#include "chem/reaction_bank.h"
#include "chem/reaction_choice.h"
#include "support/recording_canvas.h"
#include "support/scripted.h"

#include <QTest>

#include <gtest/gtest.h>

#include <string>

namespace {

// For one bank level per run, hands the pane that level's reactions and plays them through by
// keyboard. A reaction is posed, its formulas are looked for in the painted text, a wrong first
// coefficient is submitted, and then the reaction is posed again and answered correctly. The
// scripted random source decides which reaction comes up, and the scripted prompts record the
// pane's messages and dialogs. Indexes and dialog answers therefore have to be queued before the
// step that uses them. A separate test compares the catalogues built for balancing and for
// stoichiometry.
class BankBalancingTest : public ::testing::TestWithParam<int> {
protected:
    void TearDown() override { ExpectScriptsUsedUp(random, prompts); }

    // The digits of the coefficients, Tab between them; a 1 leaves the blank empty.
    static std::string Keys(const TEquation& equation, int changed)
    {
        std::string keys;
        for (int i = 0; i < int(equation.Chemicals.size()); ++i) {
            int coefficient = equation.Chemicals[i]->Coefficient;
            // A changed of -1 matches no index, so the right answer is typed. With coefficients 2,
            // 1, 2, changed 0 gives the digits 3, 1, 2. A 9 goes down to 8 because 10 would not
            // fit in one digit.
            if (i == changed)
                coefficient = coefficient == 9 ? 8 : coefficient + 1;
            keys += char('0' + coefficient);
            keys += '\t';
        }
        return keys;
    }

    void Type(const std::string& keys)
    {
        // Qt's codes for the digit keys equal their ASCII codes, so a digit can be cast. Tab has a
        // code of its own and is translated.
        for (const char c : keys)
            QTest::keyClick(&pane, c == '\t' ? Qt::Key_Tab : Qt::Key(c));
    }

    ScriptedRandom random;
    ScriptedPrompts prompts;
    // Declared after the two fakes it is built with, so they are constructed before it and
    // destroyed after it.
    BalancePane pane{nullptr, random, prompts};
};

TEST_P(BankBalancingTest, EveryReactionOfTheLevelIsBalancedInThePane)
{
    // The level's reactions afresh, and reaction index of them posed.
    const auto pose = [this](int index) {
        TReactionList reactions;
        EXPECT_EQ(AppendReactions(BankReactions(GetParam()), TExercise::Balancing, reactions), 0);
        // Counted before the list is moved away.
        const int n = int(reactions.size());
        pane.Exercise().UseReactions(std::move(reactions));
        // Has to be queued before NextReaction, which draws the index.
        random.PushIndex(index, n);
        EXPECT_EQ(pane.NextReaction(), 1);
        return n;
    };
    // Posed once only to learn how many reactions the level has.
    const int n = pose(0);
    for (int index = 0; index < n; ++index) {
        const std::string name = std::to_string(GetParam()) + "." + std::to_string(index + 1);
        pose(index);
        const TEquation& equation = *pane.Exercise().Current();

        // Every formula is on the pane, subscripts apart.
        RecordingCanvas canvas;
        pane.Paint(canvas);
        const QString drawn = canvas.AllText();
        for (const auto& chemical : equation.Chemicals) {
            // Starts from the beginning for each formula. The characters must be found in order
            // but need not be adjacent.
            qsizetype at = 0;
            for (const QChar c : chemical->Formula) {
                at = drawn.indexOf(c, at);
                ASSERT_NE(at, -1) << name << ": " << chemical->Formula.toStdString();
            }
        }

        Type(Keys(equation, 0));
        // Drops anything recorded while typing, so that only the reaction to Return is compared.
        prompts.messages.clear();
        QTest::keyClick(&pane, Qt::Key_Return);
        EXPECT_EQ(prompts.MessageTexts(), std::vector<QString>{"You are incorrect!!!"}) << name;

        pose(index);
        // Current() is read again because pose has given the pane a new list; equation refers to
        // the earlier one.
        Type(Keys(*pane.Exercise().Current(), -1));
        prompts.messages.clear();
        prompts.dialogs.clear();
        prompts.QueueCorrect(false);
        QTest::keyClick(&pane, Qt::Key_Return);
        EXPECT_EQ(pane.Exercise().CurrentStage(), BalanceExercise::Stage::Solved) << name;
        EXPECT_EQ(prompts.dialogs.size(), 1u) << name;
        EXPECT_TRUE(prompts.messages.empty()) << name;
    }
}

// Range leaves out its end, hence the + 1 to include the last level.
INSTANTIATE_TEST_SUITE_P(Levels, BankBalancingTest, testing::Range(1, BankLevels + 1));

// A reaction balanced with every coefficient 1 asks nothing of a student who balances: the bank
// keeps its eight for stoichiometry.
TEST(BankCatalogues, LeaveTheReactionsBalancedWithOnesToStoichiometry)
{
    int ones = 0;
    for (int level = 1; level <= BankLevels; ++level) {
        SCOPED_TRACE(level);
        const std::vector<TReactionLine> lines = BankReactions(level);
        const auto withOnes = int(std::ranges::count_if(lines, [](const TReactionLine& line) {
            return std::ranges::all_of(line.Terms, [](const TReactionTerm& term) { return term.Coefficient == 1; });
        }));
        ones += withOnes;
        // Relies on the level choices being consecutive: level 2 becomes Level1 + 1.
        const TReactionSource source{TReactionChoice(int(TReactionChoice::Level1) + level - 1), {}, {}};
        TReactionList balancing, stoichiometry;
        BuildCatalogue(source, TExercise::Balancing, balancing);
        BuildCatalogue(source, TExercise::Stoichiometry, stoichiometry);
        EXPECT_EQ(int(balancing.size()), int(lines.size()) - withOnes);
        EXPECT_EQ(stoichiometry.size(), lines.size());
        for (const auto& equation : balancing)
            EXPECT_TRUE(std::ranges::any_of(equation->Chemicals, [](const auto& substance) { return substance->Coefficient > 1; }))
                << WrittenEquation(*equation, {}).toStdString();
    }
    EXPECT_EQ(ones, 8);
}

}  // namespace

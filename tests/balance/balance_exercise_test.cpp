// SPDX-License-Identifier: GPL-3.0-or-later
// The balancing exercise driven as a student drives it, without a pane: whole exercises from
// the first reaction to the end of the cycle, what each act changes, and what it tells.
#include "balance/balance_exercise.h"
#include "chem/reaction_bank.h"
#include "support/reactions.h"
#include "support/scripted.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using BalancingReactions::Carbonate;
using BalancingReactions::Sodium;
using Stage = BalanceExercise::Stage;

// Fixture for tests of the exercise alone. The members are built in the order declared, so the
// scripted generator and the prompts exist before the exercise that is constructed from them, and
// are destroyed after it.
class BalanceExerciseTest : public ::testing::Test {
protected:
    // Runs after every test body, so queue only the draws and answers that the test makes the
    // exercise consume.
    void TearDown() override { ExpectScriptsUsedUp(random, prompts); }

    // The draw is queued first because NextReaction asks the generator for an index below the
    // number of reactions. The assertions return from this helper alone, so a test goes on after a
    // failed Pose.
    void Pose(int index)
    {
        random.PushIndex(index, int(exercise.Reactions().size()));
        ASSERT_EQ(exercise.NextReaction(), 1);
        ASSERT_EQ(exercise.Current(), exercise.Reactions()[std::size_t(index)].get());
    }

    // Digits into the blanks from the marked one on, '\t' to the next blank.
    void Type(const std::string& keys)
    {
        for (const char c : keys)
            c == '\t' ? exercise.NextBlank() : exercise.TypeDigit(c - '0');
    }

    // One number for each substance; an empty blank reads as 1, so a new reaction of four
    // substances gives 1, 1, 1, 1.
    std::vector<int> Typed() const
    {
        std::vector<int> typed;
        for (int i = 0; i < exercise.SubstanceCount(); ++i)
            typed.push_back(exercise.Typed(i));
        return typed;
    }

    ScriptedRandom random;
    WatchedPrompts prompts;
    BalanceExercise exercise{random, prompts};
};

TEST_F(BalanceExerciseTest, AWholeCycleFromTheFirstReactionToTheWelcomePane)
{
    QSignalSpy stages(&exercise, &BalanceExercise::StageChanged);
    QSignalSpy begun(&exercise, &BalanceExercise::ReactionBegun);
    QSignalSpy checked(&exercise, &BalanceExercise::CoefficientsChecked);
    QSignalSpy explained(&exercise, &BalanceExercise::Explained);
    QSignalSpy completed(&exercise, &BalanceExercise::CycleCompleted);
    EXPECT_EQ(exercise.CurrentStage(), Stage::Idle);

    Pose(Carbonate);
    EXPECT_EQ(exercise.CurrentStage(), Stage::Posing);
    ASSERT_EQ(begun.count(), 1);
    EXPECT_EQ(begun[0][0].toString(), "CaCO3 + HCl -> CO2 + CaCl2 + H2O");

    // A wrong check: the warning, the tally on the feedback line, the digits kept.
    Type("\t3");
    // With 3 in front of HCl the left has 3 H and 3 Cl, the right 2 of each from H2O and CaCl2. A
    // wrong check asks for no answer, so none is queued.
    exercise.Check();
    EXPECT_EQ(prompts.MessageTexts(), std::vector<QString>{"You are incorrect!!!"});
    EXPECT_EQ(exercise.Feedback().Shown, "Atoms left | right (* not balanced): Ca 1 | 1, C 1 | 1, O 3 | 3, H 3 | 2 *, Cl 3 | 2 *");
    EXPECT_EQ(explained.count(), 1);
    EXPECT_EQ(Typed(), (std::vector<int>{1, 3, 1, 1, 1}));
    EXPECT_EQ(exercise.CurrentStage(), Stage::Posing);

    // Right: the congratulation's OK poses the other reaction, its first blank marked.
    Type("2");
    // Check runs the congratulation and the next draw before it returns, so the answer and the
    // index must both be waiting.
    prompts.QueueCorrect(true);
    random.PushIndex(Sodium, 2);
    exercise.Check();
    EXPECT_TRUE(exercise.Feedback().isEmpty());
    ASSERT_EQ(exercise.Current(), exercise.Reactions()[Sodium].get());
    EXPECT_EQ(exercise.MarkedBlank(), 0);
    EXPECT_EQ(Typed(), (std::vector<int>{1, 1, 1, 1}));
    // The count is of reactions posed, not solved: the sodium one is included as soon as it is
    // shown.
    EXPECT_EQ(exercise.DoneCount(), 2);

    Type("2\t2\t2");
    // Both reactions have been posed, so this confirmation draws no index and ends the cycle
    // instead.
    prompts.QueueCorrect(true);
    exercise.Check();
    EXPECT_EQ(prompts.MessageTexts(), (std::vector<QString>{"You are incorrect!!!",
                                                            "You have completed all of the reactions. If you would like to do them again press F2."}));
    EXPECT_EQ(completed.count(), 1);
    EXPECT_EQ(exercise.Current(), nullptr);
    EXPECT_EQ(exercise.CurrentStage(), Stage::Idle);
    EXPECT_EQ(exercise.DoneCount(), 0);

    // Each check for the record, as typed, and the stages passed through.
    ASSERT_EQ(checked.count(), 3);
    EXPECT_EQ(checked[0][0].toString(), "CaCO3 + 3 HCl -> CO2 + CaCl2 + H2O");
    EXPECT_FALSE(checked[0][1].toBool());
    EXPECT_EQ(checked[1][0].toString(), "CaCO3 + 2 HCl -> CO2 + CaCl2 + H2O");
    EXPECT_TRUE(checked[1][1].toBool());
    EXPECT_EQ(checked[2][0].toString(), "2 Na + 2 H2O -> 2 NaOH + H2");
    std::vector<Stage> passed;
    for (const QList<QVariant>& change : stages)
        passed.push_back(change[0].value<Stage>());
    // The wrong check leaves no trace here, since the stage stays Posing through it.
    EXPECT_EQ(passed, (std::vector<Stage>{Stage::Posing, Stage::Solved, Stage::Posing, Stage::Solved, Stage::Idle}));
}

TEST_F(BalanceExerciseTest, ASolvedReactionStaysUntilTheCongratulationIsConfirmed)
{
    Pose(Carbonate);
    Type("\t2");
    // The congratulation is closed without its OK, so no next reaction is drawn and no index is
    // queued.
    prompts.QueueCorrect(false);
    exercise.Check();
    EXPECT_EQ(exercise.CurrentStage(), Stage::Solved);
    EXPECT_EQ(exercise.Current(), exercise.Reactions()[Carbonate].get());

    // Another digit makes it an exercise again; the digit back, and Enter checks again.
    Type("3");
    EXPECT_EQ(exercise.CurrentStage(), Stage::Posing);
    Type("2");
    prompts.QueueCorrect(false);
    exercise.Check();
    EXPECT_EQ(prompts.dialogs.size(), 2u);
    EXPECT_EQ(exercise.CurrentStage(), Stage::Solved);
}

// The student sees the digits and the feedback line before any window asks something.
TEST_F(BalanceExerciseTest, TellsItsViewBeforeEachPromptOpens)
{
    QSignalSpy asking(&exercise, &BalanceExercise::AboutToAsk);
    std::vector<int> askedBefore;
    // Records, at the moment a message opens, how many announcements had come before it; 1 shows
    // that the signal went out first. The lambda refers to locals of this test, so it must not be
    // called after the body returns.
    prompts.onMessage = [&](const QString&) {
        askedBefore.push_back(int(asking.count()));
        EXPECT_FALSE(exercise.Feedback().isEmpty());
    };
    Pose(Sodium);
    exercise.Check();
    EXPECT_EQ(askedBefore, std::vector<int>{1});
    Type("2\t2\t2");
    prompts.QueueCorrect(false);
    exercise.Check();
    EXPECT_EQ(asking.count(), 2);
}

TEST_F(BalanceExerciseTest, WithoutAReactionEveryActBeepsAndChangesNothing)
{
    QSignalSpy blanks(&exercise, &BalanceExercise::BlanksChanged);
    exercise.TypeDigit(2);
    exercise.NextBlank();
    exercise.Check();
    exercise.RefuseKey();
    EXPECT_EQ(prompts.beeps, std::vector<Sound>(4, Sound::Hand));
    EXPECT_EQ(blanks.count(), 0);
    EXPECT_TRUE(prompts.messages.empty());
    EXPECT_TRUE(prompts.dialogs.empty());
}

TEST_F(BalanceExerciseTest, MarkingABlankKeepsToTheReactionsBlanks)
{
    Pose(Sodium);
    // Connected after Pose, so that signals sent while posing are not counted.
    QSignalSpy blanks(&exercise, &BalanceExercise::BlanksChanged);
    exercise.MarkBlank(3);
    EXPECT_EQ(exercise.MarkedBlank(), 3);
    // Four blanks have the indices 0 to 3, so 4 and -1 are ignored; marking 3 again moves nothing
    // and sends no signal.
    exercise.MarkBlank(4);
    exercise.MarkBlank(-1);
    exercise.MarkBlank(3);
    EXPECT_EQ(exercise.MarkedBlank(), 3);
    EXPECT_EQ(blanks.count(), 1) << "only a move is told";
    exercise.NextBlank();
    EXPECT_EQ(exercise.MarkedBlank(), 0) << "from the last blank to the first";
}

// F4 again and again, from what the student typed: each hint of the row in turn, the blanks it
// leaves, and a beep where there is nothing to hint.
TEST_F(BalanceExerciseTest, HintsHoldTogetherAndFillOneCoefficientAnExercise)
{
    // Beeps and told are separate counts because a press may do both: the row whose coefficients
    // are all 1 beeps and still gives its listeners the hint.
    struct Row {
        const char* name;
        const char* reaction;
        const char* keys;
        std::vector<QString> hints;  // the feedback line after each F4
        std::vector<int> typed;
        int beeps;
        int told;  // hints given to the listeners
    };
    // In the first row the atoms start at Cl 2 | 1, so KCl is filled with 2. That makes K 1 | 2
    // and leads on to KBr, but the one fill is spent and the sixth hint tells only what to make
    // equal. In the second row the fill of HCl balances the equation, so the fourth press beeps
    // and the listeners have heard of 3 hints, not 4.
    const Row rows[] = {
        {"the blank pointed at holds the element counted, and the second fill is left to the student",
         "Cl2 + KBr -> KCl + Br2", "",
         {"Count the Cl atoms: 2 on the left, 1 on the right.", "The coefficient in front of KCl is not right yet.",
          "The coefficient in front of KCl is 2.", "Count the K atoms: 1 on the left, 2 on the right.",
          "The coefficient in front of KBr is not right yet.",
          "The coefficient in front of KBr is yours to find: make the K atoms as many on the left as on the right."},
         {1, 1, 2, 1}, 0, 6},
        {"a fill that balances leaves nothing to hint", "CaCO3 + HCl -> CO2 + CaCl2 + H2O", "",
         {"Count the H atoms: 1 on the left, 2 on the right.", "The coefficient in front of HCl is not right yet.",
          "The coefficient in front of HCl is 2.", "The coefficient in front of HCl is 2."},
         {1, 2, 1, 1, 1}, 1, 3},
        {"a balanced multiple: by what to divide, then the first wrong blank", "Na + H2O -> NaOH + H2", "4\t4\t4\t2",
         {"Balanced, but not in lowest terms: divide every coefficient by 2", "The coefficient in front of Na is not right yet.",
          "The coefficient in front of Na is 2."},
         {2, 4, 4, 2}, 0, 3},
        {"every coefficient 1: said, with the beep", "NaOH + HCl -> NaCl + H2O", "",
         {"Every coefficient of this reaction is 1: leave the blanks empty and press Enter."}, {1, 1, 1, 1}, 1, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TReactionList reactions;
        reactions.push_back(EquationFrom(ParseReactionLine(QString::fromLatin1(row.reaction)), TExercise::Balancing));
        // The list is moved into the exercise, which is why each row builds its own. One exercise
        // serves all the rows, so the beeps of the row before are cleared as well.
        exercise.UseReactions(std::move(reactions));
        prompts.beeps.clear();
        Pose(0);
        Type(row.keys);
        QSignalSpy hints(&exercise, &BalanceExercise::HintGiven);
        std::vector<QString> said;
        for (std::size_t i = 0; i < row.hints.size(); ++i) {
            exercise.Hint();
            // A press that only beeps leaves the feedback as it was, so its line is recorded a
            // second time.
            said.push_back(exercise.Feedback().Shown);
        }
        EXPECT_EQ(said, row.hints);
        EXPECT_EQ(Typed(), row.typed);
        EXPECT_EQ(int(prompts.beeps.size()), row.beeps);
        EXPECT_EQ(int(hints.count()), row.told);
    }
}

// A teacher's reaction with a coefficient past 9 gets blanks of two digits: a digit next to one
// just typed is its second, 0 included; the built-in reactions keep blanks of one digit.
TEST_F(BalanceExerciseTest, BlanksTakeTwoDigitsWhereACoefficientNeedsThem)
{
    struct Row {
        const char* name;
        const char* keys;  // '\t' the next blank, '.' a check
        std::vector<QString> written;
        int beeps;
    };
    // "253" goes 2, 25, 3. In "2.5" the check ends the typing, so the 5 replaces the 2 instead of
    // making 25; the 1 counted there is the warning message for 2, 1, 1, 1, since messages are
    // added to the beeps.
    const Row rows[] = {
        {"the octane coefficients", "2\t25\t16\t18", {"2", "25", "16", "18"}, 0},
        {"0 as a second digit", "\t10", {"", "10", "", ""}, 0},
        {"a third digit starts again", "253", {"3", "", "", ""}, 0},
        {"0 as a first digit beeps", "0\t05", {"", "5", "", ""}, 2},
        {"a 1 shows while a second may follow, and empties its blank once left", "\t1", {"", "1", "", ""}, 0},
        {"and once left", "\t1\t", {"", "", "", ""}, 0},
        {"a check ends the typing: the next digit starts the blank again", "2.5", {"5", "", "", ""}, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TReactionList reactions;
        reactions.push_back(EquationFrom(ParseReactionLine(u"C8H18 + O2 -> CO2 + H2O"), TExercise::Balancing));
        exercise.UseReactions(std::move(reactions));
        ASSERT_EQ(BalanceExercise::DigitsPerBlank(*exercise.Reactions()[0]), 2);
        Pose(0);
        prompts.beeps.clear();
        prompts.messages.clear();
        // Type is called for one character at a time, yet 2 and 5 still make 25: the exercise
        // remembers the typing, not the helper.
        for (const char c : std::string(row.keys))
            c == '.' ? exercise.Check() : Type(std::string(1, c));
        std::vector<QString> written;
        for (int i = 0; i < 4; ++i)
            written.push_back(exercise.Written(i));
        EXPECT_EQ(written, row.written);
        EXPECT_EQ(int(prompts.beeps.size()) + int(prompts.messages.size()), row.beeps);
    }
    prompts.QueueCorrect(false);
    exercise.UseReactions(TReactionSource{});
    Pose(Sodium);
    EXPECT_EQ(BalanceExercise::DigitsPerBlank(*exercise.Current()), 1);
    Type("2\t2\t2");
    exercise.Check();
    EXPECT_EQ(exercise.CurrentStage(), Stage::Solved);
}

// A digit typed starts the hints again from the count; a new reaction may fill once more.
TEST_F(BalanceExerciseTest, EachExerciseMayHaveOneCoefficientFilled)
{
    Pose(Sodium);
    for (int i = 0; i < 3; ++i)
        exercise.Hint();
    EXPECT_EQ(exercise.Feedback().Shown, "The coefficient in front of H2O is 2.");
    exercise.TypeDigit(2);
    exercise.Hint();
    // With H2O at 2 the left has 4 H, and the right 1 from NaOH and 2 from H2.
    EXPECT_EQ(exercise.Feedback().Shown, "Count the H atoms: 4 on the left, 3 on the right.");
    // The sodium reaction is left unsolved with its fill spent; the third hint of the next
    // reaction fills a blank all the same.
    random.PushIndex(Carbonate, 2);
    ASSERT_EQ(exercise.NextReaction(), 1);
    for (int i = 0; i < 3; ++i)
        exercise.Hint();
    EXPECT_EQ(exercise.Feedback().Shown, "The coefficient in front of HCl is 2.");
}

}  // namespace

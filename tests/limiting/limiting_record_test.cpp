// SPDX-License-Identifier: GPL-3.0-or-later
// A limiting-reactant problem as the session's record and the Work page keep it: its steps
// under their skills, its three set-up lines, its table of moles and its answers.
#include "limiting/limiting_exercise.h"
#include "limiting/limiting_record.h"
#include "platform/random.h"
#include "record/session_record.h"
#include "record/work_page.h"
#include "support/reactions.h"

#include <gtest/gtest.h>

namespace {

using namespace StoichiometryReactions;
using Stage = LimitingExercise::Stage;

// Plays a student's session on one limiting-reactant exercise and checks what the session record
// and the Work page keep of it. The fixture links the exercise to the record and then poses a
// problem; each test sends cards, choices and typed answers to the exercise and reads the results
// from the record. Members are declared in order of dependence: the reactions come before the
// exercise that is given a raw pointer to one of them, the engine before the exercise built on it,
// and the counter before the record whose clock advances it.
class LimitingRecordTest : public ::testing::Test {
protected:
    LimitingRecordTest()
    {
        BuildStoichiometryCatalogue(reactions);
        // Following begins before Pose, so that the record takes in the problem from its start.
        FollowInRecord(exercise, record);
        // 10.0 g of sodium and 10.0 g of water to grams of sodium hydroxide, 15.0 g collected.
        exercise.Pose({reactions[Sodium].get(), {LimitingGiven{0, UnitKind::Grams, 10.0f}, LimitingGiven{1, UnitKind::Grams, 10.0f}},
                       2, UnitKind::Grams, 15.0f});
    }

    // Picks the expected card at each step until the stage changes, then types the answer. Outside
    // the card stage the loop is skipped and the text goes straight to whatever question is open.
    void WorkSetup(const char* answer)
    {
        while (exercise.CurrentStage() == Stage::PickCards)
            exercise.ChooseCard(exercise.Setup().ExpectedPath()[std::size_t(exercise.Setup().Step())]);
        exercise.TypeAnswer(answer);
    }

    // Looks at the latest exercise alone, and counts a step when kind, outcome and skill all
    // match.
    int Count(StepKind kind, Outcome outcome, Skill skill) const
    {
        const auto& steps = record.Exercises().back().steps;
        return int(std::count_if(steps.begin(), steps.end(), [&](const RecordStep& step) {
            return step.kind == kind && step.outcome == outcome && step.skill == skill;
        }));
    }

    TReactionList reactions;
    ClassicRandEngine random{3};
    LimitingExercise exercise{random};
    qint64 now = 0;
    // Every reading moves the time on by 1000, starting at 1000, so no two readings are equal.
    SessionRecord record{[this] { return now += 1000; }};
};

TEST_F(LimitingRecordTest, ASolvedProblemKeepsEveryStepItsSetupsItsTableAndItsAnswers)
{
    // 10.0 g of sodium is 0.435 mol, which gives 0.435 mol of NaOH in the 2:2 ratio, or 17.4 g.
    WorkSetup("17.4");
    // The front of pile A is wrong unless it is the card expected first; then the front of pile B
    // is taken, which must be a different card.
    exercise.ChooseCard(exercise.Setup().CardsA().front().get() == exercise.Setup().ExpectedPath()[0]
                            ? exercise.Setup().CardsB().front().get()
                            : exercise.Setup().CardsA().front().get());  // a wrong card
    WorkSetup("22.2");
    // Asked before the limiting reactant is chosen, so the hint counts under that skill and not
    // under Yield.
    exercise.AskHint();
    // Water would give 22.2 g against sodium's 17.4 g, so index 1 is the wrong choice and index 0
    // the right one.
    exercise.ChooseLimiting(1);
    exercise.ChooseLimiting(0);
    exercise.TypeAnswer("22.2");
    exercise.TypeAnswer("17.4");
    WorkSetup("7.83");
    exercise.TypeAnswer("7.83");
    // 10.0 g of water less the 7.83 g used; the 7.83 typed just before is the amount used, and
    // counts as wrong.
    exercise.TypeAnswer("2.17");
    // 17.4 / 15.0 is the ratio upside down; 15.0 / 17.4 gives the 86.2 % typed next.
    exercise.TypeAnswer("116");
    exercise.TypeAnswer("86.2");
    ASSERT_EQ(exercise.CurrentStage(), Stage::Done);

    ASSERT_EQ(record.Exercises().size(), 1u);
    const RecordedExercise& done = record.Exercises().back();
    EXPECT_EQ(done.kind, ExerciseKind::LimitingReactant);
    EXPECT_TRUE(done.done);
    EXPECT_FALSE(done.RightAtFirstTry());
    EXPECT_EQ(Count(StepKind::Hint, Outcome::None, Skill::LimitingReactant), 1);
    EXPECT_EQ(Count(StepKind::Answer, Outcome::Wrong, Skill::LimitingReactant), 1);
    EXPECT_EQ(Count(StepKind::Answer, Outcome::Right, Skill::LimitingReactant), 1);
    // The three wrong answers are 22.2, 7.83 and 116, each followed by an explanation.
    EXPECT_EQ(Count(StepKind::Answer, Outcome::Wrong, Skill::Yield), 3);
    EXPECT_EQ(Count(StepKind::Answer, Outcome::Right, Skill::Yield), 3);
    EXPECT_EQ(Count(StepKind::Explanation, Outcome::None, Skill::Yield), 3);
    EXPECT_TRUE(done.Trains(Skill::LimitingReactant));
    EXPECT_TRUE(done.Trains(Skill::Yield));
    EXPECT_TRUE(done.Trains(Skill::MoleRatio));
    // The third set-up stays in setupLine, so the page shows 2 + 1 = 3 set-up lines.
    EXPECT_EQ(done.earlierSetups.size(), 2u);
    EXPECT_EQ(done.earlierSetups[0].back().inLine.trimmed(), "= 17.4 grams NaOH");
    EXPECT_EQ(done.earlierSetups[1].back().inLine.trimmed(), "= 22.2 grams NaOH");
    EXPECT_EQ(done.setupLine.back().inLine.trimmed(), "= 7.83 grams H2O");
    EXPECT_EQ(done.answer, "theoretical yield 17.4 grams of NaOH(aq); left over 2.17 grams of H2O(l); percent yield 86.2 %");
    ASSERT_EQ(done.table.size(), 4u);
    EXPECT_EQ(done.table[1], (QStringList{"Na(s)", "0.435", "-0.435", "0"}));
    EXPECT_EQ(done.table[3], (QStringList{"NaOH(aq)", "0", "0.435", "0.435"}));

    const RecordSummary summary = record.Summary();
    EXPECT_EQ(summary.Of(Skill::LimitingReactant).done, 1);
    EXPECT_EQ(summary.Of(Skill::LimitingReactant).rightAtFirstTry, 0);
    EXPECT_EQ(summary.Of(Skill::Yield).hints, 0);
    EXPECT_EQ(summary.Of(Skill::LimitingReactant).hints, 1);

    const QString page = WorkPageText(record, {});
    EXPECT_EQ(page.count("Set-up line:"), 3);
    EXPECT_TRUE(page.contains("1. Limiting reactant: 2 Na(s) + 2 H2O(l) -> 2 NaOH(aq) + H2(g)")) << page.toStdString();
    EXPECT_TRUE(page.contains("Na(s)\t0.435\t-0.435\t0")) << page.toStdString();
    EXPECT_TRUE(WorkPageHtml(record, {}).contains("<td>H<sub>2</sub>O(l)</td><td>0.556</td>"));
}

TEST_F(LimitingRecordTest, AProblemLeftForTheNextIsUnfinished)
{
    WorkSetup("17.4");
    // Posing again in the middle of the first problem is what closes its entry; the empty last
    // field means no actual yield.
    exercise.Pose({reactions[Nitrogen].get(), {LimitingGiven{0, UnitKind::Moles, 1.0f}, LimitingGiven{1, UnitKind::Moles, 3.0f}},
                   2, UnitKind::Moles, {}});
    ASSERT_EQ(record.Exercises().size(), 2u);
    EXPECT_FALSE(record.Exercises()[0].done);
}

}  // namespace

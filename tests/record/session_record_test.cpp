// SPDX-License-Identifier: GPL-3.0-or-later
// The session's record as a model: exercises opened, left and finished, the time each took by
// an injected clock, and the summary's counts overall and by skill, with wrong steps and hints
// put under the skill of the step at hand.
#include "record/session_record.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// Each test drives a SessionRecord directly, with no window or pane: Begin opens an exercise, the
// step calls fill it, Finish or Abandon closes it, and Exercises() and Summary() are then read
// back. GoogleTest builds a new fixture for each test, so the clock and the record start afresh
// every time.
class SessionRecordTest : public ::testing::Test {
protected:
    // Declared before the record, whose clock reads it through this, so it already has its value
    // when the record is built. It starts at 1000 rather than 0 so that a time taken straight from
    // the clock would differ from one counted from Begin.
    qint64 now = 1000;
    SessionRecord record{[this] { return now; }};

    // A fraction of the set-up line; the third part, text that stands in the line by itself, stays
    // empty.
    static SetupPart Card(const char* numerator, const char* denominator) { return {numerator, denominator, {}}; }
};

}  // namespace

TEST_F(SessionRecordTest, AnExerciseKeepsItsStepsItsTimeAndItsEnd)
{
    // Attached before Begin, so that the opening of the exercise is counted too.
    QSignalSpy changed(&record, &SessionRecord::Changed);
    record.Begin(ExerciseKind::Chart, "2 Na(s) + 2 H2O(l) -> 2 NaOH(aq) + H2(g)");
    record.Note(StepKind::ValueGiven, "5 grams Na(s)");
    now += 2000;
    record.Note(StepKind::Start, "5 grams Na(s)");
    record.Note(StepKind::Goal, "Your goal is mass of H2(g)");
    // Adds no step: the count below stays at the three notes.
    record.ExpectCards({Skill::MolarMass, Skill::MoleRatio, Skill::MolarMass});
    now += 63000;
    record.Finish({{"5 grams Na", "  1 ", {}}, {{}, {}, " = 0.217 grams H2 "}}, "0.217 grams H2(g)");
    record.Note(StepKind::Hint, "after the end: belongs to no exercise");

    ASSERT_EQ(record.Exercises().size(), 1u);
    const RecordedExercise& exercise = record.Exercises()[0];
    EXPECT_TRUE(exercise.done);
    EXPECT_FALSE(record.IsOpen());
    EXPECT_EQ(exercise.TakenMs(), 65000);
    ASSERT_EQ(exercise.steps.size(), 3u);
    // Counted from Begin: the clock stood at 3000 for this note and at 1000 for Begin, which gives
    // 2000.
    EXPECT_EQ(exercise.steps[1].atMs, 2000);
    EXPECT_EQ(exercise.steps[2].text, "Your goal is mass of H2(g)");
    EXPECT_EQ(exercise.setupLine.size(), 2u);
    EXPECT_EQ(exercise.answer, "0.217 grams H2(g)");
    // MolarMass was expected twice but is listed once, in the order of first use, and
    // SignificantFigures follows although ExpectCards was not given it.
    EXPECT_EQ(exercise.skills, (std::vector<Skill>{Skill::MolarMass, Skill::MoleRatio, Skill::SignificantFigures}));
    EXPECT_GE(changed.count(), 5) << "every change is told, for the window that follows the record";
}

TEST_F(SessionRecordTest, ANewExerciseOrAnotherReactionLeavesTheOpenOneUnfinished)
{
    record.Begin(ExerciseKind::WordProblem, "N2(g) + 3 H2(g) -> 2 NH3(g)");
    EXPECT_EQ(record.Summary().unfinished, 0) << "the exercise in progress is not left yet";
    now += 500;
    // Begin without a Finish closes the open exercise at the present time, so the first one took
    // 500 ms.
    record.Begin(ExerciseKind::Balancing, "Na + H2O -> NaOH + H2");
    EXPECT_TRUE(record.IsOpen());
    EXPECT_EQ(record.OpenKind(), ExerciseKind::Balancing);
    EXPECT_EQ(record.Summary().unfinished, 1);
    now += 700;
    record.Abandon();
    EXPECT_EQ(record.Summary().unfinished, 2);
    record.Abandon();  // nothing open: nothing changes

    ASSERT_EQ(record.Exercises().size(), 2u);
    for (const RecordedExercise& exercise : record.Exercises())
        EXPECT_FALSE(exercise.done);
    EXPECT_EQ(record.Exercises()[0].TakenMs(), 500);
    EXPECT_EQ(record.Exercises()[1].TakenMs(), 700);
    EXPECT_EQ(record.Summary().all.done, 0) << "only finished exercises count as done";
}

TEST_F(SessionRecordTest, WrongStepsAndHintsCountUnderTheSkillOfTheStepAtHand)
{
    // A balancing exercise right at the second check, with a hint.
    record.Begin(ExerciseKind::Balancing, "Na + H2O -> NaOH + H2");
    record.CoefficientsChecked("Na + H2O -> NaOH + H2", false);
    record.HintShown("Count the hydrogen atoms on each side.");
    record.CoefficientsChecked("2 Na + 2 H2O -> 2 NaOH + H2", true);
    record.Finish({}, "2 Na + 2 H2O -> 2 NaOH + H2");

    // Grams to grams: a wrong card where the mole ratio was due, a hint there, then a wrong
    // answer and a hint on the answer.
    record.Begin(ExerciseKind::Chart, "2 Na(s) + 2 H2O(l) -> 2 NaOH(aq) + H2(g)");
    record.ExpectCards({Skill::MolarMass, Skill::MoleRatio, Skill::MolarMass});
    record.CardPicked(Card(" 1 mole Na ", "23.0 grams Na"), true);
    // A wrong card does not move the path on. The first card was right, so MoleRatio is due both
    // here and for the hint that follows, until the right card comes.
    record.CardPicked(Card(" 2 mole Na ", " 1 mole H2 "), false);
    record.HintShown("The ratio goes from Na to H2.");
    record.CardPicked(Card(" 1 mole H2 ", " 2 mole Na "), true);
    record.CardPicked(Card("2.00 grams H2", " 1 mole H2 "), true);
    // All three expected cards have been picked, so the wrong answer and the next hint fall under
    // SignificantFigures.
    record.AnswerTyped("0.2174", Outcome::Wrong);
    record.HintShown("Three significant figures.");
    record.AnswerTyped("abc", Outcome::NotANumber);
    record.AnswerTyped("0.217", Outcome::Right);
    record.Finish({}, "0.217 grams H2(g)");

    // Liters to moles, right at the first try.
    record.Begin(ExerciseKind::WordProblem, "N2(g) + 3 H2(g) -> 2 NH3(g)");
    record.ExpectCards({Skill::MolarVolume, Skill::MoleRatio});
    record.CardPicked(Card(" 1 mole ", " 22.4 liters "), true);
    record.CardPicked(Card(" 2 mole NH3 ", " 1 mole N2 "), true);
    record.AnswerTyped("0.893", Outcome::Right);
    record.Finish({}, "0.893 moles NH3(g)");

    // Left unfinished after a wrong card and a hint: its hint counts, it is not done.
    record.Begin(ExerciseKind::WordProblem, "N2(g) + 3 H2(g) -> 2 NH3(g)");
    record.ExpectCards({Skill::MolarMass});
    // The path stays at MolarMass, so the explanation and the hint below are put under that skill.
    record.CardPicked(Card("28.0 grams N2", " 1 mole N2 "), false);
    record.ExplanationShown("Grams cancel only over grams.");
    record.HintShown("Turn the card over.");
    record.Abandon();

    const auto& exercises = record.Exercises();
    EXPECT_FALSE(exercises[0].RightAtFirstTry());
    EXPECT_FALSE(exercises[1].RightAtFirstTry());
    // Judged by skill, an exercise with mistakes can still be right at the first try: both molar
    // mass cards were right at once, while the ratio card and the answer were not.
    EXPECT_TRUE(exercises[1].RightAtFirstTry(Skill::MolarMass));
    EXPECT_FALSE(exercises[1].RightAtFirstTry(Skill::MoleRatio));
    EXPECT_FALSE(exercises[1].RightAtFirstTry(Skill::SignificantFigures));
    EXPECT_TRUE(exercises[2].RightAtFirstTry());
    EXPECT_EQ(exercises[3].steps[1].skill, Skill::MolarMass) << "the explanation of the card at hand";

    const RecordSummary summary = record.Summary();
    struct Row {
        const char* name;
        SkillCounts counts;
        SkillCounts expected;
    };
    // Expected values are done, right at first try and hints. Overall, three exercises were
    // finished, only the third without a mistake, and each of the four hints falls under a
    // different skill. The done counts by skill add up to 7, not 3, because one exercise can train
    // several skills. Molar mass has one done, from the chart exercise, but its hint comes from
    // the abandoned one.
    const Row rows[] = {
        {"all", summary.all, {3, 1, 4}},
        {"balancing", summary.Of(Skill::Balancing), {1, 0, 1}},
        {"molar mass", summary.Of(Skill::MolarMass), {1, 1, 1}},
        {"mole ratio", summary.Of(Skill::MoleRatio), {2, 1, 1}},
        {"molar volume", summary.Of(Skill::MolarVolume), {1, 1, 0}},
        {"significant figures", summary.Of(Skill::SignificantFigures), {2, 1, 1}},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(row.counts.done, row.expected.done) << row.name;
        EXPECT_EQ(row.counts.rightAtFirstTry, row.expected.rightAtFirstTry) << row.name;
        EXPECT_EQ(row.counts.hints, row.expected.hints) << row.name;
    }
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Whole limiting-reactant problems on the built-in reactions, worked by a scripted student:
// each reactant limiting, the exact ratio, every slip the exercise names, the hints, and the
// set-ups a Manual student may and may not choose.
#include "limiting/limiting_exercise.h"
#include "limiting/limiting_problem.h"
#include "platform/random.h"
#include "support/reactions.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <vector>

namespace {

using namespace StoichiometryReactions;
using Stage = LimitingExercise::Stage;
using Slip = LimitingExercise::Slip;
constexpr UnitKind Grams = UnitKind::Grams;
constexpr UnitKind Moles = UnitKind::Moles;

// Places in the built-in reactions: 2 Na + 2 H2O -> 2 NaOH + H2, and N2 + 3 H2 -> 2 NH3.
constexpr int Na = 0, H2O = 1, NaOH = 2;
constexpr int N2 = 0, H2 = 1, NH3 = 2;

class LimitingExerciseTest : public ::testing::Test {
protected:
    LimitingExerciseTest()
    {
        BuildStoichiometryCatalogue(reactions);
        QObject::connect(&exercise, &LimitingExercise::Diagnosed, [this](Slip slip) { slips.push_back(slip); });
    }

    LimitingProblem Problem(int reaction, LimitingGiven first, LimitingGiven second, int product, UnitKind unit,
                            std::optional<float> actual = {})
    {
        return {reactions[std::size_t(reaction)].get(), {first, second}, product, unit, actual};
    }

    // Picks the cards of the set-up in order, as a student who knows them does.
    void PickCards()
    {
        ASSERT_EQ(exercise.CurrentStage(), Stage::PickCards);
        while (exercise.CurrentStage() == Stage::PickCards)
            exercise.ChooseCard(exercise.Setup().ExpectedPath()[std::size_t(exercise.Setup().Step())]);
    }

    void WorkSetup(const char* answer)
    {
        PickCards();
        ASSERT_EQ(exercise.CurrentStage(), Stage::TypeSetupAnswer);
        exercise.TypeAnswer(answer);
    }

    Slip LastSlip() const { return slips.empty() ? Slip::None : slips.back(); }

    TReactionList reactions;
    ClassicRandEngine random{11};
    LimitingExercise exercise{random};
    std::vector<Slip> slips;
};

// A problem worked right through, the figures by hand: what each given makes, which one
// limits, the yield, the amount used and what is left, and the table's moles.
TEST_F(LimitingExerciseTest, WholeProblemsWorkedRightEndSolvedWithTheirTable)
{
    struct Row {
        const char* name;
        int reaction;
        LimitingGiven first, second;
        int product;
        UnitKind unit;
        const char* fromFirst;
        const char* fromSecond;
        int limiting;
        const char* yield;
        const char* used;
        const char* left;
        float limitingMoles, productMoles, leftMoles;
    } rows[] = {
        // 10.0/23 x 40 = 17.4 g and 10.0/18 x 40 = 22.2 g; 10.0/23 x 18 = 7.83 g of water used.
        {"sodium limits, by mass", Sodium, {Na, Grams, 10.0f}, {H2O, Grams, 10.0f}, NaOH, Grams, "17.4", "22.2", 0, "17.4",
         "7.83", "2.17", 0.435f, 0.435f, 0.121f},
        // 5.00/2 x 2/3 x 17 = 28.3 g and 20.0/28 x 2 x 17 = 24.3 g; 20.0/28 x 3 x 2 = 4.29 g of H2 used.
        // The table subtracts in its own moles: 2.50 - 2.14 = 0.36.
        {"nitrogen limits though it weighs more", Nitrogen, {H2, Grams, 5.0f}, {N2, Grams, 20.0f}, NH3, Grams, "28.3", "24.3",
         1, "24.3", "4.29", "0.710", 0.714f, 1.43f, 0.36f},
        // 2.00 x 2/3 = 1.33 mol and 1.00 x 2 = 2.00 mol; 2.00/3 = 0.667 mol of N2 used.
        {"hydrogen limits in moles", Nitrogen, {H2, Moles, 2.0f}, {N2, Moles, 1.0f}, NH3, Moles, "1.33", "2.00", 0, "1.33",
         "0.667", "0.333", 2.0f, 1.33f, 0.333f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        exercise.Pose(Problem(row.reaction, row.first, row.second, row.product, row.unit));
        WorkSetup(row.fromFirst);
        WorkSetup(row.fromSecond);
        ASSERT_EQ(exercise.CurrentStage(), Stage::ChooseLimiting);
        EXPECT_EQ(exercise.Table(row.limiting)[0], row.limitingMoles);
        exercise.ChooseLimiting(row.limiting);
        ASSERT_EQ(exercise.CurrentStage(), Stage::TypeYield);
        exercise.TypeAnswer(row.yield);
        ASSERT_EQ(exercise.CurrentStage(), Stage::PickCards);
        EXPECT_EQ(exercise.CurrentPart(), LimitingExercise::Part::Used);
        EXPECT_EQ(exercise.Setup().StartChem(), exercise.Current()->Chemicals[std::size_t(exercise.RowSubstance(row.limiting))].get());
        WorkSetup(row.used);
        ASSERT_EQ(exercise.CurrentStage(), Stage::TypeLeftover);
        QSignalSpy solved(&exercise, &LimitingExercise::ProblemSolved);
        exercise.TypeAnswer(row.left);
        EXPECT_EQ(exercise.CurrentStage(), Stage::Done);
        EXPECT_EQ(solved.count(), 1);
        EXPECT_EQ(exercise.Table(row.limiting)[2], 0.0f);
        EXPECT_EQ(exercise.Table(LimitingExercise::ProductRow)[2], row.productMoles);
        EXPECT_EQ(exercise.Table(1 - row.limiting)[2], row.leftMoles);
        for (auto part : {LimitingExercise::Part::FirstGiven, LimitingExercise::Part::SecondGiven, LimitingExercise::Part::Used})
            EXPECT_EQ(exercise.DoneSetup(part).back().Kind, TAns::ItemKind::Result);
        EXPECT_TRUE(std::all_of(slips.begin(), slips.end(), [](Slip slip) { return slip == Slip::None; }));
    }
}

TEST_F(LimitingExerciseTest, TheExactRatioTakesEitherReactantAndLeavesNothing)
{
    for (int taken : {0, 1}) {
        SCOPED_TRACE(taken);
        // 1.00 mol N2 and 3.00 mol H2 both make 2.00 mol NH3.
        exercise.Pose(Problem(Nitrogen, {N2, Moles, 1.0f}, {H2, Moles, 3.0f}, NH3, Moles));
        WorkSetup("2.00");
        WorkSetup("2");
        exercise.ChooseLimiting(taken);
        ASSERT_EQ(exercise.CurrentStage(), Stage::TypeYield);
        EXPECT_FALSE(exercise.Feedback().isEmpty());  // said: the exact ratio
        exercise.TypeAnswer("2.00");
        WorkSetup(taken == 0 ? "3.00" : "1.00");
        exercise.TypeAnswer("0");
        EXPECT_EQ(exercise.CurrentStage(), Stage::Done);
        EXPECT_EQ(exercise.Table(0)[2], 0.0f);
        EXPECT_EQ(exercise.Table(1)[2], 0.0f);
    }
}

// Each slip is told from the numbers typed or chosen; the step stays where it was, and the
// right act after it is taken.
TEST_F(LimitingExerciseTest, EverySlipIsDiagnosedAndLeavesTheStepToBeMended)
{
    struct Row {
        const char* name;
        Stage stage;
        const char* typed;  // or the given chosen as limiting, "0" or "1"
        Slip slip;
        const char* right;
    } rows[] = {
        {"the smaller mass chosen", Stage::ChooseLimiting, "0", Slip::SmallerMass, "1"},
        {"the yield from the excess reactant", Stage::TypeYield, "28.3", Slip::YieldFromExcess, "24.3"},
        {"a yield that is neither amount", Stage::TypeYield, "30.1", Slip::YieldWrong, "24.3"},
        {"the amount used typed for what is left", Stage::TypeLeftover, "4.29", Slip::UsedForLeft, "0.710"},
        {"what is left worked wrong", Stage::TypeLeftover, "0.8", Slip::LeftNotWorked, "0.71"},
        {"the answer with a unit", Stage::TypeYield, "24.3 g", Slip::NotANumber, "24.3"},
        {"a decimal comma", Stage::TypeLeftover, "0,710", Slip::NotANumber, "0.710"},
        {"no number", Stage::TypeYield, "abc", Slip::NotANumber, "24.3"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        exercise.Pose(Problem(Nitrogen, {H2, Grams, 5.0f}, {N2, Grams, 20.0f}, NH3, Grams));
        WorkSetup("28.3");
        WorkSetup("24.3");
        const auto act = [&](const char* what) {
            if (exercise.CurrentStage() == Stage::ChooseLimiting)
                exercise.ChooseLimiting(what[0] - '0');
            else
                exercise.TypeAnswer(what);
        };
        const char* path[] = {"1", "24.3", nullptr, "0.710"};
        for (const char* step : path) {
            if (exercise.CurrentStage() == row.stage)
                break;
            if (step)
                act(step);
            else
                WorkSetup("4.29");
        }
        ASSERT_EQ(exercise.CurrentStage(), row.stage);
        slips.clear();
        act(row.typed);
        EXPECT_EQ(LastSlip(), row.slip);
        EXPECT_EQ(exercise.CurrentStage(), row.stage);
        EXPECT_FALSE(exercise.Feedback().isEmpty());
        EXPECT_FALSE(exercise.Feedback().Shown.contains(row.right));  // never the answer
        act(row.right);
        EXPECT_NE(exercise.CurrentStage(), row.stage);
    }
}

TEST_F(LimitingExerciseTest, TheSmallerMolesWithoutTheCoefficientsIsItsOwnSlip)
{
    // 1.00 mol of N2 is fewer moles than 2.00 mol of H2 and weighs more; H2 limits.
    exercise.Pose(Problem(Nitrogen, {H2, Moles, 2.0f}, {N2, Moles, 1.0f}, NH3, Moles));
    WorkSetup("1.33");
    WorkSetup("2.00");
    exercise.ChooseLimiting(1);
    EXPECT_EQ(LastSlip(), Slip::SmallerMoles);
    EXPECT_EQ(exercise.CurrentStage(), Stage::ChooseLimiting);
}

TEST_F(LimitingExerciseTest, AWrongCardAndAWrongSetupAnswerAreExplainedByTheChartsRules)
{
    exercise.Pose(Problem(Sodium, {Na, Grams, 10.0f}, {H2O, Grams, 10.0f}, NaOH, Grams));
    const TConvert* right = exercise.Setup().ExpectedPath()[0];
    const TConvert* wrong = nullptr;
    for (const TSetup::Cards* cards : {&exercise.Setup().CardsA(), &exercise.Setup().CardsB()})
        for (const auto& card : *cards)
            if (card.get() != right && !wrong)
                wrong = card.get();
    exercise.ChooseCard(wrong);
    EXPECT_EQ(LastSlip(), Slip::WrongCard);
    EXPECT_EQ(exercise.Setup().Step(), 0);
    PickCards();
    exercise.TypeAnswer("1.74");  // a power of ten off 17.4
    EXPECT_EQ(LastSlip(), Slip::WrongSetupAnswer);
    EXPECT_EQ(exercise.CurrentStage(), Stage::TypeSetupAnswer);
    exercise.TypeAnswer("17.4");
    EXPECT_EQ(exercise.CurrentPart(), LimitingExercise::Part::SecondGiven);
}

TEST_F(LimitingExerciseTest, ThePercentYieldFollowsAnActualYieldAndATurnedOverOneIsTold)
{
    // 15.0 g collected of 17.4 g: 86.2 %; turned over, 116 %.
    exercise.Pose(Problem(Sodium, {Na, Grams, 10.0f}, {H2O, Grams, 10.0f}, NaOH, Grams, 15.0f));
    EXPECT_TRUE(exercise.ProblemText().Shown.contains("15.0 grams of NaOH(aq)"));
    WorkSetup("17.4");
    WorkSetup("22.2");
    exercise.ChooseLimiting(0);
    exercise.TypeAnswer("17.4");
    WorkSetup("7.83");
    exercise.TypeAnswer("2.17");
    ASSERT_EQ(exercise.CurrentStage(), Stage::TypePercent);
    exercise.TypeAnswer("116");
    EXPECT_EQ(LastSlip(), Slip::PercentTurnedOver);
    exercise.TypeAnswer("80.0");
    EXPECT_EQ(LastSlip(), Slip::PercentWrong);
    exercise.TypeAnswer("86.2");
    EXPECT_EQ(exercise.CurrentStage(), Stage::Done);
    EXPECT_EQ(exercise.TakenPercent(), 86.2f);
}

TEST_F(LimitingExerciseTest, AHintSaysWhatToDoThenPointsAtWhereItIs)
{
    QSignalSpy pointed(&exercise, &LimitingExercise::HintPointsAt);
    exercise.Pose(Problem(Sodium, {Na, Grams, 10.0f}, {H2O, Grams, 10.0f}, NaOH, Grams));
    exercise.AskHint();
    EXPECT_FALSE(exercise.Feedback().isEmpty());
    EXPECT_EQ(pointed.count(), 0);
    exercise.AskHint();
    ASSERT_EQ(pointed.count(), 1);
    const auto target = pointed.takeFirst().at(0).value<LimitingExercise::HintTarget>();
    EXPECT_EQ(target.card, exercise.Setup().ExpectedPath()[0]);
    EXPECT_EQ(exercise.HintsTaken(), 2);
    // A new step starts with what to do again.
    exercise.ChooseCard(exercise.Setup().ExpectedPath()[0]);
    exercise.AskHint();
    EXPECT_EQ(pointed.count(), 0);
}

TEST_F(LimitingExerciseTest, ManualModeTakesOnlyTheStartsAndGoalsThatLeadToTheAnswers)
{
    exercise.SetAuto(false);
    exercise.Pose(Problem(Sodium, {Na, Grams, 10.0f}, {H2O, Grams, 10.0f}, NaOH, Grams));
    ASSERT_EQ(exercise.CurrentStage(), Stage::ChooseStart);
    exercise.ChooseStart(1);
    ASSERT_EQ(exercise.CurrentStage(), Stage::ChooseGoal);
    exercise.ChooseGoal(Na, Grams);  // a reactant
    EXPECT_EQ(LastSlip(), Slip::NotAllowed);
    exercise.ChooseGoal(NaOH, Moles);  // the yield is asked in the unit the student chose
    WorkSetup("0.556");                // 10.0/18
    ASSERT_EQ(exercise.CurrentStage(), Stage::ChooseStart);
    exercise.ChooseStart(1);  // worked already
    EXPECT_EQ(LastSlip(), Slip::NotAllowed);
    exercise.ChooseStart(0);
    exercise.ChooseGoal(NaOH, Grams);  // not what the first set-up ends in
    EXPECT_EQ(LastSlip(), Slip::NotAllowed);
    exercise.ChooseGoal(NaOH, Moles);
    WorkSetup("0.435");  // 10.0/23
    exercise.ChooseLimiting(0);
    exercise.TypeAnswer("0.435");
    ASSERT_EQ(exercise.CurrentStage(), Stage::ChooseStart);
    exercise.ChooseStart(1);  // the excess reactant
    EXPECT_EQ(LastSlip(), Slip::NotAllowed);
    exercise.ChooseStart(0);
    exercise.ChooseGoal(H2O, Moles);  // not the unit the water was given in
    EXPECT_EQ(LastSlip(), Slip::NotAllowed);
    exercise.ChooseGoal(H2O, Grams);
    WorkSetup("7.83");
    exercise.TypeAnswer("2.17");
    EXPECT_EQ(exercise.CurrentStage(), Stage::Done);
}

// The record hears every step: the givens, starts, goals, cards, answers, hints and
// explanations, each answer with its skill.
TEST_F(LimitingExerciseTest, EveryStepGoesToTheRecordWithItsSkill)
{
    std::vector<LimitingExercise::Step> steps;
    QObject::connect(&exercise, &LimitingExercise::StepTaken, [&](const LimitingExercise::Step& step) { steps.push_back(step); });
    exercise.Pose(Problem(Nitrogen, {H2, Grams, 5.0f}, {N2, Grams, 20.0f}, NH3, Grams));
    WorkSetup("28.3");
    WorkSetup("24.3");
    exercise.ChooseLimiting(0);
    exercise.AskHint();
    exercise.ChooseLimiting(1);
    exercise.TypeAnswer("28.3");
    const auto count = [&](StepKind kind, Outcome outcome, std::optional<Skill> skill) {
        return std::count_if(steps.begin(), steps.end(), [&](const auto& step) {
            return step.kind == kind && step.outcome == outcome && (!skill || step.skill == skill);
        });
    };
    EXPECT_EQ(count(StepKind::ValueGiven, Outcome::None, {}), 2);
    EXPECT_EQ(count(StepKind::Start, Outcome::None, {}), 2);
    EXPECT_EQ(count(StepKind::Goal, Outcome::None, {}), 2);
    EXPECT_EQ(count(StepKind::Answer, Outcome::Right, Skill::SignificantFigures), 2);
    EXPECT_EQ(count(StepKind::Answer, Outcome::Wrong, Skill::LimitingReactant), 1);
    EXPECT_EQ(count(StepKind::Answer, Outcome::Right, Skill::LimitingReactant), 1);
    EXPECT_EQ(count(StepKind::Answer, Outcome::Wrong, Skill::Yield), 1);
    EXPECT_EQ(count(StepKind::Hint, Outcome::None, {}), 1);
    EXPECT_EQ(count(StepKind::Explanation, Outcome::None, {}), 2);
}

}  // namespace

namespace {

// The session's first problem is worked by the tutor, a sentence a step, and the record hears
// none of it; then comes a problem of the same shape for the student.
TEST_F(LimitingExerciseTest, TheFirstProblemIsAWorkedExampleThenOneOfTheSameShape)
{
    BuildStoichiometryCatalogue(exercise.Reactions());
    std::vector<LimitingExercise::Step> steps;
    QObject::connect(&exercise, &LimitingExercise::StepTaken, [&](const LimitingExercise::Step& step) { steps.push_back(step); });
    std::vector<Stage> stages;
    QObject::connect(&exercise, &LimitingExercise::StageChanged, [&](Stage stage) { stages.push_back(stage); });
    for (bool autoMode : {true, false}) {
        SCOPED_TRACE(autoMode);
        exercise.SetAuto(autoMode);
        ASSERT_TRUE(exercise.NextReaction());
        if (autoMode)
            ASSERT_TRUE(exercise.InExample());
        else
            exercise.ShowMe();  // on demand: the problem on show, from its start
        steps.clear();
        ASSERT_TRUE(exercise.InExample());
        const LimitingProblem example = exercise.Problem();
        const LimitingAnswers worked = exercise.Expected();

        // The student's acts wait while the tutor works.
        const Stage before = exercise.CurrentStage();
        if (before == Stage::PickCards)
            exercise.ChooseCard(exercise.Setup().ExpectedPath()[0]);
        exercise.ChooseStart(0);
        EXPECT_EQ(exercise.CurrentStage(), before);
        EXPECT_EQ(exercise.Setup().Step(), 0);

        stages.clear();
        for (int step = 0; step < 100 && exercise.CurrentStage() != Stage::Done; ++step) {
            exercise.ExampleStep();
            EXPECT_FALSE(exercise.Feedback().isEmpty()) << "each step said in a sentence";
        }
        ASSERT_EQ(exercise.CurrentStage(), Stage::Done);
        for (Stage stage : {Stage::PickCards, Stage::TypeSetupAnswer, Stage::ChooseLimiting, Stage::TypeYield, Stage::TypeLeftover})
            EXPECT_NE(std::find(stages.begin(), stages.end(), stage), stages.end());
        EXPECT_EQ(steps.size(), 0u);

        exercise.ExampleStep();
        EXPECT_FALSE(exercise.InExample());
        const LimitingProblem& posed = exercise.Problem();
        EXPECT_EQ(posed.reaction, example.reaction);
        EXPECT_EQ(posed.product, example.product);
        EXPECT_EQ(posed.yieldUnit, example.yieldUnit);
        EXPECT_EQ(posed.actualYield.has_value(), example.actualYield.has_value());
        for (int k = 0; k < 2; ++k) {
            EXPECT_EQ(posed.given[k].substance, example.given[k].substance);
            EXPECT_EQ(posed.given[k].unit, example.given[k].unit);
        }
        EXPECT_NE(posed.given, example.given);
        EXPECT_EQ(exercise.Expected().limiting, worked.limiting);
        EXPECT_FALSE(steps.empty()) << "the student's own problem is recorded";
        steps.clear();
    }
}

}  // namespace

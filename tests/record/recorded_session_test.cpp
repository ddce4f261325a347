// SPDX-License-Identifier: GPL-3.0-or-later
// A scripted session in the real frame, one exercise kind after the other: what the panes
// report to the session's record, step by step, and the summary it makes of them.
#include "balance/balance_pane.h"
#include "app/commands.h"
#include "support/frame_fakes.h"
#include "app/tutor_app.h"
#include "chart/numbers.h"
#include "problems/word_problem_pane.h"
#include "app/main_window.h"
#include "support/recording_canvas.h"
#include "support/scripted.h"
#include "record/session_record.h"
#include "record/work_page.h"
#include "chart/chart_pane.h"

#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class RecordedSession : public ::testing::Test {
protected:
    RecordedSession() : app({random, prompts, help, {[] { return std::int64_t(0); }, [] {}}, false})
    {
        app.InitInstance();
        frame = app.MainWindow();
    }

    const std::vector<RecordedExercise>& Exercises() { return frame->Record().Exercises(); }

    static std::vector<StepKind> Kinds(const RecordedExercise& exercise)
    {
        std::vector<StepKind> kinds;
        for (const RecordStep& step : exercise.steps)
            kinds.push_back(step.kind);
        return kinds;
    }

    static std::vector<Outcome> Outcomes(const RecordedExercise& exercise)
    {
        std::vector<Outcome> outcomes;
        for (const RecordStep& step : exercise.steps)
            if (step.outcome != Outcome::None)
                outcomes.push_back(step.outcome);
        return outcomes;
    }

    // Types the coefficients of the reaction on show, blank by blank, and checks them.
    void TypeCoefficients(bool right)
    {
        BalancePane& pane = *frame->BalancePane;
        for (int i = 0; i < int(pane.Exercise().Current()->Chemicals.size()); ++i) {
            const int coefficient = right ? pane.Exercise().Current()->Chemicals[i]->Coefficient : 3;
            QTest::keyClick(&pane, char('0' + coefficient));
            QTest::keyClick(&pane, Qt::Key_Tab);
        }
        QTest::keyClick(&pane, Qt::Key_Return);
    }

    // The card of the expected card's pair that is not expected.
    static const TConvert* WrongCard(StoichiometryPane& pane)
    {
        const TConvert* expected = pane.Setup().ExpectedPath()[std::size_t(pane.Setup().Step())];
        const TSetup::Cards& a = pane.Setup().CardsA();
        const TSetup::Cards& b = pane.Setup().CardsB();
        for (std::size_t k = 0; k < a.size() && k < b.size(); ++k) {
            if (a[k].get() == expected)
                return b[k].get();
            if (b[k].get() == expected)
                return a[k].get();
        }
        return nullptr;
    }

    // Picks the expected cards; the answers must be queued.
    static void PickPath(StoichiometryPane& pane)
    {
        const std::vector<const TConvert*> path = pane.Setup().ExpectedPath();
        for (const TConvert* card : path)
            pane.Exercise().ChooseCard(*card);
    }

    FixedRandom random{4242};
    ScriptedPrompts prompts;
    NoHelp help;
    TutorApp app;
    MainWindow* frame = nullptr;
};

}  // namespace

TEST_F(RecordedSession, BalancingIsRecordedCheckByCheck)
{
    frame->Action(Command::Balancing)->trigger();
    const QString reaction = WrittenEquation(*frame->BalancePane->Exercise().Current(), {});
    TypeCoefficients(false);
    prompts.QueueCorrect(false);
    TypeCoefficients(true);

    ASSERT_EQ(Exercises().size(), 1u);
    const RecordedExercise& exercise = Exercises()[0];
    EXPECT_EQ(exercise.kind, ExerciseKind::Balancing);
    EXPECT_EQ(exercise.reaction, reaction);
    // The wrong check brings the pane's explanation, the atoms on each side, which is recorded too.
    EXPECT_EQ(Kinds(exercise), (std::vector<StepKind>{StepKind::Coefficients, StepKind::Explanation, StepKind::Coefficients}));
    EXPECT_EQ(Outcomes(exercise), (std::vector<Outcome>{Outcome::Wrong, Outcome::Right}));
    EXPECT_TRUE(exercise.steps[0].text.startsWith(QLatin1String("3 ")));
    EXPECT_TRUE(exercise.steps[1].text.startsWith(QLatin1String("Atoms left | right")));
    EXPECT_TRUE(exercise.done);
    EXPECT_EQ(exercise.answer, exercise.steps[2].text);
    EXPECT_TRUE(exercise.answer.contains(QLatin1String("->")));

    // Enter again on the solved reaction adds nothing; the next F2 poses and records anew.
    prompts.QueueCorrect(false);
    QTest::keyClick(frame->BalancePane, Qt::Key_Return);
    EXPECT_EQ(Exercises()[0].steps.size(), 3u);

    const RecordSummary summary = frame->Record().Summary();
    EXPECT_EQ(summary.all.done, 1);
    EXPECT_EQ(summary.all.rightAtFirstTry, 0);
    EXPECT_EQ(summary.Of(Skill::Balancing).done, 1);
    EXPECT_EQ(summary.Of(Skill::MolarMass).done, 0);
}

// A hint the pane gives is a step of the open exercise and counts for the record.
TEST_F(RecordedSession, HintsAreRecordedWithTheirText)
{
    frame->Action(Command::Problems)->trigger();
    frame->Action(Command::Hint)->trigger();
    ASSERT_FALSE(Exercises().empty());
    const RecordStep& last = Exercises().back().steps.back();
    EXPECT_EQ(last.kind, StepKind::Hint);
    EXPECT_EQ(last.text, frame->ProblemPane->Exercise().Feedback().Shown);
    EXPECT_EQ(Exercises().back().Hints(), 1);
    EXPECT_EQ(frame->Record().Summary().all.hints, 1);
}

TEST_F(RecordedSession, WordProblemsAreOneExercisePerQuestionAndQuitLeavesTheLastUnfinished)
{
    frame->Action(Command::Problems)->trigger();  // Auto mode: the word problems
    WordProblemPane& pane = *frame->ProblemPane;
    ASSERT_EQ(frame->ClientWindow(), &pane);
    const QString question = pane.Setup().Goal().Text;

    // The first question: a wrong card, the answer cancelled, the cards again, a wrong
    // answer, then the right one.
    const TConvert* wrong = WrongCard(pane);
    ASSERT_NE(wrong, nullptr);
    pane.Exercise().ChooseCard(*wrong);
    const QString answer = ThreeDigitText(pane.Setup().Answer());
    const std::size_t cards = pane.Setup().ExpectedPath().size();
    prompts.QueueCancel();
    PickPath(pane);
    prompts.QueueText("1e9");
    prompts.QueueText(answer.toStdString());
    PickPath(pane);
    // The second, right at the first try.
    prompts.QueueText(ThreeDigitText(pane.Setup().Answer()).toStdString());
    PickPath(pane);
    frame->Action(Command::QuitReactions)->trigger();

    ASSERT_EQ(Exercises().size(), 3u);
    const RecordedExercise& first = Exercises()[0];
    EXPECT_EQ(first.kind, ExerciseKind::WordProblem);
    std::vector<StepKind> kinds{StepKind::ValueGiven, StepKind::Question, StepKind::Start};
    // The wrong card and the wrong answer each bring an explanation, recorded after them.
    kinds.push_back(StepKind::Card);
    kinds.push_back(StepKind::Explanation);
    kinds.insert(kinds.end(), cards, StepKind::Card);
    kinds.push_back(StepKind::Cancelled);
    kinds.insert(kinds.end(), cards, StepKind::Card);
    kinds.insert(kinds.end(), {StepKind::Answer, StepKind::Explanation, StepKind::Answer});
    EXPECT_EQ(Kinds(first), kinds);
    EXPECT_EQ(first.steps[1].text, question);
    EXPECT_EQ(first.steps[3].outcome, Outcome::Wrong);
    EXPECT_EQ(first.steps.back().text, answer);
    EXPECT_TRUE(first.done);
    EXPECT_FALSE(first.RightAtFirstTry());
    EXPECT_EQ(first.setupLine.size(), 2 * cards + 2) << "the start, each factor after its X, and the result";
    EXPECT_TRUE(first.setupLine.back().inLine.startsWith(QLatin1String(" = ")));
    EXPECT_TRUE(first.answer.startsWith(answer));

    EXPECT_EQ(Exercises()[1].steps[0].kind, StepKind::Question) << "the given quantity belongs to the first question";
    EXPECT_TRUE(Exercises()[1].RightAtFirstTry());
    EXPECT_FALSE(Exercises()[2].done) << "Quit Reactions left it";
    EXPECT_FALSE(frame->Record().IsOpen());

    const RecordSummary summary = frame->Record().Summary();
    EXPECT_EQ(summary.all.done, 2);
    EXPECT_EQ(summary.all.rightAtFirstTry, 1);
    EXPECT_EQ(summary.Of(Skill::SignificantFigures).done, 2);
    EXPECT_EQ(summary.Of(Skill::SignificantFigures).rightAtFirstTry, 1);
    EXPECT_EQ(summary.Of(Skill::Balancing).done, 0);
}

TEST_F(RecordedSession, AChartExerciseRunsFromTheValueGivenToTheAnswer)
{
    frame->Action(Command::Manual)->trigger();
    frame->Action(Command::Balancing)->trigger();
    frame->Action(Command::Problems)->trigger();
    ASSERT_EQ(Exercises().size(), 1u);
    EXPECT_FALSE(frame->Record().IsOpen()) << "the reaction left on the balancing pane is left unfinished";
    ChartPane& pane = *frame->ChartPane;
    ASSERT_EQ(frame->ClientWindow(), &pane);
    RecordingCanvas canvas;
    pane.Paint(canvas);  // lays out the columns
    const auto middle = [&](int i) { return (pane.ColLeft[i] + pane.ColRight[i]) / 2; };

    prompts.QueueText("5");
    pane.CmNewMass();
    pane.LeftClick({middle(0), 50});  // the first substance's formula
    pane.LeftClick({middle(0), 85});  // its mass as the start
    pane.RightClick({middle(1), 85});  // the second substance's mass as the goal
    ASSERT_EQ(pane.Exercise().CurrentStage(), StoichiometryExercise::Stage::PickingFactors);
    // The record names the goal's quantity after its own label, not the pane's sentence.
    const QString goal = pane.Setup().Goal().Text;
    ASSERT_TRUE(goal.startsWith(QLatin1String("Your goal is mass of ")));
    const QString quantity = goal.mid(QLatin1String("Your goal is ").size());
    const std::size_t cards = pane.Setup().ExpectedPath().size();
    prompts.QueueText("1,07");
    prompts.QueueText("4.05 g");
    prompts.QueueText("abc");
    prompts.QueueText("7");
    prompts.QueueText(MeasuredText(pane.Setup().Answer()).toStdString());
    PickPath(pane);
    // A second exercise from the answer just entered, left for Next Reaction.
    pane.LeftClick({middle(1), 85});
    pane.CmNextReaction();

    ASSERT_EQ(Exercises().size(), 3u);
    const RecordedExercise& exercise = Exercises()[1];
    EXPECT_EQ(exercise.kind, ExerciseKind::Chart);
    ASSERT_GE(exercise.steps.size(), 4u);
    EXPECT_EQ(exercise.steps[0].kind, StepKind::ValueGiven);
    EXPECT_TRUE(exercise.steps[0].text.startsWith(QLatin1String("5.00 grams ")));
    EXPECT_EQ(exercise.steps[1].kind, StepKind::Start);
    EXPECT_EQ(exercise.steps[2].kind, StepKind::Goal);
    EXPECT_EQ(exercise.steps[2].text, quantity);
    // Every card right, then the answers: not a number, wrong, right.
    std::vector<Outcome> outcomes(cards, Outcome::Right);
    // Refused for their form, each as its message named it.
    outcomes.insert(outcomes.end(), {Outcome::DecimalComma, Outcome::WithUnit, Outcome::NotANumber, Outcome::Wrong, Outcome::Right});
    EXPECT_EQ(Outcomes(exercise), outcomes);
    const QString page = WorkPageText(frame->Record(), {});
    for (const char* line : {"Answer typed: 1,07 (a decimal comma)", "Answer typed: 4.05 g (a unit after the number)",
                             "Answer typed: abc (not a number)"})
        EXPECT_TRUE(page.contains(QString::fromLatin1(line))) << line;
    EXPECT_TRUE(exercise.done);
    EXPECT_TRUE(exercise.Trains(Skill::MolarMass)) << "grams to grams";
    EXPECT_TRUE(exercise.Trains(Skill::MoleRatio));

    const RecordedExercise& second = Exercises()[2];
    EXPECT_EQ(Kinds(second), std::vector<StepKind>{StepKind::Start});
    EXPECT_FALSE(second.done);

    const RecordSummary summary = frame->Record().Summary();
    EXPECT_EQ(summary.all.done, 1);
    EXPECT_EQ(summary.all.rightAtFirstTry, 0);
    EXPECT_EQ(summary.Of(Skill::MolarMass).rightAtFirstTry, 1) << "only the answer was wrong";
    EXPECT_EQ(summary.Of(Skill::SignificantFigures).rightAtFirstTry, 0);
}

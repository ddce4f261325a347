// SPDX-License-Identifier: GPL-3.0-or-later
// The word-problem exercise without a pane, with a QCoreApplication alone: questions answered
// by their cards until the chart is complete, a given-up answer, and a wrong card.
#include "problems/word_problem_exercise.h"

#include "chart/numbers.h"
#include "support/scripted.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Stage = StoichiometryExercise::Stage;

const QString ProblemCorrectText =
    "You are correct!!!!!  Be sure to copy the setup onto your paper. It will disappear when you click OK";

class WordProblemExerciseTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(exercise.ChooseReaction());
        EXPECT_EQ(exercise.CurrentStage(), Stage::Idle);
        exercise.PoseQuestion();
        ASSERT_EQ(exercise.CurrentStage(), Stage::PickingFactors);
    }

    // Picks the expected cards of the question on show with its answer queued.
    void Answer()
    {
        prompts.QueueText(ThreeDigitText(exercise.Setup().Answer()).toStdString());
        for (const TConvert* card : std::vector<const TConvert*>(exercise.Setup().ExpectedPath()))
            exercise.ChooseCard(*card);
    }

    FixedRandom random{4242};
    ScriptedPrompts prompts;
    WordProblemExercise exercise{random, prompts};
};

TEST_F(WordProblemExerciseTest, EachRightAnswerBringsTheNextQuestionUntilTheChartIsComplete)
{
    EXPECT_TRUE(exercise.SetupOnShow());
    EXPECT_FALSE(exercise.Setup().Goal().Text.isEmpty());
    int questions = 1;
    while (!exercise.ChartComplete()) {
        ASSERT_LT(questions, 20) << "the chart never completes";
        Answer();
        if (exercise.ChartComplete())
            break;
        ++questions;
        EXPECT_EQ(exercise.CurrentStage(), Stage::PickingFactors);
        EXPECT_EQ(int(exercise.Setup().SetupItems().size()), 1) << "the next question from its start";
        EXPECT_EQ(exercise.Setup().Step(), 0);
    }
    EXPECT_GE(questions, 2);
    // The last set-up stays on show, and further cards are not taken.
    EXPECT_EQ(exercise.CurrentStage(), Stage::Idle);
    const std::size_t items = exercise.Setup().SetupItems().size();
    exercise.ChooseCard(*exercise.Setup().CardsA()[0]);
    EXPECT_EQ(exercise.Setup().SetupItems().size(), items);
    const std::vector<QString> messages = prompts.MessageTexts();
    ASSERT_FALSE(messages.empty());
    EXPECT_TRUE(messages.back().startsWith("You have completed the chart")) << messages.back().toStdString();
    EXPECT_EQ(std::count(messages.begin(), messages.end(), ProblemCorrectText), questions);
}

TEST_F(WordProblemExerciseTest, AGivenUpAnswerGoesBackToTheStartOfTheSameQuestion)
{
    const QString question = exercise.Setup().Goal().Text;
    const float answer = exercise.Setup().Answer();
    QSignalSpy closed(&exercise, &StoichiometryExercise::AnswerClosed);
    prompts.QueueCancel();
    for (const TConvert* card : std::vector<const TConvert*>(exercise.Setup().ExpectedPath()))
        exercise.ChooseCard(*card);
    EXPECT_EQ(closed.count(), 1);
    EXPECT_EQ(exercise.CurrentStage(), Stage::PickingFactors);
    EXPECT_EQ(exercise.Setup().Goal().Text, question);
    EXPECT_EQ(exercise.Setup().Answer(), answer);
    EXPECT_EQ(int(exercise.Setup().SetupItems().size()), 1);
    EXPECT_EQ(exercise.Setup().Step(), 0);

    // The same cards and the answer now finish it.
    Answer();
    EXPECT_FALSE(prompts.MessageTexts().empty());
    EXPECT_EQ(prompts.MessageTexts().front(), ProblemCorrectText);
}

}  // namespace

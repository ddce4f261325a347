// SPDX-License-Identifier: GPL-3.0-or-later
// The word-problem exercise's own part: a new reaction with its given quantity, the questions,
// and what follows a right or a given-up answer.
#include "problems/word_problem_exercise.h"

#include "platform/messages.h"
#include "platform/prompts.h"

WordProblemExercise::WordProblemExercise(Random& random, Prompts& prompts)
    : StoichiometryExercise(random, prompts), problems_(MutableSetup(), MutableValues(), random)
{
}

bool WordProblemExercise::ChooseReaction()
{
    SetStage(Stage::Idle);
    if (!LoadReaction())
        return false;
    problems_.GenerateGivenQuantity();
    given_.clear();
    for (const UnitKind unit : {UnitKind::Grams, UnitKind::Moles, UnitKind::Liters})
        for (int i = 0; i < SubstanceCount(); ++i)
            if (const std::optional<float> value = (*Values().ValuesFor(unit))[std::size_t(i)])
                given_ = QuantityWords(*value, unit, *Current()->Chemicals[i]);
    emit Changed();
    return true;
}

void WordProblemExercise::PoseQuestion()
{
    BeginExercise();
    problems_.PoseQuestion();
    SetStage(Stage::PickingFactors);
    if (Record()) {
        Record()->Begin(ExerciseKind::WordProblem, RecordedReaction());
        if (!given_.isEmpty())
            Record()->Note(StepKind::ValueGiven, given_);
        given_.clear();
        RecordGoal(StepKind::Question, Setup().Goal().Text);
        RecordStart(ExerciseKind::WordProblem);
    }
    emit Changed();
}

void WordProblemExercise::NextReaction()
{
    if (ChooseReaction())
        PoseQuestion();
}

void WordProblemExercise::AnswerAccepted()
{
    prompts_.Show(owner_, MessageId::ProblemAnswerCorrect);
    emit AnswerClosed();
    // A complete chart keeps its last set-up on show with the step past the path, so further
    // cards are ignored until another reaction is chosen.
    SetStage(Stage::Idle);
    if (AnnounceIfComplete())
        return;
    // The next question, from its first card (ClearSetup resets the step).
    MutableSetup().ClearSetup();
    PoseQuestion();
}

void WordProblemExercise::AnswerCancelled()
{
    // Back to the starting quantity: the question, its cards and its answer stay.
    MutableSetup().BackToStart();
    SetStage(Stage::PickingFactors);
    ClearFeedback();
    emit Changed();
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The word-problem pane's own part: a new reaction with its given quantity, the questions,
// and what follows a right or a cancelled answer.
#include "problems/problem_window.h"

#include "platform/messages.h"
#include "platform/prompts.h"
#include "record/session_record.h"
#include "platform/translation.h"

#include <QCoreApplication>

TProblemWindow::TProblemWindow(QWidget* parent, Random& random, Prompts& prompts)
    : TStoichPane(parent, random, prompts), problems_(Setup(), Values, random)
{
    setAccessibleName(QCoreApplication::translate("Problems", "Word problem"));
}

bool TProblemWindow::ChooseReaction()
{
    if (!LoadReaction())
        return false;
    problems_.GenerateGivenQuantity();
    given_.clear();
    for (const UnitKind unit : {UnitKind::Grams, UnitKind::Moles, UnitKind::Liters})
        for (int i = 0; i < SubstanceCount(); ++i)
            if (const std::optional<float> value = (*Values.ValuesFor(unit))[std::size_t(i)])
                given_ = QuantityWords(*value, unit, *Current()->Chemicals[i]);
    Invalidate();
    return true;
}

void TProblemWindow::PoseQuestion()
{
    BeginExercise();
    problems_.PoseQuestion();
    if (Record()) {
        Record()->Begin(ExerciseKind::WordProblem, RecordedReaction());
        if (!given_.isEmpty())
            Record()->Note(StepKind::ValueGiven, given_);
        given_.clear();
        RecordGoal(StepKind::Question, Setup().Goal().Text);
        RecordStart(ExerciseKind::WordProblem);
    }
    Invalidate();
}

void TProblemWindow::CmNextReaction()
{
    if (ChooseReaction())
        PoseQuestion();
}

void TProblemWindow::EvLButtonDown(QPoint point)
{
    if (const TConvert* card = CardAt(point))
        PickFactor(*card);
}

void TProblemWindow::AnswerAccepted()
{
    prompts_.Show(this, MessageId::ProblemAnswerCorrect);
    Calc->PutAway();
    // A complete chart keeps its last set-up on show with the step past the path, so further
    // cards are ignored until another reaction is chosen.
    if (AnnounceIfComplete())
        return;
    // The next question, from its first card (ClearSetup resets the step).
    Setup().ClearSetup();
    PoseQuestion();
}

void TProblemWindow::AnswerCancelled()
{
    // Back to the starting quantity: the question, its cards and its answer stay.
    Setup().BackToStart();
    ClearFeedback();
    Invalidate();
}

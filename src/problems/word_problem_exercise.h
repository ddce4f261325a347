// SPDX-License-Identifier: GPL-3.0-or-later
// The word problems of Auto mode as an exercise: generated questions about one reaction at a
// time, answered with conversion-factor cards until the reaction's chart is complete.
#pragma once

#include "chart/stoichiometry_exercise.h"
#include "problems/problem_generator.h"

// The chart exercise's twin: the same chart, cards, set-up line and answer, but the given
// quantity, each start and each goal come from the generator, and the goal sentence is the
// question. The student only picks the cards and types the answer; the set-up is always on
// show, and a right answer brings the next question at once.
class WordProblemExercise : public StoichiometryExercise {
    Q_OBJECT
public:
    WordProblemExercise(Random& random, Prompts& prompts);

    bool SetupOnShow() const override { return true; }
    QString StatePrompt() const override { return PickFactorsPrompt(); }

public slots:
    // Starts work on the next reaction of the cycle with one given quantity (true), or
    // announces that the cycle is complete and leaves the exercise (false).
    bool ChooseReaction();
    // The next question about the current reaction, from its known values.
    void PoseQuestion();
    // Drops the question in progress and moves on to another reaction.
    void NextReaction();

protected:
    void AnswerAccepted() override;
    void AnswerCancelled() override;

private:
    TProblemGenerator problems_;
    // The quantity a new reaction was given, until the first question's exercise records it.
    QString given_;
};

// SPDX-License-Identifier: GPL-3.0-or-later
// The word-problem pane of Auto mode, the view of the word-problem exercise: the chart, the
// question, the cards and the set-up line; only the cards answer a click.
#pragma once

#include "chart/stoichiometry_pane.h"
#include "problems/word_problem_exercise.h"

class Prompts;
class Random;

class WordProblemPane : public StoichiometryPane {
    Q_OBJECT
public:
    WordProblemPane(QWidget* parent, Random& random, Prompts& prompts);

    WordProblemExercise& Exercise() { return static_cast<WordProblemExercise&>(StoichiometryPane::Exercise()); }
    const WordProblemExercise& Exercise() const
    {
        return static_cast<const WordProblemExercise&>(StoichiometryPane::Exercise());
    }

    // The frame's commands.
    bool ChooseReaction() { return Exercise().ChooseReaction(); }
    void PoseQuestion() { Exercise().PoseQuestion(); }
    void CmNextReaction() { Exercise().NextReaction(); }
};

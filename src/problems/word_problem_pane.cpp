// SPDX-License-Identifier: GPL-3.0-or-later
// The word-problem pane: its exercise and its name.
#include "problems/word_problem_pane.h"

#include <QCoreApplication>

WordProblemPane::WordProblemPane(QWidget* parent, Random& random, Prompts& prompts)
    : StoichiometryPane(parent, std::make_unique<WordProblemExercise>(random, prompts), prompts)
{
    setAccessibleName(QCoreApplication::translate("Problems", "Word problem"));
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The word-problem pane of Auto mode: generated questions about one reaction at a time,
// answered with conversion-factor cards until the reaction's chart is complete.
#pragma once

#include "problems/problem_generator.h"
#include "chart/stoich_pane.h"


class Prompts;
class Random;

// The chart pane's twin: the same chart, cards, set-up line and answer check, but the given
// quantity, each start and each goal come from the generator, and the goal sentence is the
// question. The student only picks the cards and types the answer; the set-up is always on
// show, and a right answer brings the next question at once.
class TProblemWindow : public TStoichPane {
    Q_OBJECT
public:
    TProblemWindow(QWidget* parent, Random& random, Prompts& prompts);

    // Starts work on the next reaction of the cycle with one given quantity (true), or
    // announces that the cycle is complete and leaves the pane (false).
    bool ChooseReaction();
    // The next question about the current reaction, from its known values.
    void PoseQuestion();
    // Drops the question in progress and moves on to another reaction.
    void CmNextReaction();

    // Only the cards answer a left click; the chart has no meaning here. A right click
    // does nothing (TPane's default).
    void EvLButtonDown(QPoint point) override;

protected:
    QString StatePrompt() const override { return PickFactorsPrompt(); }
    bool SetupOnShow() const override { return true; }
    void AnswerAccepted() override;
    void AnswerCancelled() override;

private:
    TProblemGenerator problems_;
    // The quantity a new reaction was given, until the first question's exercise records it.
    QString given_;
};

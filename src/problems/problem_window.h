// The word-problem pane of Auto mode: generated questions about one reaction at a time,
// answered with conversion-factor cards until the reaction's chart is complete.
#pragma once

#include "chemistry.h"
#include "pane.h"

class Prompts;
class Random;

class TProblemWindow : public TPane {
    Q_OBJECT
public:
    TProblemWindow(QWidget* parent, Random& random, Prompts& prompts);

    // Starts work on the next reaction of the cycle (true), or announces that the cycle is
    // complete and leaves the pane (false).
    bool ChooseReaction();
    // Chooses the start and the goal of the next question about the current reaction.
    void PoseQuestion();
    void CmNextReaction();

    TReactionList Reactions;
    TEquation* Current = nullptr;

private:
    Random& random_;
    Prompts& prompts_;
};

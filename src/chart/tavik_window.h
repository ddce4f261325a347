// The stoichiometry chart pane of Manual mode: one reaction, its chart of grams, moles and
// liters per substance, and the set-up the student builds from conversion-factor cards.
#pragma once

#include "chemistry.h"
#include "pane.h"

#include <cstdint>

class Prompts;
class Random;

class TTavikWindow : public TPane {
    Q_OBJECT
public:
    TTavikWindow(QWidget* parent, Random& random, Prompts& prompts);

    // Loads the next reaction of the cycle with an empty chart (1), or announces that the
    // cycle is complete and leaves the pane (0).
    std::int16_t NextReaction();
    void CmNextReaction() { NextReaction(); }

    TReactionList Reactions;
    TEquation* Current = nullptr;

private:
    Random& random_;
    Prompts& prompts_;
};

// SPDX-License-Identifier: GPL-3.0-or-later
// The bank of reactions in three levels, and the making of a pane's catalogue from reactions
// written as text: the bank's, or a teacher's file.
#pragma once

#include "chem/chemistry.h"
#include "chem/reaction_text.h"

#include <QStringList>

#include <vector>

// The exercises a catalogue is made for: balancing shows formulas without states and takes
// one digit per coefficient; stoichiometry shows states and needs molar masses and gas flags.
enum class TExercise { Balancing, Stoichiometry };

inline constexpr int BankLevels = 3;
// The largest coefficient the balancing pane takes: two digits a blank where a reaction needs them.
inline constexpr int MaxBalancingCoefficient = 99;

// The bank's reactions of a level 1..3, as written: 1, synthesis and decomposition of two or
// three substances; 2, single and double displacement and the combustion of hydrocarbons; 3,
// polyatomic ions, hydrates and coefficients past 5. Every one has states.
std::vector<const char*> BankLines(int level);
// The same, read and balanced.
std::vector<TReactionLine> BankReactions(int level);

// Whether a balanced reaction fits an exercise: at most MaxSubstances substances, and for
// balancing coefficients the pane's blanks can hold.
bool FitsExercise(const TReactionLine& reaction, TExercise exercise);

// A substance record for a pane: the formula with its state for stoichiometry (where the state
// says whether it is a gas, and the molar mass comes from the formula rounded to one decimal),
// without it for balancing.
std::unique_ptr<TEquation> EquationFrom(const TReactionLine& reaction, TExercise exercise);

// Appends every reaction of the list that fits the exercise; the count of those left out, whose
// equations as written ("2 C8H18(l) + 25 O2(g) -> ...") go to `leftOut` where one is given.
int AppendReactions(const std::vector<TReactionLine>& reactions, TExercise exercise, TReactionList& into,
                    QStringList* leftOut = nullptr);

// SPDX-License-Identifier: GPL-3.0-or-later
// A reaction written as a line of text, "2 Na(s) + 2 H2O(l) -> 2 NaOH(aq) + H2(g)": "->" or "→"
// between the sides, "+" between substances, coefficients and states optional. A line that
// reads is balanced: written coefficients are checked, missing ones found.
#pragma once

#include "chem/formula.h"

#include <QString>
#include <QStringView>

#include <vector>

// The most substances a line may hold; the panes take fewer, and a line of thousands would
// only make the balancer work for nothing.
inline constexpr int MaxLineSubstances = 12;

struct TReactionTerm {
    int Coefficient = 1;
    bool IsReactant = true;
    TFormula Formula;
};

struct TReactionLine {
    std::vector<TReactionTerm> Terms;  // reactants first, in the order written
    QString Error;                     // empty for a balanced reaction; otherwise why not
    bool Ok() const { return Error.isEmpty(); }
    bool HasGas() const;
};

// Reads and balances one reaction.
TReactionLine ParseReactionLine(QStringView line);

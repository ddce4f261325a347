// SPDX-License-Identifier: GPL-3.0-or-later
// Balancing a reaction exactly: the coefficients are the one-dimensional null space of its element
// matrix, found by integer elimination, never with floating point.
#pragma once

#include "chem/formula.h"

#include <QString>

#include <vector>

// One substance of a reaction as the balancer sees it.
struct TBalanceTerm {
    const TComposition* Elements;
    bool IsReactant;
    QString Name;  // the formula as written, for the messages
};

struct TBalance {
    std::vector<int> Coefficients;  // the smallest whole numbers, one for each term
    QString Error;                  // why it cannot be balanced, in the student's language
    bool Ok() const { return Error.isEmpty(); }
};

// The largest coefficient the balancer gives or accepts.
inline constexpr int MaxCoefficient = 9999;

// Finds the smallest whole-number coefficients. Refused: an element on one side only, a reaction
// with no balance but all zeros, one whose balance needs a substance on the other side or not at
// all, and one that balances in more than one independent way (H2 + O2 -> H2O + H2O2).
TBalance FindCoefficients(const std::vector<TBalanceTerm>& terms);

// Checks coefficients that were written: every element balances and they are the smallest whole
// numbers; the reaction itself must balance in exactly one way (as FindCoefficients). Empty when
// they are right, otherwise what is wrong.
QString CheckCoefficients(const std::vector<TBalanceTerm>& terms, const std::vector<int>& coefficients);

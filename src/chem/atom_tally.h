// SPDX-License-Identifier: GPL-3.0-or-later
// The atoms of each element on the two sides of a reaction, as a set of coefficients makes
// them: what a student counts to see whether an equation is balanced.
#pragma once

#include "chem/chemistry.h"

#include <QString>

#include <span>
#include <vector>

struct TAtomTally {
    QString Symbol;
    int Left = 0;   // atoms among the reactants
    int Right = 0;  // atoms among the products
    bool Balanced() const { return Left == Right; }
};

// Each element of the reaction, in the order in which it first appears in the written
// equation, with its atoms on each side: coefficient i multiplies substance i. Empty when a
// formula cannot be read.
std::vector<TAtomTally> CountAtoms(const TEquation& equation, std::span<const int> coefficients);

// The largest whole number that divides every coefficient; 1 when they share none.
int CommonFactor(std::span<const int> coefficients);

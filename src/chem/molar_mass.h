// SPDX-License-Identifier: GPL-3.0-or-later
// Molar masses from the standard atomic weights: summed exactly, rounded once to the one
// decimal place that school tables print.
#pragma once

#include "chem/formula.h"

#include <QString>

#include <cstdint>

struct TMolarMass {
    std::int64_t Exact = 0;       // grams per mole in 10^-8 units, the exact sum of the weights
    bool MassNumberOnly = false;  // an element of it has only a mass number, no standard weight

    // The sum rounded half up to tenths: 74.5483 (KCl) gives 745, never 746 by way of 74.55.
    std::int64_t Tenths() const;
    // The rounded mass as the panes compute with it: 18.0 for H2O.
    float Rounded() const;
    // The rounded mass as shown, with one decimal; in brackets when it rests on a mass number,
    // as tables print such masses: "58.4", "[129.0]".
    QString Text() const;
};

TMolarMass MolarMassOf(const TComposition& composition);

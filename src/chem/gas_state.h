// SPDX-License-Identifier: GPL-3.0-or-later
// Whether a substance is a gas at 0 °C and 1 atm, the conditions under which a mole of gas takes
// up 22.4 liters: decided from the temperature at which it boils at 1 atm, as published data
// give it (the elements' from the Blue Obelisk Data Repository, the compounds' from
// boiling_points.tsv, which names the source of each number).
#pragma once

#include "chem/formula.h"

#include <QString>

#include <optional>
#include <vector>

// The temperature in kelvin at which the substance boils at 1 atm (sublimes, for the few that
// have no liquid then), or none when the tutor has no data for it. A formula of one element is
// that element as it stands (Cl2, S8). A compound is found by its formula as written ("C2H5OH",
// ethanol) or else by its composition, where every common compound of it boils on the same side
// of 0 °C ("H3N" is ammonia).
std::optional<double> BoilingPointAtOneAtm(const TFormula& formula);

// False only for a substance the data show to boil above 0 °C: one without data is trusted to be
// the gas it is written as.
bool IsGasAtZeroCelsius(const TFormula& formula);

// One compound of the data, as the data file writes it.
struct TCompoundBoilingPoint {
    QString Formula;
    double Kelvin;
    bool WrittenOnly;  // found only by its formula as written, not by its composition
};
std::vector<TCompoundBoilingPoint> CompoundBoilingPoints();

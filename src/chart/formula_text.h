// SPDX-License-Identifier: GPL-3.0-or-later
// The formula of a substance as cards, the set-up line and the goal sentence write it.
#pragma once

#include "chemistry.h"

#include <string>

// Appends the formula without its physical-state marker: "Na(s)" gives "Na", "NaOH(aq)"
// gives "NaOH". Only a parenthesis among the last four characters starts the marker, so a
// parenthesised group further left, as in "Ca(OH)2(aq)", is kept.
void AppendFormula(std::string& text, const TChemical& substance);

// Appends the whole formula, state marker included.
void AppendFullFormula(std::string& text, const TChemical& substance);

// SPDX-License-Identifier: GPL-3.0-or-later
// Formula texts with and without the state marker.
#include "formula_text.h"

void AppendFormula(std::string& text, const TChemical& substance)
{
    const std::string& formula = substance.Formula;
    const int markerFrom = int(formula.size()) - 4;
    for (int i = 0; i < int(formula.size()); ++i) {
        if (formula[std::size_t(i)] == '(' && i >= markerFrom)
            break;
        text += formula[std::size_t(i)];
    }
}

void AppendFullFormula(std::string& text, const TChemical& substance)
{
    text += substance.Formula;
}

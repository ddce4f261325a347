// SPDX-License-Identifier: GPL-3.0-or-later
#include "chem/atom_tally.h"

#include "chem/formula.h"

#include <algorithm>
#include <numeric>

// Adds up each element's atoms on both sides from the parsed formulas and the coefficients, so 2
// H2O among the reactants gives H 4 and O 2 on the left, and finds the factor that a set of
// coefficients shares.
std::vector<TAtomTally> CountAtoms(const TEquation& equation, std::span<const int> coefficients)
{
    std::vector<TAtomTally> tallies;
    const std::size_t n = std::min(equation.Chemicals.size(), coefficients.size());
    for (std::size_t i = 0; i < n; ++i) {
        const TChemical& substance = *equation.Chemicals[i];
        const TFormula formula = ParseFormula(substance.Formula);
        if (!formula.Ok())
            return {};
        for (const TElementCount& element : formula.Elements) {
            const QString symbol = element.Symbol();
            auto tally = std::find_if(tallies.begin(), tallies.end(), [&](const TAtomTally& t) { return t.Symbol == symbol; });
            if (tally == tallies.end())
                tally = tallies.insert(tallies.end(), TAtomTally{symbol});
            (substance.IsReactant ? tally->Left : tally->Right) += coefficients[i] * element.Count;
        }
    }
    return tallies;
}

int CommonFactor(std::span<const int> coefficients)
{
    // Zero is the neutral start, as gcd(0, c) is c: 4, 2, 6 runs 4, 2, 2. An empty list stays at 0
    // and is returned as 1.
    int factor = 0;
    for (const int c : coefficients)
        factor = std::gcd(factor, c);
    return factor > 0 ? factor : 1;
}

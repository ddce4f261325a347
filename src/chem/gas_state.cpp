// SPDX-License-Identifier: GPL-3.0-or-later
#include "chem/gas_state.h"

#include "chem/elements.h"

#include <algorithm>

namespace {

// Looks up the boiling point of a parsed formula and derives from it whether the substance is a
// gas at 0 °C. A single element is answered from the element table; a compound is compared by its
// body with the WrittenOnly rows, then by its sorted composition with the others. That second
// table is built once, on first use.
struct TBoilingRow {
    const char* Formula;
    double Kelvin;
    bool WrittenOnly;
};

constexpr TBoilingRow BoilingRows[] = {
#include "boiling_table.inc"
};

constexpr double ZeroCelsius = 273.15;

// Compositions compare entry by entry in order, so both the rows and the key must pass through
// here to match.
TComposition Sorted(TComposition composition)
{
    std::ranges::sort(composition, {}, &TElementCount::Number);
    return composition;
}

// The rows found by their composition, sorted by atomic number so that "NH3" finds "H3N".
struct TCompositionTable {
    std::vector<std::pair<TComposition, double>> Rows;
    TCompositionTable()
    {
        for (const TBoilingRow& row : BoilingRows)
            if (!row.WrittenOnly)
                Rows.emplace_back(Sorted(ParseFormula(QString::fromLatin1(row.Formula)).Elements), row.Kelvin);
    }
};

}  // namespace

std::optional<double> BoilingPointAtOneAtm(const TFormula& formula)
{
    const TComposition& composition = formula.Elements;
    if (composition.empty())
        return std::nullopt;
    if (composition.size() == 1) {
        const TElement* element = ElementByNumber(composition.front().Number);
        // The element table holds 0 for an unknown boiling point, which must not pass for a very
        // low one.
        if (element && element->BoilingPoint > 0)
            return element->BoilingPoint;
        return std::nullopt;
    }
    // Compared before the composition, which cannot tell apart compounds made of the same atoms.
    for (const TBoilingRow& row : BoilingRows)
        if (row.WrittenOnly && formula.Body == QLatin1StringView(row.Formula))
            return row.Kelvin;
    static const TCompositionTable table;
    const TComposition key = Sorted(composition);
    const auto row = std::ranges::find(table.Rows, key, &std::pair<TComposition, double>::first);
    if (row == table.Rows.end())
        return std::nullopt;
    return row->second;
}

bool IsGasAtZeroCelsius(const TFormula& formula)
{
    const std::optional<double> boiling = BoilingPointAtOneAtm(formula);
    return !boiling || *boiling < ZeroCelsius;
}

std::vector<TCompoundBoilingPoint> CompoundBoilingPoints()
{
    std::vector<TCompoundBoilingPoint> compounds;
    for (const TBoilingRow& row : BoilingRows)
        compounds.push_back({QString::fromLatin1(row.Formula), row.Kelvin, row.WrittenOnly});
    return compounds;
}

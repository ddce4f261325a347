// SPDX-License-Identifier: GPL-3.0-or-later
#include "chem/gas_state.h"

#include "chem/elements.h"

#include <algorithm>
#include <vector>

namespace {

struct TBoilingRow {
    const char* Formula;
    double Kelvin;
};

constexpr TBoilingRow BoilingRows[] = {
#include "boiling_table.inc"
};

constexpr double ZeroCelsius = 273.15;

TComposition Sorted(TComposition composition)
{
    std::ranges::sort(composition, {}, &TElementCount::Number);
    return composition;
}

// The compounds by their composition, sorted by atomic number so that "NH3" finds "H3N".
struct TCompoundTable {
    std::vector<std::pair<TComposition, double>> Rows;
    TCompoundTable()
    {
        for (const TBoilingRow& row : BoilingRows) {
            const TFormula formula = ParseFormula(QString::fromLatin1(row.Formula));
            Rows.emplace_back(Sorted(formula.Elements), row.Kelvin);
        }
    }
};

}  // namespace

std::optional<double> BoilingPointAtOneAtm(const TComposition& composition)
{
    if (composition.empty())
        return std::nullopt;
    if (composition.size() == 1) {
        const TElement* element = ElementByNumber(composition.front().Number);
        if (element && element->BoilingPoint > 0)
            return element->BoilingPoint;
        return std::nullopt;
    }
    static const TCompoundTable table;
    const TComposition key = Sorted(composition);
    const auto row = std::ranges::find(table.Rows, key, &std::pair<TComposition, double>::first);
    if (row == table.Rows.end())
        return std::nullopt;
    return row->second;
}

bool IsGasAtZeroCelsius(const TComposition& composition)
{
    const std::optional<double> boiling = BoilingPointAtOneAtm(composition);
    return !boiling || *boiling < ZeroCelsius;
}

QStringList CompoundsWithBoilingPoints()
{
    QStringList formulas;
    for (const TBoilingRow& row : BoilingRows)
        formulas.append(QString::fromLatin1(row.Formula));
    return formulas;
}

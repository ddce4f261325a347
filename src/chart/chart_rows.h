// SPDX-License-Identifier: GPL-3.0-or-later
// The three rows of a stoichiometry chart as the exercises know them: the kind of quantity each
// holds, the texts that name it, and whether only a gas has a cell in it. Where the rows stand
// on a pane is the pane's layout (chart_layout.h).
#pragma once

#include "chart/setup.h"

#include <QtGlobal>

#include <cstddef>

struct ChartRow {
    UnitKind unit;  // the kind of the quantities in this row
    // Marked texts, translated where they are shown: the row's label, the goal sentence for a
    // goal in this row (%1 the formula), the goal as the record names it after its label
    // "Goal:".
    const char* label;
    const char* goalSentence;
    const char* goalQuantity;
    bool gasOnly;  // only a gas has a quantity here
};

inline constexpr ChartRow ChartRows[] = {
    {UnitKind::Grams, QT_TRANSLATE_NOOP("Chart", "Mass(grams):"), QT_TRANSLATE_NOOP("Chart", "Your goal is mass of %1"),
     QT_TRANSLATE_NOOP("Chart", "mass of %1"), false},
    {UnitKind::Moles, QT_TRANSLATE_NOOP("Chart", "Moles:"), QT_TRANSLATE_NOOP("Chart", "Your goal is moles of %1"),
     QT_TRANSLATE_NOOP("Chart", "moles of %1"), false},
    {UnitKind::Liters, QT_TRANSLATE_NOOP("Chart", "Volume(liters):"), QT_TRANSLATE_NOOP("Chart", "Your goal is volume of %1"),
     QT_TRANSLATE_NOOP("Chart", "volume of %1"), true},
};
inline constexpr int ChartRowCount = int(std::size(ChartRows));

// The row of a kind; the grams row for None.
constexpr const ChartRow& ChartRowOf(UnitKind unit)
{
    for (const ChartRow& row : ChartRows)
        if (row.unit == unit)
            return row;
    return ChartRows[0];
}

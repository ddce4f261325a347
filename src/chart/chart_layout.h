// SPDX-License-Identifier: GPL-3.0-or-later
// Where the chart of a stoichiometry pane stands: the reaction line with its formulas, the
// columns under them, and the three rows of cells with their labels. The paint draws from
// this table and the mouse finds the cells by it, so the two cannot disagree.
#pragma once

#include "platform/canvas.h"
#include "chart/chart_rows.h"
#include "chart/setup.h"

#include <QColor>
#include <QtGlobal>


namespace ChartLayout {

// A band of pane rows from top to bottom, both included.
struct Band {
    int top;
    int bottom;
    constexpr bool Holds(int y) const { return top <= y && y <= bottom; }
};

// Where one row of the chart stands (ChartRows holds what it is), in the same order.
struct Row {
    UnitKind unit;
    const QColor* color;     // label and values
    int textY;               // top of the label's and the values' text cells
    // The outline drawn for each substance. Each outline but the last reaches 10 pixels into
    // the next row, whose outline covers that part: the cells on show are the bands from one
    // outline's top to the next one's, and the last outline's own band.
    Band outline;
    Band start;             // a left click here takes the cell as the starting quantity
    Band goal;              // a right click here takes the cell as the goal
};

inline constexpr Row Rows[] = {
    {UnitKind::Grams, &Colors::Magenta, 80, {70, 110}, {70, 100}, {70, 95}},
    {UnitKind::Moles, &Colors::Green, 110, {100, 140}, {100, 125}, {100, 125}},
    {UnitKind::Liters, &Colors::Red, 140, {130, 160}, {130, 160}, {130, 160}},
};
static_assert(std::size(Rows) == std::size(ChartRows));

// The row of a kind; the grams row for None.
constexpr const Row& RowOf(UnitKind unit)
{
    for (const Row& row : Rows)
        if (row.unit == unit)
            return row;
    return Rows[0];
}

inline const QString NotAGasMark = QStringLiteral("  XXXX");

// The reaction line starts here; each substance's column runs from the start of its leading
// blanks (ColLeft) to the end of its trailing blank (ColRight), both included.
inline constexpr int ReactionLineX = 100;
inline constexpr int ReactionLineY = 40;
// A click in these rows over a column is a click on that substance's formula.
inline constexpr Band Formulas{35, 65};
// The outlines start this far left of their column.
inline constexpr int OutlineMargin = 2;
// The row labels' left edge.
inline constexpr int LabelX = 5;
// The feedback line, below the set-up line's denominators.
inline constexpr int FeedbackY = 400;

}  // namespace ChartLayout

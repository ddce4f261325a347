// SPDX-License-Identifier: GPL-3.0-or-later
// Where the chart of a stoichiometry pane stands: the reaction line with its formulas, the
// columns under them, and the three rows of cells with their labels. The paint draws from
// this table and the mouse finds the cells by it, so the two cannot disagree.
#pragma once

#include "platform/canvas.h"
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

// One row of the chart: grams, moles or liters.
struct Row {
    UnitKind unit;           // the kind of the quantities in this row
    // Marked texts, translated where they are shown: the label drawn at LabelX, the goal
    // sentence for a goal in this row (%1 the formula), the goal as the record names it after
    // its label "Goal:", and the second line of the prompt that asks where a value of this
    // row goes.
    const char* label;
    const char* goalSentence;
    const char* goalQuantity;
    const char* assignLine;
    const QColor* color;     // label and values
    int textY;               // top of the label's and the values' text cells
    // The outline drawn for each substance. Each outline but the last reaches 10 pixels into
    // the next row, whose outline covers that part: the cells on show are the bands from one
    // outline's top to the next one's, and the last outline's own band.
    Band outline;
    Band start;             // a left click here takes the cell as the starting quantity
    Band goal;              // a right click here takes the cell as the goal
    bool gasOnly;           // only a gas has a quantity here; any other substance shows NotAGasMark
};

inline constexpr Row Rows[] = {
    {UnitKind::Grams, QT_TRANSLATE_NOOP("Chart", "Mass(grams):"), QT_TRANSLATE_NOOP("Chart", "Your goal is mass of %1"),
     QT_TRANSLATE_NOOP("Chart", "mass of %1"),
     QT_TRANSLATE_NOOP("Chart", "you want to assign the mass to."), &Colors::Magenta, 80, {70, 110}, {70, 100},
     {70, 95}, false},
    {UnitKind::Moles, QT_TRANSLATE_NOOP("Chart", "Moles:"), QT_TRANSLATE_NOOP("Chart", "Your goal is moles of %1"),
     QT_TRANSLATE_NOOP("Chart", "moles of %1"),
     QT_TRANSLATE_NOOP("Chart", "you want to assign the moles to."), &Colors::Green, 110, {100, 140}, {100, 125},
     {100, 125}, false},
    {UnitKind::Liters, QT_TRANSLATE_NOOP("Chart", "Volume(liters):"), QT_TRANSLATE_NOOP("Chart", "Your goal is volume of %1"),
     QT_TRANSLATE_NOOP("Chart", "volume of %1"),
     QT_TRANSLATE_NOOP("Chart", "you want to assign the volume to."), &Colors::Red, 140, {130, 160}, {130, 160},
     {130, 160}, true},
};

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

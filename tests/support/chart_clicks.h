// SPDX-License-Identifier: GPL-3.0-or-later
// The mouse on a stoichiometry pane's parts: a click in the middle of the widget of a formula, a
// chart cell or a card, as the student gives it. Where a click lands by the pixel, the tests of
// the click rule's bands give the point themselves.
#pragma once

#include "chart/chart_parts.h"
#include "chart/stoichiometry_pane.h"

#include <QTest>

#include <gtest/gtest.h>

namespace ChartClicks {

// The target of a kind in a line and column (a card by its factor), or null.
inline ChartPart* Target(const StoichiometryPane& pane, ChartPart::Kind kind, int line, int column, const TConvert* card = nullptr)
{
    for (ChartPart* part : pane.Targets())
        if (part->PartKind() == kind && (card ? part->Factor() == card : part->Line() == line && part->Column() == column))
            return part;
    return nullptr;
}

inline ChartPart* Formula(const StoichiometryPane& pane, int column)
{
    return Target(pane, ChartPart::Kind::Formula, ChartPart::ReactionLine, column);
}

// Row 0 the mass row, 1 the moles row, 2 the volume row.
inline ChartPart* Cell(const StoichiometryPane& pane, int column, int row)
{
    return Target(pane, ChartPart::Kind::Cell, ChartPart::FirstChartLine + row, column);
}

inline ChartPart* Card(const StoichiometryPane& pane, const TConvert* card)
{
    return Target(pane, ChartPart::Kind::Card, 0, 0, card);
}

inline void Click(ChartPart* part, Qt::MouseButton button = Qt::LeftButton)
{
    ASSERT_NE(part, nullptr) << "no such part on show";
    QTest::mouseClick(part, button);
}

}  // namespace ChartClicks

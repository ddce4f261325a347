// SPDX-License-Identifier: GPL-3.0-or-later
// Where the chart pane's clicks land: on a formula, on a chart cell's start or goal band, or
// on a card; the chart exercise takes it from there.
#include "chart/chart_pane.h"

#include "chart/chart_layout.h"

#include <QCoreApplication>

ChartPane::ChartPane(QWidget* parent, Random& random, Prompts& prompts)
    : StoichiometryPane(parent, std::make_unique<ChartExercise>(random, prompts), prompts)
{
    setAccessibleName(QCoreApplication::translate("Chart", "Stoichiometry chart"));
}

void ChartPane::LeftClick(QPoint point)
{
    const int y = point.y();
    if (ChartLayout::Formulas.Holds(y))
        Exercise().GiveValueTo(ColumnAt(point.x()));
    // A click on the line y = 100 lies in the mass row's band and in the moles row's.
    std::vector<UnitKind> rows;
    for (const ChartLayout::Row& row : ChartLayout::Rows)
        if (row.start.Holds(y))
            rows.push_back(row.unit);
    if (const int column = ColumnAt(point.x()); column >= 0 && !rows.empty())
        Exercise().ChooseStart(column, rows);
    StoichiometryPane::LeftClick(point);
}

void ChartPane::RightClick(QPoint point)
{
    // The goal's mass row stops at y = 95: a right click on the lowest pixels of the mass
    // cell does nothing.
    for (const ChartLayout::Row& row : ChartLayout::Rows)
        if (row.goal.Holds(point.y())) {
            Exercise().ChooseGoal(ColumnAt(point.x()), row.unit);
            return;
        }
}

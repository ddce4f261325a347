// SPDX-License-Identifier: GPL-3.0-or-later
// The stoichiometry chart pane of Manual mode, the view of the chart exercise: a left click
// on a formula gives the waiting value to its substance, one on a filled cell chooses the
// start and one on a card picks it; a right click on a blank cell chooses the goal.
#pragma once

#include "chart/chart_exercise.h"
#include "chart/stoichiometry_pane.h"

class Prompts;
class Random;

class ChartPane : public StoichiometryPane {
    Q_OBJECT
public:
    ChartPane(QWidget* parent, Random& random, Prompts& prompts);

    ChartExercise& Exercise() { return static_cast<ChartExercise&>(StoichiometryPane::Exercise()); }
    const ChartExercise& Exercise() const { return static_cast<const ChartExercise&>(StoichiometryPane::Exercise()); }

    // The frame's commands.
    bool NextReaction() { return Exercise().NextReaction(); }
    void CmNextReaction() { NextReaction(); }
    void CmNewMass() { Exercise().EnterValue(UnitKind::Grams); }
    void CmNewMoles() { Exercise().EnterValue(UnitKind::Moles); }
    void CmNewVolume() { Exercise().EnterValue(UnitKind::Liters); }
    void CmRandomValue() { Exercise().RandomValue(); }

    // Left: the formula's substance, the cells whose start rows hold the point, the card.
    // Right: the cell whose goal row holds the point.
    void LeftClick(QPoint point) override;
    void RightClick(QPoint point) override;
};

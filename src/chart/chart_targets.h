// SPDX-License-Identifier: GPL-3.0-or-later
// The targets of a stoichiometry pane that the keyboard and assistive technology reach: the
// formulas of the reaction line, the chart's cells and the cards on show, in reading order,
// each where it is drawn and where a click on it lands.
#pragma once

#include <QPoint>
#include <QRect>

#include <vector>

class TConvert;
class StoichiometryPane;

struct ChartTarget {
    enum class Kind { Formula, Cell, Card };
    Kind kind;
    // The line it stands in: 0 the reaction line, 1 to 3 the chart's mass, moles and volume
    // rows, 4 the upper and 5 the lower card row.
    int line;
    int column;  // the substance of a formula or a cell; a card's place from the left in its row
    const TConvert* card;  // the card, or null
    QRect rect;            // its frame on the pane, inside what is drawn for it
    QPoint point;          // a point the pane's mouse handling takes for it
    QString name;      // what it shows, in words

    // The same target, though the picture around it may have changed.
    bool SameAs(const ChartTarget& other) const
    {
        return kind == other.kind && line == other.line && column == other.column && card == other.card;
    }
};

inline constexpr int ReactionLine = 0;
inline constexpr int FirstChartLine = 1;
inline constexpr int UpperCardLine = 4;
inline constexpr int LowerCardLine = 5;

// The pane's targets in reading order: the formulas left to right, the cells row by row
// (mass, moles, volume) each left to right, then, while the set-up is on show, the upper
// card row left to right and the lower one. None without a reaction. Formulas and cells
// lie in the columns of the pane's last paint.
std::vector<ChartTarget> ChartTargets(const StoichiometryPane& pane);

// The target one step on in reading order (step 1 or -1), going round at either end; from
// none (-1), the first or the last. -1 when there are no targets.
int StepTarget(const std::vector<ChartTarget>& targets, int from, int step);

enum class Direction { Left, Right, Up, Down };
// The neighbour of a target: left and right the one beside it in its line, up and down the
// one in the nearest line above or below whose middle lies nearest across. The target itself
// when there is none that way; the first target from none.
int NeighbourTarget(const std::vector<ChartTarget>& targets, int from, Direction direction);

// Where the chart's parts lie on the pane: the bands the mouse finds the formulas and the
// cells in, and the cells' painted rectangles.
#pragma once

#include "setup.h"

#include <string_view>

// The formulas on the reaction line, from y = FormulaTop to FormulaBottom (inclusive).
inline constexpr int FormulaTop = 35;
inline constexpr int FormulaBottom = 65;

// The rows of the chart as the left button finds them (inclusive) and the unit word each
// holds.
struct StartRow {
    std::string_view unit;
    int top, bottom;
};
inline constexpr StartRow StartRows[] = {
    {Units::Grams, 70, 100},
    {Units::Moles, 100, 125},
    {Units::Liters, 130, 160},
};

// The rows as the right button finds them. The goal's mass row stops at y = 95: a right
// click on the lowest pixels of the mass cell does nothing.
struct GoalRow {
    std::string_view unit;
    int top, bottom;
    std::string_view sentence;
};
inline constexpr GoalRow GoalRows[] = {
    {Units::Grams, 70, 95, "Your goal is mass of "},
    {Units::Moles, 100, 125, "Your goal is moles of "},
    {Units::Liters, 130, 160, "Your goal is volume of "},
};

// The three bands of a column as painted; each rectangle reaches 10 pixels into the next
// band, which the next rectangle covers.
inline constexpr int CellTops[] = {70, 100, 130};
inline constexpr int CellHeight = 40;

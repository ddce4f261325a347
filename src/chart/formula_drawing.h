// SPDX-License-Identifier: GPL-3.0-or-later
// Formulas drawn with subscripts: every character is drawn on its own, and a digit that
// counts atoms is drawn 5 pixels lower than its neighbours in the same font.
#pragma once

#include "platform/canvas.h"
#include "chem/chemistry.h"
#include "chart/setup_layout.h"

#include <functional>
#include <span>

// How far a subscript digit drops below its neighbours.
inline constexpr int SubscriptDrop = 5;

// Coefficient (unless 1), one blank, then the formula with its counts lowered (IsCountDigit), in
// the selected font, colour and mode; x moves past what was drawn.
void DrawSubstance(Canvas& dc, int& x, int y, const TChemical& substance);

// Where a substance stands on a reaction line: from the start of its two leading blanks to the
// end of the blank after it.
struct LineSpan {
    int left = 0;
    int right = 0;
};

// Draws one substance of a reaction line at x, on the line whose text cells start at y, and
// moves x past it.
using SubstanceDrawing = std::function<void(Canvas& dc, int& x, int y, const TChemical& substance)>;

// The reaction line of the balancing and the stoichiometry panes, in the selected font: for
// each substance, as many as spans holds, two blanks, the substance as `draw` draws it, one
// blank, and the separator after it (SeparatorAfter) at (x, y). Records each substance's span;
// x moves to where the line ends. The number of substances laid out.
int DrawReactionLine(Canvas& dc, int& x, int y, const TEquation& equation, const SubstanceDrawing& draw,
                     std::span<LineSpan> spans);

// A text whose formulas have their counts lowered (IsCountDigit), so numbers in cards and
// sentences stay on the line; x moves past the text.
void DrawRun(Canvas& dc, int& x, int y, const QString& text);
// How far DrawRun moves x for the text in the font.
int RunWidth(const QFont& font, const QString& text);

// The box drawn around a card, from (Left - 3, Top) to (Right + 3, Top + 45): its left(),
// top(), right() and bottom() are the corners as Canvas::Rectangle takes them. The card's
// keyboard frame stands inside it, and a click on the card falls within its height.
QRect CardBox(const Card& card);

// Box, numerator, fraction line and the denominator 25 pixels below the numerator.
void DrawCard(Canvas& dc, const Card& card);

// Numerator at Y, in-line text at Y + 10, denominator at Y + 25, and the item's line.
void DrawSetupItem(Canvas& dc, const SetupItem& item);

// The goal sentence at (GoalX, GoalY).
void DrawGoal(Canvas& dc, const TGoal& goal);

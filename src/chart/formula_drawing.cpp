// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing of substances, cards, set-up items and the goal, counts as subscripts.
#include "chart/formula_drawing.h"

#include "chem/formula.h"

#include <algorithm>

namespace {

// One character at (x, y), or SubscriptDrop lower; x moves past it.
void DrawCharacter(Canvas& dc, int& x, int y, QChar c, bool lowered)
{
    // The width added is that of the character measured alone, and RunWidth goes through this same
    // step, so a measured run and a drawn run end at the same x.
    const QString character(c);
    dc.DrawTextAt(x, lowered ? y + SubscriptDrop : y, character);
    x += dc.TextWidth(character);
}

}  // namespace

void DrawSubstance(Canvas& dc, int& x, int y, const TChemical& substance)
{
    if (substance.Coefficient != 1) {
        const QString coefficient = QString::number(substance.Coefficient);
        dc.DrawTextAt(x, y, coefficient);
        x += dc.TextWidth(coefficient);
    }
    // The blank is only stepped over, not drawn, and it is there with or without a coefficient, so
    // x moves by its width in both cases.
    x += dc.TextWidth(" ");
    const QString& formula = substance.Formula;
    for (qsizetype i = 0; i < formula.size(); ++i)
        DrawCharacter(dc, x, y, formula[i], IsCountDigit(formula, i));
}

int DrawReactionLine(Canvas& dc, int& x, int y, const TEquation& equation, const SubstanceDrawing& draw,
                     std::span<LineSpan> spans)
{
    // The smaller count bounds the loop because i indexes both the equation's substances and the
    // caller's spans.
    const int n = int(std::min(equation.Chemicals.size(), spans.size()));
    for (int i = 0; i < n; ++i) {
        LineSpan& span = spans[std::size_t(i)];
        span.left = x;
        x += dc.TextWidth("  ");
        draw(dc, x, y, *equation.Chemicals[std::size_t(i)]);
        x += dc.TextWidth(" ");
        // The span closes before the separator is drawn, so a point on the separator lies in no
        // substance's span.
        span.right = x;
        const QString separator = SeparatorAfter(equation, i);
        if (!separator.isEmpty()) {
            dc.DrawTextAt(x, y, separator);
            x += dc.TextWidth(separator);
        }
    }
    return n;
}

void DrawRun(Canvas& dc, int& x, int y, const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i)
        DrawCharacter(dc, x, y, text[i], IsCountDigit(text, i));
}

int RunWidth(const QFont& font, const QString& text)
{
    // Running DrawRun itself on a measuring canvas keeps the width true to the drawing; a width
    // taken of the whole string could differ from the sum of its single characters.
    MeasuringCanvas dc;
    dc.SelectFont(font);
    int x = 0;
    DrawRun(dc, x, 0, text);
    return x;
}

QRect CardBox(const Card& card)
{
    constexpr int margin = 3;
    constexpr int height = 45;
    // QRect built from two corners counts both as inside: Left 10 and Right 60 give left() 7 and
    // right() 63, but width() 57. Use the corners, not left() plus width(), to find the right
    // edge.
    return QRect(QPoint(card.Left - margin, card.Top), QPoint(card.Right + margin, card.Top + height));
}

void DrawCard(Canvas& dc, const Card& card)
{
    const QRect box = CardBox(card);
    dc.Rectangle(box.left(), box.top(), box.right(), box.bottom());
    int x = card.Left;
    DrawRun(dc, x, card.Top, card.NumText);
    // DrawRun has moved x past the numerator, so it is set back for the denominator to start at
    // the same left edge.
    x = card.Left;
    DrawRun(dc, x, card.Top + 25, card.DenText);
    dc.MoveTo(card.Left, card.Top + 20);
    dc.LineTo(card.Right, card.Top + 20);
}

void DrawSetupItem(Canvas& dc, const SetupItem& item)
{
    int x = item.X;
    DrawRun(dc, x, item.Y, item.NumText);
    x = item.X;
    DrawRun(dc, x, item.Y + 10, item.MidText);
    x = item.X;
    DrawRun(dc, x, item.Y + 25, item.DenText);
    // An in-line item's line is the point (0, 0), which shows nothing; it is not drawn at
    // all, as a painter may put a dot there.
    if (item.LineX1 != item.LineX2 || item.LineY1 != item.LineY2) {
        dc.MoveTo(item.LineX1, item.LineY1);
        dc.LineTo(item.LineX2, item.LineY2);
    }
}

void DrawGoal(Canvas& dc, const TGoal& goal)
{
    int x = GoalX;
    DrawRun(dc, x, GoalY, goal.Text);
}

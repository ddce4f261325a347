// SPDX-License-Identifier: GPL-3.0-or-later
// The targets derived from what the pane draws and where its mouse handling finds them.
#include "chart/chart_targets.h"

#include "chart/chart_layout.h"
#include "chart/formula_drawing.h"
#include "chart/formula_text.h"
#include "chart/stoichiometry_pane.h"

#include <algorithm>
#include <cstdlib>

namespace {

// How far a focus frame stands inside the lines drawn around its target.
constexpr int FrameInset = 2;

QRect Corners(int left, int top, int right, int bottom)
{
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

// Both buttons find a cell of row r at this y: inside the left button's band and the right
// button's, and in no other row's band.
int CellClickY(int row)
{
    const ChartLayout::Row& chartRow = ChartLayout::Rows[row];
    const int top = std::max(chartRow.start.top, chartRow.goal.top);
    const int bottom = std::min(chartRow.start.bottom, chartRow.goal.bottom);
    return (top + bottom) / 2;
}

void AddCards(std::vector<ChartTarget>& targets, const StoichiometryPane& pane, int line)
{
    std::vector<const Card*> row;
    for (const auto* cards : {&pane.Layout().CardsA(), &pane.Layout().CardsB()})
        for (const Card& card : *cards)
            if ((card.Top == CardRowTop) == (line == UpperCardLine))
                row.push_back(&card);
    std::stable_sort(row.begin(), row.end(), [](const Card* a, const Card* b) { return a->Left < b->Left; });
    for (int k = 0; k < int(row.size()); ++k) {
        const Card& card = *row[std::size_t(k)];
        const QRect box = CardBox(card);
        targets.push_back({ChartTarget::Kind::Card, line, k, card.Factor,
                           box.adjusted(FrameInset, FrameInset, -FrameInset, -FrameInset),
                           QPoint((card.Left + card.Right) / 2, (box.top() + box.bottom()) / 2), CardWords(*card.Factor)});
    }
}

}  // namespace

std::vector<ChartTarget> ChartTargets(const StoichiometryPane& pane)
{
    using namespace ChartLayout;
    std::vector<ChartTarget> targets;
    if (!pane.Current())
        return targets;
    const int n = pane.SubstanceCount();
    for (int i = 0; i < n; ++i) {
        const int left = pane.ColLeft[i];
        const int right = pane.ColRight[i];
        targets.push_back({ChartTarget::Kind::Formula, ReactionLine, i, nullptr,
                           Corners(left, Formulas.top, right - 1, Formulas.bottom),
                           QPoint((left + right) / 2, (Formulas.top + Formulas.bottom) / 2),
                           SpokenFormula(pane.Current()->Chemicals[i]->Formula)});
    }
    for (int r = 0; r < ChartRowCount; ++r) {
        // A cell on show runs from its outline's top to the next row's, the last one to its
        // own outline's bottom.
        const int top = Rows[r].outline.top;
        const int bottom = r + 1 < ChartRowCount ? Rows[r + 1].outline.top : Rows[r].outline.bottom;
        QString label(StoichiometryPane::RowLabel(r));
        for (int i = 0; i < n; ++i)
            targets.push_back({ChartTarget::Kind::Cell, FirstChartLine + r, i, nullptr,
                               Corners(pane.ColLeft[i] - OutlineMargin + FrameInset, top + FrameInset,
                                       pane.ColRight[i] - FrameInset, bottom - FrameInset),
                               QPoint((pane.ColLeft[i] + pane.ColRight[i]) / 2, CellClickY(r)),
                               label + ' ' + pane.CellWords(r, i)});
    }
    if (pane.SetupOnShow()) {
        AddCards(targets, pane, UpperCardLine);
        AddCards(targets, pane, LowerCardLine);
    }
    return targets;
}

int StepTarget(const std::vector<ChartTarget>& targets, int from, int step)
{
    const int n = int(targets.size());
    if (n == 0)
        return -1;
    if (from < 0 || from >= n)
        return step > 0 ? 0 : n - 1;
    return (from + step + n) % n;
}

int NeighbourTarget(const std::vector<ChartTarget>& targets, int from, Direction direction)
{
    if (targets.empty())
        return -1;
    if (from < 0 || from >= int(targets.size()))
        return 0;
    const ChartTarget& here = targets[std::size_t(from)];
    if (direction == Direction::Left || direction == Direction::Right) {
        const int next = from + (direction == Direction::Right ? 1 : -1);
        if (next >= 0 && next < int(targets.size()) && targets[std::size_t(next)].line == here.line)
            return next;
        return from;
    }
    // The nearest line that way holding a target, then the target there nearest across.
    const int step = direction == Direction::Down ? 1 : -1;
    for (int line = here.line + step; line >= ReactionLine && line <= LowerCardLine; line += step) {
        int best = -1;
        for (int k = 0; k < int(targets.size()); ++k) {
            if (targets[std::size_t(k)].line != line)
                continue;
            const int distance = std::abs(targets[std::size_t(k)].rect.center().x() - here.rect.center().x());
            if (best < 0 || distance < std::abs(targets[std::size_t(best)].rect.center().x() - here.rect.center().x()))
                best = k;
        }
        if (best >= 0)
            return best;
    }
    return from;
}

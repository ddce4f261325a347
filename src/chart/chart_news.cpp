// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/chart_news.h"

#include "chart/chart_rows.h"
#include "chart/formula_text.h"
#include "chart/numbers.h"
#include "chart/stoichiometry_exercise.h"
#include "chem/formula.h"
#include "platform/translation.h"

#include <algorithm>

namespace {

QString Joined(const std::vector<QString>& lines)
{
    QString text;
    for (const QString& line : lines)
        text += (text.isEmpty() ? QString() : QString(" ")) + line;
    return text;
}

// "Mass(grams):" as "Mass(grams)".
QString RowName(int row)
{
    QString label = Translated("Chart", ChartRows[row].label);
    if (!label.isEmpty() && label.back() == ':')
        label.chop(1);
    return label;
}

}  // namespace

// Compares the exercise with the snapshot kept from the last call, then keeps the new one even
// when nothing was worth telling. A second call without a change in between returns an empty text.
// The comparison must come before the move, which empties `now`.
QString ChartNews::Tell(const StoichiometryExercise& exercise)
{
    Told now = Snapshot(exercise);
    const QString changes = Changes(told_, now);
    told_ = std::move(now);
    return changes;
}

ChartNews::Told ChartNews::Snapshot(const StoichiometryExercise& exercise)
{
    Told told;
    told.reaction = exercise.Current();
    if (!exercise.Current())
        return told;
    const int n = exercise.SubstanceCount();
    for (int r = 0; r < ChartRowCount; ++r)
        for (int i = 0; i < n; ++i)
            told.cells.push_back(exercise.CellValue(r, i));
    for (const TAns& item : exercise.Setup().SetupItems())
        told.items.push_back(SetupItemWords(item));
    // The goal counts only while the set-up is on show. Once a snapshot is taken without it, the
    // same goal sentence counts as new when it returns.
    if (exercise.SetupOnShow())
        told.goal = exercise.Setup().Goal().Words;
    told.prompt = exercise.PromptLines();
    // The stage's click instruction joins the prompt only once some cell holds a value; an empty
    // chart has nothing to click as a start.
    if (std::any_of(told.cells.begin(), told.cells.end(), [](const std::optional<float>& value) { return value.has_value(); }))
        told.prompt.emplace_back(exercise.StatePrompt());
    told.feedback = exercise.Feedback().Spoken;
    return told;
}

QString ChartNews::Changes(const Told& before, const Told& after)
{
    // Without a reaction nothing is told, but Tell still stores the empty snapshot, so the next
    // reaction is announced as new.
    if (!after.reaction)
        return {};
    std::vector<QString> changes;
    const bool sameReaction = before.reaction == after.reaction;
    if (!sameReaction)
        changes.push_back(Filled(Translated("Chart", "Reaction: %1"), {EquationWords(*after.reaction, true)}));

    const int n = int(after.cells.size()) / ChartRowCount;
    for (int r = 0; r < ChartRowCount; ++r)
        for (int i = 0; i < n; ++i) {
            // Matches the order in which Snapshot pushes the cells: with 4 substances, row 1 and
            // column 2 give 1 * 4 + 2 = 6.
            const std::size_t k = std::size_t(r * n + i);
            // The reaction is tested first because the old cells may be fewer, or none, after a
            // change of reaction. Only a blank cell that became filled is told, not one that was
            // emptied.
            const bool wasBlank = !sameReaction || !before.cells[k];
            if (wasBlank && after.cells[k])
                changes.push_back(Filled(Translated("Chart", "Placed %1 in %2 of %3"),
                                         {MeasuredText(*after.cells[k]), RowName(r),
                                          SpokenFormula(after.reaction->Chemicals[i]->Formula)}));
        }

    // The set-up line: a new start, or items added to the same one.
    const bool sameStart = !before.items.empty() && !after.items.empty() && before.items[0] == after.items[0]
                           && before.items.size() <= after.items.size()
                           && std::equal(before.items.begin(), before.items.end(), after.items.begin());
    if (!after.items.empty() && !sameStart)
        changes.push_back(Filled(Translated("Chart", "Start: %1"), {after.items[0]}));
    if (!after.goal.isEmpty() && after.goal != before.goal)
        changes.push_back(after.goal);
    // Items up to here are already told: with the same start, all the earlier ones; with a new
    // start, just the first, told above. Going from 2 items to 3 tells only the third.
    const std::size_t kept = sameStart ? before.items.size() : 1;
    if (after.items.size() > kept) {
        std::vector<QString> added(after.items.begin() + std::ptrdiff_t(kept), after.items.end());
        changes.push_back(Filled(Translated("Chart", "Set-up line gained: %1"), {Joined(added)}));
    }
    // Compared as a whole, so one changed line has the entire prompt told again.
    if (!after.prompt.empty() && after.prompt != before.prompt)
        changes.push_back(Joined(after.prompt));
    if (!after.feedback.isEmpty() && after.feedback != before.feedback)
        changes.push_back(after.feedback);

    QString text;
    for (const QString& change : changes) {
        // A change that brings its own end mark, such as a prompt sentence, gets no second full
        // stop.
        const bool closed = QString(".?!").contains(change.back());
        text += (text.isEmpty() ? QString() : QString(" ")) + change + (closed ? QString() : QString("."));
    }
    return text;
}
